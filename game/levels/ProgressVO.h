#pragma once
// One named progress counter, also a debug option set (its value can be read and set on the debug panel).

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class ProgressVO : public SROptionsBase {
 public:
  [[nodiscard]] const std::string& ProgressName() const { return progressName; }
  [[nodiscard]] int ProgressValue() const { return progressValue; }
  void SetProgressValue(int value) {
    progressValue = value;
    OnPropertyChanged("ProgressValue");
  }

  [[nodiscard]] std::string DisplayName() const override { return "Progress " + progressName; }

  std::string progressName;
  int progressValue = 0;

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddProperty("ProgressValue", &ProgressVO::ProgressValue, &ProgressVO::SetProgressValue);
  }
};

inline void from_json(const engine::Json& json, ProgressVO& entry) {
  entry.progressName = json.value("progressName", std::string());
  entry.progressValue = json.value("progressValue", 0);
}

}  // namespace crag
