#pragma once
// A vehicle's configuration asset: one statistics row per upgrade level (row 0 the base vehicle) and the live
// record `data` that the vehicle reads while it drives. Four garage parts each take their group of statistics
// from the row of their level; everything else comes from row 0.
//
// `data` is replaced by a new record on every build, so readers take it at the moment of use (a holder of the
// shared_ptr keeps an old record alive but no longer sees changes).
//
// Asset file (assets/config/<name>.json):
//   { "pageID": "Jeep", "sheetID": "", "carIndex": 0, "carStatsVOs": [ {row 0}, {row 1}, ... ] }
// Row 0 starts from the record's defaults; every later row starts from row 0, so it lists only what its level
// changes.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "framework/resources/UpgradeResourceVO.h"
#include "framework/utility/DirtyScriptableObject.h"
#include "game/vehicle/CarStatsVO.h"

namespace crag {

class CarConfigSO : public DirtyScriptableObject {
 public:
  static constexpr std::string_view EnginePart = "Engine";
  static constexpr std::string_view SuspensionPart = "Suspension";
  static constexpr std::string_view TiresPart = "Tires";
  static constexpr std::string_view TransmissionPart = "Transmission";

  CarConfigSO();
  CarConfigSO(const CarConfigSO& other);  // own copies of the rows and of the live record

  // Builds `data` from the rows when the asset is loaded, so a vehicle never finds it missing.
  void OnEnable() override;

  // data = row 0, then each part's group from the row of that part's stored level. A level outside the rows is
  // clamped to the nearest row (one warning line): the record is always complete.
  void BuildStatsFromUpgrades(std::span<const UpgradeResourceVO> upgrades);
  void SetRows(std::vector<CarStatsVO> rows);
  // data = a new record copied from row carIndex (clamped to the rows).
  void SelectRow();
  static void CopyStats(const CarStatsVO& from, CarStatsVO& to) { CarStatsVO::CopyStats(from, to); }

  // The statistics, in order, that the garage part `partName` takes from the row of its level; empty for a name
  // that is none of the four.
  [[nodiscard]] static std::span<const std::string_view> GroupOf(std::string_view partName);
  // The applied level of an upgrade, as stored under its resource key (0 when absent).
  [[nodiscard]] static int StoredLevel(const UpgradeResourceVO& upgrade);

  std::shared_ptr<CarStatsVO> data;
  std::vector<CarStatsVO> carStatsVOs;
  int carIndex = 0;
  std::string sheetID;
  std::string pageID;  // the vehicle's identifier, matched against the remote upgrade table

 private:
  [[nodiscard]] int ClampedRow(int index, std::string_view what) const;
};

void from_json(const engine::Json& json, CarConfigSO& config);

}  // namespace crag
