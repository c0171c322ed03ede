/*
 * Shows how values move in and out of an option set. Panel edits and a restored snapshot go
 * through the setters, which store the value and then raise the change events, while loading from
 * JSON writes the fields directly and raises none.
 */
#pragma once
// A sample option set: three properties on the panel, a plain field that is not a property and so never shows,
// and a button.

#include <nlohmann/json.hpp>

#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class SampleSROption : public SROptionsBase {
 public:
  [[nodiscard]] int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int value) {
    // Stored before the events are raised, so a listener that reads the set back sees the new
    // value.
    _currentLevel = value;
    OnPropertyChanged("CurrentLevel");
  }
  [[nodiscard]] int TestField() const { return _testField; }
  void SetTestField(int value) {
    _testField = value;
    OnPropertyChanged("TestField");
  }
  [[nodiscard]] float TestSpeed() const { return testSpeed; }
  void SetTestSpeed(float value) {
    testSpeed = value;
    OnPropertyChanged("TestSpeed");
  }
  void TestMethod() {}

  void Reset() override { SROptionsBase::Reset(); }
  [[nodiscard]] std::string DisplayName() const override { return "Sample"; }

  float notIncluded = 0.f;

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddProperty("CurrentLevel", &SampleSROption::CurrentLevel, &SampleSROption::SetCurrentLevel);
    description.AddProperty("TestField", &SampleSROption::TestField, &SampleSROption::SetTestField);
    description.AddProperty("TestSpeed", &SampleSROption::TestSpeed, &SampleSROption::SetTestSpeed);
    description.AddAction("TestMethod", &SampleSROption::TestMethod);
    description.AddAction("Reset", &SampleSROption::Reset);
  }

 private:
  friend void from_json(const nlohmann::json& json, SampleSROption& options);
  int _currentLevel = 0;
  int _testField = 0;
  float testSpeed = 0.f;
};

// A missing key keeps the field's present value, so {"TestField": 5} changes that field alone. A
// value of an incompatible type, or JSON that is not an object, makes value() throw; fields
// assigned before the throw stay changed.
inline void from_json(const nlohmann::json& json, SampleSROption& options) {
  options._currentLevel = json.value("CurrentLevel", options._currentLevel);
  options._testField = json.value("TestField", options._testField);
  options.testSpeed = json.value("TestSpeed", options.testSpeed);
  options.notIncluded = json.value("notIncluded", options.notIncluded);
}

}  // namespace crag
