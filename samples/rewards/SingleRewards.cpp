/*
 * Every method here logs its own constant Info line and touches no member, so calls can repeat in
 * either order with the same result. Giving a reward does not show its screen; a caller that wants
 * both makes both calls.
 */
#include "samples/rewards/SingleRewards.h"

#include "engine/log/Log.h"

namespace crag::samples {

void RewardCoin::GiveReward() { engine::Log::Info("Get Coin Reward"); }
void RewardCoin::ShowRewardScreen() { engine::Log::Info("Show Coin Screen"); }

void RewardDiamond::GiveReward() { engine::Log::Info("Get Diamond Reward"); }
void RewardDiamond::ShowRewardScreen() { engine::Log::Info("Show Diamond Screen"); }

void RewardFuel::GiveReward() { engine::Log::Info("Get Fuel Reward"); }
void RewardFuel::ShowRewardScreen() { engine::Log::Info("Show Fuel Screen"); }

void RewardSpeed::GiveReward() { engine::Log::Info("Get Speed Reward"); }
void RewardSpeed::ShowRewardScreen() { engine::Log::Info("Show Speed Screen"); }

void RewardTime::GiveReward() { engine::Log::Info("Get Time Reward"); }
void RewardTime::ShowRewardScreen() { engine::Log::Info("Show Time Screen"); }

}  // namespace crag::samples
