/*
 * Turns level data into JSON text by joining strings, without a JSON library. SegmentText and
 * LevelListText lay out the keys in a fixed order, and small helpers format the points, boxes and
 * lists inside them. The numbers that are not whole by type go through FormatNumber, which is what
 * keeps the text stable. Commas are placed by hand, so adding a key means checking the separator
 * before and after it.
 */
#include "tools/levelgen/LevelFileWriter.h"

#include <cmath>

#include <fmt/format.h>

namespace levelgen {
namespace {

constexpr std::size_t kPointsPerLine = 8;

std::string Point(engine::Vector2 p) { return "[" + FormatNumber(p.x) + ", " + FormatNumber(p.y) + "]"; }

std::string Points(const std::vector<engine::Vector2>& points, const std::string& indent) {
  if (points.empty()) return "[]";
  std::string out = "[\n" + indent + "  ";
  for (std::size_t i = 0; i < points.size(); ++i) {
    out += Point(points[i]);
    // Leaves before the separator, since JSON allows no comma after the last point.
    if (i + 1 == points.size()) break;
    // With nine points, the comma after the eighth is followed by a line break and the indent, and
    // the ninth stands on a line of its own.
    out += (i + 1) % kPointsPerLine == 0 ? ",\n" + indent + "  " : ", ";
  }
  return out + "\n" + indent + "]";
}

std::string InlinePoints(const std::vector<engine::Vector2>& points) {
  std::string out = "[";
  for (std::size_t i = 0; i < points.size(); ++i) out += (i ? ", " : "") + Point(points[i]);
  return out + "]";
}

std::string Box(const crag::LevelSegmentData::Box& box) {
  // Doubled braces are fmt's way to write a literal brace; the single pairs are the placeholders.
  return fmt::format(R"({{"center": {}, "size": [{}, {}, {}]}})", Point(box.center), FormatNumber(box.size.x),
                     FormatNumber(box.size.y), FormatNumber(box.size.z));
}

// The format function returns one item's text without indent or comma; both are added here, one
// item per line.
template <class T, class F>
std::string List(const std::vector<T>& items, F format) {
  if (items.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) out += "    " + format(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
  return out + "  ]";
}

// Nothing is escaped, so the text must not contain quotes, backslashes or control characters.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string FormatNumber(double value) {
  const double rounded = std::round(value * 1000.0) / 1000.0;
  // Comparing with 0.0 also catches negative zero: -0.0004 rounds to -0 and would otherwise be
  // written as "-0".
  std::string text = fmt::format("{:.3f}", rounded == 0.0 ? 0.0 : rounded);
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so zeros before it survive: 100 goes from "100.000" to "100."
  // to "100", and 2.5 ends as "2.5".
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string SegmentText(const crag::LevelSegmentData& d) {
  std::string out = "{\n";
  out += "  \"name\": " + Quoted(d.name) + ",\n";
  out += "  \"stage\": " + Quoted(d.stage) + ",\n";
  out += "  \"kind\": " + Quoted(d.kind) + ",\n";
  out += "  \"start\": " + Point(d.start) + ",\n";
  out += "  \"end\": " + Point(d.end) + ",\n";
  out += "  \"profile\": " + Points(d.profile, "  ") + ",\n";
  out += "  \"bridges\": " + List(d.bridges, [](const auto& b) {
           return fmt::format(R"({{"from": {}, "to": {}, "deck": {}}})", FormatNumber(b.from), FormatNumber(b.to),
                              InlinePoints(b.deck));
         }) + ",\n";
  out += "  \"endTrigger\": " + Box(d.endTrigger) + ",\n";
  out += "  \"coins\": " + List(d.coins, [](const auto& row) {
           return fmt::format(R"({{"amount": {}, "points": {}}})", row.amount, InlinePoints(row.points));
         }) + ",\n";
  out += "  \"diamonds\": " + InlinePoints(d.diamonds) + ",\n";
  out += "  \"fuel\": " + List(d.fuel, [](const auto& f) {
           return fmt::format(R"({{"position": {}, "amount": {}}})", Point(f.position), FormatNumber(f.amount));
         }) + ",\n";
  // The last key, so no comma follows its list.
  out += "  \"skipZones\": " + List(d.skipZones, [](const auto& z) {
           return fmt::format(R"({{"trigger": {}, "path": {}}})", Box(z.trigger), InlinePoints(z.path));
         }) + "\n";
  return out + "}\n";
}

std::string LevelListText(const std::string& theme, const std::string& levelsPath, float floorMultiplier,
                          const std::vector<std::string>& levelNames) {
  std::string out = "{\n";
  out += "  \"theme\": " + Quoted(theme) + ",\n";
  out += "  \"levelsPath\": " + Quoted(levelsPath) + ",\n";
  out += "  \"floorMultiplier\": " + FormatNumber(floorMultiplier) + ",\n";
  out += "  \"levelList\": [\n";
  for (std::size_t i = 0; i < levelNames.size(); ++i) {
    out += "    " + Quoted(levelNames[i]) + (i + 1 < levelNames.size() ? ",\n" : "\n");
  }
  return out + "  ]\n}\n";
}

}  // namespace levelgen
