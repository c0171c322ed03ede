/*
 * Reads one segment's geometry and pickups from JSON, checks them and answers height queries.
 * from_json builds the data through the small readers, throwing on a malformed shape and putting
 * defaults in place of amounts out of range; Validate, a separate step, judges the geometry as a
 * whole. HeightOn and SurfaceHeight interpolate along the polylines and rely on the forward order
 * that Validate demands of them. In each point, x holds the position along z and y the height.
 */
#include "game/levels/LevelSegmentData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/resources/CurrencyLimits.h"

namespace crag {
namespace {

engine::Vector2 Point(const engine::Json& json) {
  if (!json.is_array() || json.size() != 2) throw std::invalid_argument("a point is [z, y]");
  // Read wide: a number beyond float becomes infinite and fails the area check instead of overflowing.
  return {NarrowToFloat(json[0].get<double>()), NarrowToFloat(json[1].get<double>())};
}

std::vector<engine::Vector2> Points(const engine::Json& json) {
  std::vector<engine::Vector2> points;
  if (!json.is_array()) throw std::invalid_argument("points are an array of [z, y]");
  points.reserve(json.size());
  for (const engine::Json& p : json) points.push_back(Point(p));
  return points;
}

LevelSegmentData::Box ReadBox(const engine::Json& json) {
  LevelSegmentData::Box box;
  box.center = Point(json.at("center"));
  const engine::Json& size = json.at("size");
  if (!size.is_array() || size.size() != 3) throw std::invalid_argument("a size is [x, y, z]");
  box.size = {NarrowToFloat(size[0].get<double>()), NarrowToFloat(size[1].get<double>()),
              NarrowToFloat(size[2].get<double>())};
  return box;
}

// Finite and inside the area a segment may occupy (NaN lies in no range).
bool Finite(engine::Vector2 p) {
  return LevelSegmentData::kTrackRange.Contains(p.x) && LevelSegmentData::kHeightRange.Contains(p.y);
}

bool FinitePoints(const std::vector<engine::Vector2>& points) { return std::ranges::all_of(points, Finite); }

bool Forward(const std::vector<engine::Vector2>& points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Written as a negated greater-than so that equal neighbours and NaN are refused too.
    if (!(points[i].x > points[i - 1].x)) return false;
  }
  return true;
}

}  // namespace

// Beyond either end of the polyline, that end's height holds. The points must rise in x, because
// upper_bound is a binary search. With (0, 1), (10, 3) and z = 5, `a` is the first point, `b` the
// second, t is 0.5 and the height is 2.
float LevelSegmentData::HeightOn(const std::vector<engine::Vector2>& polyline, float z) {
  if (polyline.empty()) return 0.f;
  if (z <= polyline.front().x) return polyline.front().y;
  if (z >= polyline.back().x) return polyline.back().y;
  const auto after = std::ranges::upper_bound(polyline, z, {}, &engine::Vector2::x);
  const engine::Vector2 b = *after;
  const engine::Vector2 a = *(after - 1);
  const float t = (z - a.x) / (b.x - a.x);
  return a.y + (b.y - a.y) * t;
}

float LevelSegmentData::SurfaceHeight(float z) const {
  for (const Bridge& bridge : bridges) {
    // Both ends belong to the bridge, and the first match in list order wins; a bridge without a
    // deck is passed over.
    if (z >= bridge.from && z <= bridge.to && !bridge.deck.empty()) return HeightOn(bridge.deck, z);
  }
  return HeightOn(profile, z);
}

std::string LevelSegmentData::Validate() const {
  // Comes first, since front() and back() below need a filled profile.
  if (profile.size() < 2) return "the profile has fewer than two points";
  if (!FinitePoints(profile) || !Finite(start) || !Finite(end)) return "a profile point or marker is not a number or lies outside the area";
  if (!Forward(profile)) return "the profile does not run forward along z";
  if (profile.front() != start) return "the start marker is not the profile's first point";
  if (profile.back() != end) return "the end marker is not the profile's last point";
  for (const Bridge& bridge : bridges) {
    if (bridge.deck.size() < 2 || !FinitePoints(bridge.deck) || !Forward(bridge.deck)) {
      return fmt::format("the bridge at z {} has no usable deck", bridge.from);
    }
    // The markers were matched to the profile's ends above, so start.x and end.x are its extent:
    // on a profile from 0 to 100, a bridge from 90 to 110 is refused.
    if (bridge.from < start.x || bridge.to > end.x || bridge.from >= bridge.to) {
      return fmt::format("the bridge at z {} lies outside the profile", bridge.from);
    }
  }
  for (const SkipZone& zone : skipZones) {
    // Unlike a deck, a path need not run forward along z.
    if (zone.path.size() < 2 || !FinitePoints(zone.path)) return "a skip zone has no usable path";
  }
  for (const CoinRow& row : coins) {
    if (!FinitePoints(row.points)) return "a coin position is not a number or lies outside the area";
  }
  if (!FinitePoints(diamonds)) return "a diamond position is not a number or lies outside the area";
  for (const Canister& canister : fuel) {
    if (!Finite(canister.position)) return "a fuel canister is not a number or lies outside the area";
  }
  return {};
}

// A missing required key or a malformed point throws and leaves `data` partly filled, so it must
// not be used after a failure.
void from_json(const engine::Json& json, LevelSegmentData& data) {
  data.name = json.at("name").get<std::string>();
  data.stage = json.value("stage", std::string());
  data.kind = json.value("kind", std::string());
  data.start = Point(json.at("start"));
  data.end = Point(json.at("end"));
  data.profile = Points(json.at("profile"));
  data.endTrigger = ReadBox(json.at("endTrigger"));
  // Emptied first, so reading into a used object replaces its entries instead of adding to them.
  data.bridges.clear();
  for (const engine::Json& b : json.value("bridges", engine::Json::array())) {
    data.bridges.push_back({NarrowToFloat(b.at("from").get<double>()), NarrowToFloat(b.at("to").get<double>()),
                            Points(b.at("deck"))});
  }
  RangeCheck check(fmt::format("Level segment '{}'", data.name));
  data.coins.clear();
  for (const engine::Json& row : json.value("coins", engine::Json::array())) {
    // The size before the push is the index of the row being read, so the first row reports as
    // coins[0].
    const std::string what = fmt::format("coins[{}].amount", data.coins.size());
    const int amount = check.Checked(what, row.value("amount", 1.0), kCurrencyAwardRange, 1);
    data.coins.push_back({amount, Points(row.at("points"))});
  }
  data.diamonds = Points(json.value("diamonds", engine::Json::array()));
  data.fuel.clear();
  for (const engine::Json& f : json.value("fuel", engine::Json::array())) {
    const LevelSegmentData::Canister defaults;
    const std::string what = fmt::format("fuel[{}].amount", data.fuel.size());
    // Read as a double, so the range check sees the number before it is narrowed to float.
    const double given = f.value("amount", static_cast<double>(defaults.amount));
    const float amount = check.Checked(what, given, LevelSegmentData::kFuelAmountRange, defaults.amount);
    data.fuel.push_back({Point(f.at("position")), amount});
  }
  data.skipZones.clear();
  for (const engine::Json& z : json.value("skipZones", engine::Json::array())) {
    data.skipZones.push_back({ReadBox(z.at("trigger")), Points(z.at("path"))});
  }
  check.Report("the defaults stand in for those");
}

}  // namespace crag
