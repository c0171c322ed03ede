/*
 * Reads the remote reward records and lays them over the days by position: record i is for slot i,
 * and its UniqueID picks the default reward to copy there. A record that fails a check leaves its
 * slot's reward in place. The input lists and their rewards are not modified.
 */
#include "menus/dailyreward/DailyRewardRemoteConfigData.h"

#include <limits>

#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"

namespace crag {

// The fields are read as 64-bit so that an oversized number reaches the range checks below instead
// of being cut to int here.
void from_json(const engine::Json& json, DailyRewardRemoteConfigData& record) {
  record.UniqueID = json.at("UniqueID").get<std::int64_t>();
  record.Amount = json.at("Amount").get<std::int64_t>();
  record.CountdownTime = json.at("CountdownTime").get<std::int64_t>();
}

std::optional<std::vector<DailyRewardRemoteConfigData>> ReadDailyRewardRemoteData() {
  return RemoteConfigController::GetJson<std::vector<DailyRewardRemoteConfigData>>(
      RemoteConfigParameters::DailyRewardData);
}

namespace {

constexpr bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

std::vector<std::shared_ptr<DailyRewardSO>> ApplyDailyRewardOverrides(
    std::span<const std::shared_ptr<DailyRewardSO>> slotRewards,
    std::span<const std::shared_ptr<DailyRewardSO>> defaults,
    const std::optional<std::vector<DailyRewardRemoteConfigData>>& records) {
  std::vector<std::shared_ptr<DailyRewardSO>> rewards(slotRewards.begin(), slotRewards.end());
  if (!records) return rewards;
  if (records->size() < rewards.size()) {
    engine::Log::Warning("Daily reward data has {} records for {} days; the days without one keep their reward",
                         records->size(), rewards.size());
  }
  // Records beyond the last day are ignored.
  for (std::size_t slot = 0; slot < rewards.size() && slot < records->size(); ++slot) {
    const DailyRewardRemoteConfigData& record = (*records)[slot];
    // UniqueID counts from 1, so 3 picks defaults[2]. The range is tested before the lookup, which
    // also rejects an empty entry.
    const bool known = record.UniqueID >= 1 && record.UniqueID <= static_cast<std::int64_t>(defaults.size()) &&
                       defaults[static_cast<std::size_t>(record.UniqueID - 1)];
    auto copy = known ? std::make_shared<DailyRewardSO>(*defaults[static_cast<std::size_t>(record.UniqueID - 1)])
                      : nullptr;
    // FitsInt comes before the casts: 4294967297 would otherwise turn into 1. A refused override
    // touches only the copy, which is dropped.
    if (!copy || !FitsInt(record.Amount) || !FitsInt(record.CountdownTime) ||
        !copy->ApplyOverride(static_cast<int>(record.Amount), static_cast<int>(record.CountdownTime))) {
      engine::Log::Warning("Daily reward data for day {} (asset {}, amount {}, {} h) is out of bounds; the day "
                           "keeps its reward", slot + 1, record.UniqueID, record.Amount, record.CountdownTime);
      continue;
    }
    // The copy still has its source's dayIndex; timer keys are built from it, so it must name the
    // slot it now fills.
    copy->dayIndex = static_cast<int>(slot);
    rewards[slot] = std::move(copy);
  }
  return rewards;
}

}  // namespace crag
