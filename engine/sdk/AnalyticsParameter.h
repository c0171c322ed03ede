#pragma once
// One parameter of an analytics event. The service takes three kinds of value: 64-bit integers, 64-bit reals and
// text; 32-bit arguments widen on the way in.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct AnalyticsParameter {
  using Value = std::variant<std::int64_t, double, std::string>;

  AnalyticsParameter(std::string parameterName, std::integral auto v)
      : name(std::move(parameterName)), value(static_cast<std::int64_t>(v)) {}
  AnalyticsParameter(std::string parameterName, float v) : name(std::move(parameterName)), value(static_cast<double>(v)) {}
  AnalyticsParameter(std::string parameterName, double v) : name(std::move(parameterName)), value(v) {}
  AnalyticsParameter(std::string parameterName, std::string v) : name(std::move(parameterName)), value(std::move(v)) {}
  AnalyticsParameter(std::string parameterName, const char* v) : name(std::move(parameterName)), value(std::string(v)) {}
  AnalyticsParameter(std::string parameterName, std::string_view v)
      : name(std::move(parameterName)), value(std::string(v)) {}

  std::string name;
  Value value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

}  // namespace engine
