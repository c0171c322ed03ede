#pragma once
// One editable field of a debug option container: a name, a type, a category to group it under, a getter, an
// optional setter (none: shown read-only) and, for numbers, an optional range (shown as a slider).
//
//   options.Add(DebugProperty::Float("TestSpeed", [this] { return speed; }, [this](float v) { SetSpeed(v); })
//                   .InCategory("Test").WithRange(0, 50));
//
// Set converts between int and float, clamps numbers into the range and rounds to its step, then calls the setter;
// the getter is read afresh each time, so the panel always shows the owner's current value.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/debug/DebugValue.h"

namespace engine {

class DebugProperty {
 public:
  using Getter = std::function<DebugValue()>;
  using Setter = std::function<void(const DebugValue&)>;

  [[nodiscard]] static DebugProperty Bool(std::string name, std::function<bool()> get,
                                          std::function<void(bool)> set = {});
  [[nodiscard]] static DebugProperty Int(std::string name, std::function<int()> get, std::function<void(int)> set = {});
  [[nodiscard]] static DebugProperty Float(std::string name, std::function<float()> get,
                                           std::function<void(float)> set = {});
  [[nodiscard]] static DebugProperty String(std::string name, std::function<std::string()> get,
                                            std::function<void(std::string)> set = {});

  DebugProperty&& InCategory(std::string category) &&;
  DebugProperty&& WithRange(double min, double max, double step = 0.0) &&;
  DebugProperty& InCategory(std::string category) &;
  DebugProperty& WithRange(double min, double max, double step = 0.0) &;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] DebugValueType type() const { return type_; }
  [[nodiscard]] const std::string& category() const { return category_; }
  [[nodiscard]] const std::optional<DebugRange>& range() const { return range_; }
  [[nodiscard]] bool readOnly() const { return !setter_; }

  [[nodiscard]] DebugValue Get() const;
  // False (and nothing written) for a read-only property or a value of another kind (a number for a number is
  // fine).
  bool Set(const DebugValue& value);

 private:
  DebugProperty(std::string name, DebugValueType type, Getter get, Setter set);
  [[nodiscard]] double Fit(double value) const;

  std::string name_;
  DebugValueType type_;
  std::string category_ = "Default";
  std::optional<DebugRange> range_;
  Getter getter_;
  Setter setter_;
};

}  // namespace engine
