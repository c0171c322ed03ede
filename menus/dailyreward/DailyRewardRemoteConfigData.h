#pragma once
// The remote overrides of the daily rewards ("Daily_Reward_Data"): one record per slot, in slot order, naming the
// default reward asset the day uses (counted from 1), its amount and its countdown in hours.
//
// Each overridden slot gets its own copy of the named asset, so two days that name the same asset with different
// amounts each keep their own. A record out of bounds (asset number, amount, hours) leaves its slot's reward as
// it was; the other slots still take theirs.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/Json.h"
#include "menus/dailyreward/DailyRewardSO.h"

namespace crag {

struct DailyRewardRemoteConfigData {
  std::int64_t UniqueID = 0;
  std::int64_t Amount = 0;
  std::int64_t CountdownTime = 0;  // hours
};

void from_json(const engine::Json& json, DailyRewardRemoteConfigData& record);

// The records of "Daily_Reward_Data"; nothing while remote values are not active or the value is malformed.
[[nodiscard]] std::optional<std::vector<DailyRewardRemoteConfigData>> ReadDailyRewardRemoteData();

// Per slot: the slot's reward after its record, or `slotRewards[i]` itself when slot i has no valid record. The
// copy given to slot i carries day index i.
[[nodiscard]] std::vector<std::shared_ptr<DailyRewardSO>> ApplyDailyRewardOverrides(
    std::span<const std::shared_ptr<DailyRewardSO>> slotRewards,
    std::span<const std::shared_ptr<DailyRewardSO>> defaults,
    const std::optional<std::vector<DailyRewardRemoteConfigData>>& records);

}  // namespace crag
