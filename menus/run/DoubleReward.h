#pragma once
// Credits the double coins when the end-of-run offer reports its reward, tells the analytics, and plays a burst of
// coins that fly into the fail screen's coin label while the label counts up. Everything runs on real time: the
// fail screen keeps the game paused.
//
// The label counts up by the coins credited (the run's coins up to the remote limit), from the run's coins, and the
// last coin to arrive lands it exactly on their sum. Counting up by the run's coins whatever the limit let a rich
// run's label show twice its coins while only the limit was credited.
//
// It listens to the offer the fail screen holds: from its own enabling, and again whenever the fail screen loads
// an offer, so the first offer of a session is heard too.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Random.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "menus/run/FailScreenController.h"

namespace crag {


class DoubleReward : public engine::Behaviour {
 public:
  engine::Ref<FailScreenController> failScreenController;
  engine::Ref<engine::GameObject> coinTemplate;
  int numCoinsToSpawn = 20;

  struct RewardCounterState {
    engine::Ref<engine::Text> coinCountText;
    int currentValue = 0;
    int coinValue = 0;
    int finalValue = 0;  // the run's coins and the credited ones
    int arrived = 0;
    int expected = 0;
  };

  void HandleDoubleRewardGranted(int amount);
  // Listens to this offer from now on (the fail screen calls it when it loads one).
  void ListenTo(DoubleBonusRewardScreenController* offer);

  // The coins of the running burst still in flight.
  [[nodiscard]] int CoinsInFlight() const;
  [[nodiscard]] const RewardCounterState& Counter() const { return counter; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SpawnRewardCoins(int baseAmount, int gainedAmount, engine::Ref<engine::Text> label);
  void LaunchCoin(engine::GameObject& coin, engine::Vector3 target);
  void OnRewardCoinArrived(engine::Ref<engine::GameObject> coin);

  RewardCounterState counter;
  std::vector<engine::Ref<engine::GameObject>> coins;
  engine::Subscription grantListener;
  engine::Subscription offerLoadedListener;
  engine::RoutineHandle burst;
  engine::Random random{0x5EEDC01Du};
};

}  // namespace crag
