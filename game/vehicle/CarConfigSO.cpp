/*
 * Builds the record a vehicle drives on from a list of level rows, and reads those rows from JSON.
 * SelectRow copies one whole row, while BuildStatsFromUpgrades starts from row 0 and overlays the
 * groups of the upgraded parts. Both replace `data` first and leave early when there are no rows,
 * because the clamping they share needs at least one. from_json changes the rows and carIndex but
 * not `data`, so OnEnable, SelectRow or a build has to follow before the loaded numbers take
 * effect.
 */
#include "game/vehicle/CarConfigSO.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {
namespace {

// Names in the four groups are looked up in CarStatsVO::Fields() by exact spelling, "Coeffecient"
// included. A name that matches no field is skipped without a message, and that statistic then
// stays at row 0.
constexpr std::array<std::string_view, 11> engineGroup{
    "Acceleration", "MaxSpeed",        "MaxRpm",    "MaxAngularVelocity", "ForwardTorque", "ReverseTorque",
    "JumpCapability", "JumpTime", "JumpForceForward", "JumpForceUp", "AirMultiplier"};
constexpr std::array<std::string_view, 8> suspensionGroup{
    "ForwardSuspensionDamper", "ForwardSuspensionForce",      "SuspensionDistance",         "BackSuspensionDamper",
    "BackSuspensionForce",     "SuspensionBottomedOutDamper", "SuspensionBottomedOutForce", "BodyTorqueMultiplier"};
constexpr std::array<std::string_view, 7> tiresGroup{
    "ClimbingCoefficient",         "LongitudinalForceCoeffecient",  "LongitudinalSlipCoeffecient",
    "AllSuspensionForceZDivision", "AllSuspensionForceZMultiplier", "StageFloorMultiplier",
    "BrakeTorque"};
constexpr std::array<std::string_view, 3> transmissionGroup{"RigidBodyForceRatio", "DriveBalance",
                                                            "ClimbingSteepness"};

const CarStatsVO::Field* FieldByProperty(std::string_view property) {
  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    if (field.property == property) return &field;
  }
  return nullptr;
}

// The visit picks the accessor's own type, so getter and setter agree and a bool, int or
// enumeration is copied without passing through float.
void CopyField(const CarStatsVO::Field& field, const CarStatsVO& from, CarStatsVO& to) {
  std::visit([&](const auto& a) { (to.*a.set)((from.*a.get)()); }, field.accessor);
}

}  // namespace

CarConfigSO::CarConfigSO() : data(std::make_shared<CarStatsVO>()) {}

// Gives the copy its own record, so a build on one config cannot change what a vehicle reads from
// the other. A source without a record yields the defaults.
CarConfigSO::CarConfigSO(const CarConfigSO& other)
    : DirtyScriptableObject(other),
      data(std::make_shared<CarStatsVO>(other.data ? *other.data : CarStatsVO())),
      carStatsVOs(other.carStatsVOs),
      carIndex(other.carIndex),
      sheetID(other.sheetID),
      pageID(other.pageID) {}

void CarConfigSO::OnEnable() { SelectRow(); }

std::span<const std::string_view> CarConfigSO::GroupOf(std::string_view partName) {
  if (partName == EnginePart) return engineGroup;
  if (partName == SuspensionPart) return suspensionGroup;
  if (partName == TiresPart) return tiresGroup;
  if (partName == TransmissionPart) return transmissionGroup;
  return {};
}

int CarConfigSO::StoredLevel(const UpgradeResourceVO& upgrade) {
  if (const NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    return resources->GetResource(upgrade.ResourceKey());
  }
  // Without a manager in the scene the amount is still where the manager keeps it.
  return SaveLoadController::GetInt(upgrade.ResourceKey(), 0);
}

// Callers check for an empty table first: with no rows `last` would be -1, and std::clamp is
// undefined when its upper bound is below its lower one. With 4 rows, index 6 gives row 3 and
// index -1 gives row 0.
int CarConfigSO::ClampedRow(int index, std::string_view what) const {
  const int last = static_cast<int>(carStatsVOs.size()) - 1;
  const int row = std::clamp(index, 0, last);
  if (row != index) {
    engine::Log::Warning("CarConfigSO '{}': {} {} is not one of its {} rows; row {} is used", name(), what, index,
                         carStatsVOs.size(), row);
  }
  return row;
}

void CarConfigSO::SelectRow() {
  // Replaced before the empty check, so an asset without rows still ends up with a complete
  // record.
  data = std::make_shared<CarStatsVO>();
  if (carStatsVOs.empty()) return;  // the record's defaults
  CopyStats(carStatsVOs[static_cast<std::size_t>(ClampedRow(carIndex, "carIndex"))], *data);
}

void CarConfigSO::SetRows(std::vector<CarStatsVO> rows) {
  carStatsVOs = std::move(rows);
  SelectRow();
}

void CarConfigSO::BuildStatsFromUpgrades(std::span<const UpgradeResourceVO> upgrades) {
  data = std::make_shared<CarStatsVO>();
  if (carStatsVOs.empty()) {
    engine::Log::Error("CarConfigSO '{}' has no statistics rows; the vehicle drives on the default statistics", name());
    return;
  }
  CopyStats(carStatsVOs.front(), *data);
  // No statistic is in two groups, so the order of different parts does not matter; if one part is
  // listed twice, the later entry wins. With Engine at level 2 and Tires at level 0, MaxSpeed
  // comes from row 2 and BrakeTorque from row 0.
  for (const UpgradeResourceVO& upgrade : upgrades) {
    const std::span<const std::string_view> group = GroupOf(upgrade.nameOnUI);
    if (group.empty()) continue;
    const int level = ClampedRow(StoredLevel(upgrade), upgrade.nameOnUI + " level");
    const CarStatsVO& row = carStatsVOs[static_cast<std::size_t>(level)];
    for (std::string_view property : group) {
      if (const CarStatsVO::Field* field = FieldByProperty(property)) CopyField(*field, row, *data);
    }
  }
}

void from_json(const engine::Json& json, CarConfigSO& config) {
  config.pageID = json.value("pageID", config.pageID);
  config.sheetID = json.value("sheetID", config.sheetID);
  RangeCheck check(fmt::format("Configuration asset '{}'", config.name()));
  // Any row index is clamped to the rows when used; this only keeps the number an int.
  config.carIndex = check.Checked("carIndex", json.value("carIndex", static_cast<double>(config.carIndex)),
                                  {0.0, 1e6}, config.carIndex);
  // An array replaces all present rows, and an empty one clears them. A missing key or a value of
  // another type leaves the rows alone.
  if (const auto rows = json.find("carStatsVOs"); rows != json.end()) {
    if (rows->is_array()) {
      config.carStatsVOs.clear();
      for (const engine::Json& row : *rows) {
        CarStatsVO stats = config.carStatsVOs.empty() ? CarStatsVO() : config.carStatsVOs.front();
        // The size is taken before the push, so it equals this row's index in messages. An entry
        // that is not an object is noted but still pushed with its starting values, which keeps
        // later rows at the index of their level.
        ReadStats(row, stats, check, fmt::format("carStatsVOs[{}]", config.carStatsVOs.size()));
        config.carStatsVOs.push_back(std::move(stats));
      }
    } else {
      check.Note(fmt::format("carStatsVOs is a {}, not an array of rows", rows->type_name()));
    }
  }
  check.Report("those are not used (a row keeps the value it starts from)");
}

}  // namespace crag
