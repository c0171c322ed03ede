/*
 * Adapts typed accessor functions to a single DebugValue interface, so a field can be read and
 * written without knowing its C++ type. The factories choose the type tag together with wrappers
 * that unpack exactly that type. Set is the gate in front of those wrappers: it checks or converts
 * the incoming value, passes numbers through Fit, and only then calls the setter.
 */
#include "engine/debug/DebugProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

DebugProperty::DebugProperty(std::string name, DebugValueType type, Getter get, Setter set)
    : name_(std::move(name)), type_(type), getter_(std::move(get)), setter_(std::move(set)) {}

DebugProperty DebugProperty::Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  // Stays empty when no set function is given. Wrapping an empty function in the lambda would make
  // a non-empty Setter, so readOnly() would report false and a write would throw
  // std::bad_function_call.
  Setter setter;
  if (set) setter = [set = std::move(set)](const DebugValue& v) { set(std::get<bool>(v)); };
  return DebugProperty(std::move(name), DebugValueType::Bool, [get = std::move(get)] { return DebugValue(get()); },
                       std::move(setter));
}

DebugProperty DebugProperty::Int(std::string name, std::function<int()> get, std::function<void(int)> set) {
  Setter setter;
  // std::get throws if the variant holds another type; Set prevents that by converting to int
  // before it calls this.
  if (set) setter = [set = std::move(set)](const DebugValue& v) { set(std::get<int>(v)); };
  return DebugProperty(std::move(name), DebugValueType::Int, [get = std::move(get)] { return DebugValue(get()); },
                       std::move(setter));
}

DebugProperty DebugProperty::Float(std::string name, std::function<float()> get, std::function<void(float)> set) {
  Setter setter;
  if (set) setter = [set = std::move(set)](const DebugValue& v) { set(std::get<float>(v)); };
  return DebugProperty(std::move(name), DebugValueType::Float, [get = std::move(get)] { return DebugValue(get()); },
                       std::move(setter));
}

DebugProperty DebugProperty::String(std::string name, std::function<std::string()> get,
                                    std::function<void(std::string)> set) {
  Setter setter;
  if (set) setter = [set = std::move(set)](const DebugValue& v) { set(std::get<std::string>(v)); };
  return DebugProperty(std::move(name), DebugValueType::String, [get = std::move(get)] { return DebugValue(get()); },
                       std::move(setter));
}

// *this is an lvalue in here, so the inner call picks the & overload. The result refers to the
// same temporary and must be moved from before the full expression ends.
DebugProperty&& DebugProperty::InCategory(std::string category) && {
  InCategory(std::move(category));
  return std::move(*this);
}

DebugProperty&& DebugProperty::WithRange(double min, double max, double step) && {
  WithRange(min, max, step);
  return std::move(*this);
}

DebugProperty& DebugProperty::InCategory(std::string category) & {
  category_ = category.empty() ? "Default" : std::move(category);
  return *this;
}

DebugProperty& DebugProperty::WithRange(double min, double max, double step) & {
  // std::clamp in Fit is undefined when min exceeds max, so reversed limits are swapped here.
  if (min > max) std::swap(min, max);
  range_ = DebugRange{min, max, std::max(0.0, step)};
  return *this;
}

DebugValue DebugProperty::Get() const { return getter_(); }

double DebugProperty::Fit(double value) const {
  if (!range_) return value;
  value = std::clamp(value, range_->min, range_->max);
  if (range_->step > 0.0) {
    // Snap to the step grid from min; a snap past max takes the last step inside the range.
    value = range_->min + std::round((value - range_->min) / range_->step) * range_->step;
    // One step back is enough, because rounding adds at most half a step. With range 0 to 10 and
    // step 4, 10 is 2.5 steps, rounds to 3, gives 12 and comes back to 8.
    if (value > range_->max) value -= range_->step;
  }
  return value;
}

bool DebugProperty::Set(const DebugValue& value) {
  if (!setter_) return false;
  // A bool or string leaves this empty, so true is not accepted as 1 for a numeric property.
  const auto number = [&]() -> std::optional<double> {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
  }();
  switch (type_) {
    case DebugValueType::Bool:
      if (!std::holds_alternative<bool>(value)) return false;
      setter_(value);
      return true;
    case DebugValueType::String:
      if (!std::holds_alternative<std::string>(value)) return false;
      setter_(value);
      return true;
    case DebugValueType::Int: {
      if (!number || !std::isfinite(*number)) return false;
      constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
      // Rounds rather than truncates, so 2.6 without a range is stored as 3. The clamp to the int
      // limits comes before the cast because converting an out-of-range double to int is
      // undefined.
      setter_(DebugValue(static_cast<int>(std::clamp(std::round(Fit(*number)), lo, hi))));
      return true;
    }
    case DebugValueType::Float:
      if (!number || !std::isfinite(*number)) return false;
      setter_(DebugValue(static_cast<float>(Fit(*number))));
      return true;
  }
  return false;
}

}  // namespace engine
