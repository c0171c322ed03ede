/*
 * Carries four integer upgrade figures and converts them to and from a JSON object.
 */
#pragma once
// One imported spreadsheet row of upgrade levels; filled only by the editor import.

#include <nlohmann/json.hpp>

namespace crag {

class UpgradeSheetDataVO {
 public:
  [[nodiscard]] int Engine() const { return _engine; }
  void SetEngine(int value) { _engine = value; }
  [[nodiscard]] int Suspension() const { return _suspension; }
  void SetSuspension(int value) { _suspension = value; }
  [[nodiscard]] int Tires() const { return _tires; }
  void SetTires(int value) { _tires = value; }
  [[nodiscard]] int Transmission() const { return _transmission; }
  void SetTransmission(int value) { _transmission = value; }

  int _engine = 0;
  int _suspension = 0;
  int _tires = 0;
  int _transmission = 0;
};

// Member names become the JSON keys, so renaming one orphans stored data. An absent key takes a
// default-constructed object's value, 0, and overwrites what the target held.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpgradeSheetDataVO, _engine, _suspension, _tires, _transmission)

}  // namespace crag
