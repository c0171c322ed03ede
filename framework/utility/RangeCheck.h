#pragma once
// Range checks for numbers read from data we do not control (asset files, the remote table, segment files).
// Readers check every number against the range the game can work with; a value outside it (or not a number at
// all) is not used, and the check remembers it. Report() then writes all of one source's rejected values on one
// warning line, so a bad file or record costs one line however many values it breaks.
//
//   RangeCheck check(fmt::format("Configuration asset '{}'", name));
//   stats.mass = check.Checked("mass", json["mass"].get<double>(), {1.0, 1e6}, stats.mass);
//   check.Report("those values keep their defaults");

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace crag {

// A closed interval of accepted values. NaN lies in no range.
struct ValueRange {
  double min = 0.0;
  double max = 0.0;

  [[nodiscard]] constexpr bool Contains(double value) const { return value >= min && value <= max; }
};

// The float nearest to `value`, or an infinity of its sign beyond the float range (where a plain conversion is
// undefined); NaN stays NaN.
[[nodiscard]] constexpr float NarrowToFloat(double value) {
  if (value > static_cast<double>(std::numeric_limits<float>::max())) return std::numeric_limits<float>::infinity();
  if (value < static_cast<double>(std::numeric_limits<float>::lowest())) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

class RangeCheck {
 public:
  explicit RangeCheck(std::string subject) : subject_(std::move(subject)) {}

  // True when `value` lies in `range`; else notes "<name> <value> is outside [min, max]" and returns false.
  bool Accept(std::string_view name, double value, ValueRange range);
  // `value` converted to T when it lies in `range` (the conversion is then exact enough and never overflows),
  // else `fallback`.
  template <class T>
  [[nodiscard]] T Checked(std::string_view name, double value, ValueRange range, T fallback) {
    return Accept(name, value, range) ? static_cast<T>(value) : fallback;
  }
  // Notes a problem that is not a number out of its range (a member of the wrong kind, say).
  void Note(std::string problem) { problems_.push_back(std::move(problem)); }

  [[nodiscard]] bool Clean() const { return problems_.empty(); }
  [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

  // One warning line, "<subject>: <problems joined by "; ">; <consequence>", and the notes are cleared; nothing
  // when there is no note.
  void Report(std::string_view consequence);

 private:
  std::string subject_;
  std::vector<std::string> problems_;
};

}  // namespace crag
