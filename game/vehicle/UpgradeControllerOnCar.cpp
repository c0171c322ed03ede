/*
 * Carries remote balancing values into the vehicle's configuration rows and then has the live
 * statistics built from them. A single column table ties each remote name to its array in the
 * record and to the getter and setter of a row, and parsing, length check and application all walk
 * that table. Awake runs the sequence: fetch the table, find this vehicle's record, write it if it
 * is long enough, then build with the upgrades.
 */
#include "game/vehicle/UpgradeControllerOnCar.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/ThemeController.h"
#include "game/vehicle/CarStatsLimits.h"

namespace crag {

namespace {

using Record = UpgradeControllerOnCar::RCUpgradeData;

// The ten remote columns in the order they are written into a row; four follow the stage's floor multiplier.
struct RemoteColumn {
  // Serves as the JSON member name, the key for the accepted range and the label in warnings, so
  // the three must stay the same text.
  std::string_view property;
  std::vector<float> Record::*values;
  float (CarStatsVO::*get)() const;
  void (CarStatsVO::*set)(float);
  bool scaled;
};

// A further statistic needs an array in the record and an entry here, with the array size raised;
// the loops below then pick it up.
constexpr std::array<RemoteColumn, 10> kColumns{{
    {"ClimbingCoefficient", &Record::ClimbingCoefficient, &CarStatsVO::ClimbingCoefficient,
     &CarStatsVO::SetClimbingCoefficient, true},
    {"Acceleration", &Record::Acceleration, &CarStatsVO::Acceleration, &CarStatsVO::SetAcceleration, true},
    {"DriveBalance", &Record::DriveBalance, &CarStatsVO::DriveBalance, &CarStatsVO::SetDriveBalance, false},
    {"MaxSpeed", &Record::MaxSpeed, &CarStatsVO::MaxSpeed, &CarStatsVO::SetMaxSpeed, false},
    {"MaxRpm", &Record::MaxRpm, &CarStatsVO::MaxRpm, &CarStatsVO::SetMaxRpm, false},
    {"MaxVisualRpm", &Record::MaxVisualRpm, &CarStatsVO::MaxVisualRpm, &CarStatsVO::SetMaxVisualRpm, false},
    {"FuelConsumeIdle", &Record::FuelConsumeIdle, &CarStatsVO::FuelConsumeIdle, &CarStatsVO::SetFuelConsumeIdle,
     false},
    {"MovingFuelConsume", &Record::MovingFuelConsume, &CarStatsVO::MovingFuelConsume,
     &CarStatsVO::SetMovingFuelConsume, false},
    {"BrakeTorque", &Record::BrakeTorque, &CarStatsVO::BrakeTorque, &CarStatsVO::SetBrakeTorque, true},
    {"ClimbingSteepness", &Record::ClimbingSteepness, &CarStatsVO::ClimbingSteepness,
     &CarStatsVO::SetClimbingSteepness, true},
}};

}  // namespace

// A single empty column makes the result 0, so a record lacking one statistic is refused as a
// whole for any vehicle that has rows.
std::size_t UpgradeControllerOnCar::RCUpgradeData::RowCount() const {
  std::size_t rows = std::numeric_limits<std::size_t>::max();
  for (const RemoteColumn& column : kColumns) rows = std::min(rows, (this->*column.values).size());
  return rows;
}

bool UpgradeControllerOnCar::ApplyRemoteRecord(const RCUpgradeData& record, std::vector<CarStatsVO>& rows,
                                               float floorMultiplier) {
  // Tested before the first write, so a short record never leaves some rows remote and others
  // authored. Surplus entries are ignored.
  if (record.RowCount() < rows.size()) return false;
  RangeCheck check(fmt::format("{} record '{}'", RemoteKey, record.CarId));
  for (std::size_t j = 0; j < rows.size(); ++j) {
    CarStatsVO& row = rows[j];
    // With a floor multiplier of 0.8 and a row value of 0.5, k = 1 - 0.2 x 0.5 = 0.9. A floor
    // multiplier of 1 or a row value of 0 gives k = 1, leaving the remote value unscaled.
    const float k = 1.f - (1.f - floorMultiplier) * row.StageFloorMultiplier();
    for (const RemoteColumn& column : kColumns) {
      const float remote = (record.*column.values)[j];
      const float value = column.scaled ? remote * k : remote;
      const ValueRange range = CarStatsLimits::For(column.property).value_or(ValueRange{});
      // Read before the setter runs, because a refused value is replaced by what the row already
      // holds; that fallback is not multiplied by k.
      const float kept = (row.*column.get)();
      (row.*column.set)(check.Checked<float>(fmt::format("{}[{}]", column.property, j), value, range, kept));
    }
  }
  check.Report("those rows keep their authored values");
  return true;
}

void UpgradeControllerOnCar::PrefixUpgradeNames(UpgradeResourceData& upgrades) { upgrades.PrefixRowNames(); }

// Dereferences config without a test, so it relies on Awake having checked it.
void UpgradeControllerOnCar::ApplyRemoteTable() {
  const std::optional<std::vector<RCUpgradeData>> table =
      RemoteConfigController::GetJson<std::vector<RCUpgradeData>>(RemoteKey);
  if (!table) return;  // not ready, or no value at all: the rows stay as authored
  const auto record = std::find_if(table->begin(), table->end(),
                                   [&](const RCUpgradeData& r) { return r.CarId == config->pageID; });
  // A vehicle the table does not list keeps its rows, without a warning.
  if (record == table->end()) return;
  const ThemeController* themes = ThemeController::Instance();
  // With no theme controller the multiplier is 1, so the scaled columns take the remote numbers as
  // they are.
  const float floorMultiplier = themes ? themes->SelectedStageFloorMultiplier() : 1.f;
  if (!ApplyRemoteRecord(*record, config->carStatsVOs, floorMultiplier)) {
    engine::Log::Warning("{}: the remote upgrade record of '{}' fills {} rows of {}; the rows are kept as authored",
                         RemoteKey, record->CarId, record->RowCount(), config->carStatsVOs.size());
  }
}

void UpgradeControllerOnCar::Awake() {
  if (!config) {
    engine::Log::Error("UpgradeControllerOnCar on '{}' has no vehicle configuration", gameObject()->name());
    return;
  }
  // Has to come before the build, so that the live record is made from the overwritten rows.
  ApplyRemoteTable();
  if (UpgradeResourceData* upgrades = upgradeConfig.get()) {
    PrefixUpgradeNames(*upgrades);
    config->BuildStatsFromUpgrades(upgrades->_upgradeConfigs);
  } else {
    // Without an upgrade list the statistics are still built, from an empty set of upgrades.
    config->BuildStatsFromUpgrades({});
  }
}

void from_json(const engine::Json& json, UpgradeControllerOnCar::RCUpgradeData& record) {
  record.CarId = json.value("CarId", record.CarId);
  for (const RemoteColumn& column : kColumns) {
    const auto member = json.find(column.property);
    // An absent column is no parse error: its array stays as it was, empty in a fresh record, and
    // RowCount then reports 0.
    if (member == json.end()) continue;
    // Read wide: a number beyond float becomes infinite here and is refused when the record is applied.
    std::vector<float>& values = record.*column.values;
    // Cleared so that parsing into a record already filled replaces its entries instead of
    // appending, which would shift them against the rows.
    values.clear();
    for (const double value : member->get<std::vector<double>>()) values.push_back(NarrowToFloat(value));
  }
}

}  // namespace crag
