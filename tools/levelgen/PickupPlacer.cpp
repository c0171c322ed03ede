/*
 * Fills a finished segment with fuel, coins, a diamond, an optional skip zone and the end trigger.
 * Heights come from the segment's own surface, so the profile and bridges must be complete before
 * PlacePickups is called. Fuel goes first because coin rows keep away from canisters. Jump arcs,
 * the diamond and the skip zone use the spots the profile builder recorded. Random draws come from
 * one shared generator, so changing their number or order changes what is placed afterwards.
 */
#include "tools/levelgen/PickupPlacer.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

constexpr float kCoinHeight = 1.3f;
constexpr float kCoinSpacing = 2.2f;
constexpr float kCanisterHeight = 1.0f;
constexpr float kEdgeMargin = 24.f;  // no pickups this close to a segment's ends

// The steepness across two units around z, without a sign: a rise or a fall of 1 both give 0.5.
float SlopeAt(const crag::LevelSegmentData& data, float z) {
  return std::abs(data.SurfaceHeight(z + 1.f) - data.SurfaceHeight(z - 1.f)) / 2.f;
}

bool InChasm(const crag::LevelSegmentData& data, float z, float margin) {
  return std::ranges::any_of(data.bridges,
                             [z, margin](const auto& b) { return z > b.from - margin && z < b.to + margin; });
}

void PlaceFuel(crag::LevelSegmentData& data, const StageStyle& style, const PickupPlan& plan) {
  if (plan.canisterSpacing <= 0.f) return;  // a dry segment
  const float length = data.Length();
  // Never further apart than the spacing: the stretches between canisters are length / count.
  const int count = std::max(1, static_cast<int>(std::ceil(length / plan.canisterSpacing)));
  for (int i = 0; i < count; ++i) {
    // Each canister is aimed at the middle of its stretch. A length of 400 with a spacing of 150
    // gives 3 canisters, at about 67, 200 and 333.
    const float nominal = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    // The levellest ground within 30 units, off the bridges; the nominal spot when there is none.
    float best = nominal;
    float bestSlope = 1e9f;
    for (float dz = -30.f; dz <= 30.f; dz += 2.f) {
      // Clamping needs a segment at least 48 units long, twice the edge margin.
      const float z = std::clamp(nominal + dz, kEdgeMargin, length - kEdgeMargin);
      if (InChasm(data, z, 4.f)) continue;
      // Distance counts slightly against a spot: 30 units away costs as much as 0.06 of slope, so
      // on even ground the canister stays near its nominal place.
      const float slope = SlopeAt(data, z) + std::abs(dz) * 0.002f;
      if (slope < bestSlope) {
        bestSlope = slope;
        best = z;
      }
    }
    best = ProfileBuilder::Round(best);
    data.fuel.push_back({{best, ProfileBuilder::Round(data.SurfaceHeight(best) + kCanisterHeight)}, style.canisterAmount});
  }
}

// The x of a canister's position is its distance along the segment, the same measure as from and
// to; 6 units are kept free at both ends of a row.
bool NearCanister(const crag::LevelSegmentData& data, float from, float to) {
  return std::ranges::any_of(data.fuel, [from, to](const auto& c) { return c.position.x > from - 6.f && c.position.x < to + 6.f; });
}

void PlaceCoins(crag::LevelSegmentData& data, const StageStyle& style, Rng& rng) {
  const float length = data.Length();
  float z = kEdgeMargin + static_cast<float>(rng.Range(0.0, 10.0));
  // Eight coins span 7 * 2.2 = 15.4 units, so the 16 held back here keep even the longest row out
  // of the end margin.
  while (z < length - kEdgeMargin - 16.f) {
    const int count = rng.Int(5, 8);
    const float to = z + kCoinSpacing * static_cast<float>(count - 1);
    if (!NearCanister(data, z, to)) {
      crag::LevelSegmentData::CoinRow row;
      row.amount = SlopeAt(data, z) > 0.25f ? 2 : 1;  // rows on a climb pay more
      for (int i = 0; i < count; ++i) {
        const float cz = ProfileBuilder::Round(z + kCoinSpacing * static_cast<float>(i));
        row.points.push_back({cz, ProfileBuilder::Round(data.SurfaceHeight(cz) + kCoinHeight)});
      }
      data.coins.push_back(std::move(row));
    }
    // Moves on even when the row was dropped for a canister, so the loop goes forward and the gap
    // is still drawn.
    z = to + static_cast<float>(rng.Range(style.coinRowGapMin, style.coinRowGapMax));
  }
}

// Coins along the flight from each kicker lip: a shallow arc the vehicle meets when it jumps well.
void PlaceJumpArcs(crag::LevelSegmentData& data, const ProfileBuilder& builder) {
  for (const engine::Vector2& lip : builder.lips()) {
    crag::LevelSegmentData::CoinRow row;
    row.amount = 2;
    for (int i = 0; i < 6; ++i) {
      const float z = ProfileBuilder::Round(lip.x + 2.f + 2.6f * static_cast<float>(i));
      // The arc starts and ends 2.2 above its base and peaks at about 3.7 on the two middle coins.
      const float arc = 2.2f + 1.6f * std::sin(3.14159265f * static_cast<float>(i) / 5.f);
      // The base is the higher of lip and ground, so the coins do not sink with the ground that
      // falls away behind the lip.
      row.points.push_back({z, ProfileBuilder::Round(std::max(lip.y, data.SurfaceHeight(z)) + arc)});
    }
    data.coins.push_back(std::move(row));
  }
}

void PlaceDiamond(crag::LevelSegmentData& data, const ProfileBuilder& builder, Rng& rng) {
  std::vector<engine::Vector2> spots;
  for (const engine::Vector2& s : builder.highlights()) {
    if (s.x > kEdgeMargin && s.x < data.Length() - kEdgeMargin) spots.push_back(s);
  }
  // With no usable highlight the diamond goes 70% of the way along, so each call places exactly
  // one.
  if (spots.empty()) {
    const float z = ProfileBuilder::Round(data.Length() * 0.7f);
    spots.push_back({z, data.SurfaceHeight(z)});
  }
  const engine::Vector2 spot = spots[static_cast<std::size_t>(rng.Int(0, static_cast<int>(spots.size()) - 1))];
  // Keeps a highlight's own height unless that is less than 2.5 above the ground.
  const float y = std::max(spot.y, data.SurfaceHeight(spot.x) + 2.5f);
  data.diamonds.push_back({spot.x, ProfileBuilder::Round(y)});
}

void PlaceSkipZone(crag::LevelSegmentData& data, const ProfileBuilder& builder) {
  const auto& hard = builder.hardStretches();
  if (hard.empty()) return;
  const auto hardest = std::ranges::max_element(hard, {}, &ProfileBuilder::Stretch::difficulty);
  // A hardest stretch from 100 to 160 in a long segment gives a path from 90 to 170, and a trigger
  // from 78 to 90 + 0.3 * 80 = 114.
  const float from = std::max(kEdgeMargin, hardest->from - 10.f);
  const float to = std::min(data.Length() - 8.f, hardest->to + 10.f);
  crag::LevelSegmentData::SkipZone zone;
  // Offered on the approach and the first part of the stretch, where the skip picks the vehicle up.
  const float triggerFrom = std::max(8.f, from - 12.f);
  const float triggerTo = from + 0.3f * (to - from);
  const float triggerY = data.SurfaceHeight(triggerFrom);
  zone.trigger.center = {ProfileBuilder::Round((triggerFrom + triggerTo) / 2.f), ProfileBuilder::Round(triggerY + 4.f)};
  zone.trigger.size = {12.f, 24.f, ProfileBuilder::Round(triggerTo - triggerFrom)};
  // Path points lie at most about 4 units apart: 80 units give 20 steps and 21 points, as both
  // ends are included.
  const int n = std::max(3, static_cast<int>(std::ceil((to - from) / 4.f)));
  for (int i = 0; i <= n; ++i) {
    const float z = ProfileBuilder::Round(from + (to - from) * static_cast<float>(i) / static_cast<float>(n));
    zone.path.push_back({z, ProfileBuilder::Round(data.SurfaceHeight(z) + 2.5f)});
  }
  data.skipZones.push_back(std::move(zone));
}

}  // namespace

void PlacePickups(crag::LevelSegmentData& data, const ProfileBuilder& builder, const StageStyle& style,
                  const PickupPlan& plan, Rng& rng) {
  PlaceFuel(data, style, plan);
  PlaceCoins(data, style, rng);
  if (plan.jumpArcs) PlaceJumpArcs(data, builder);
  PlaceDiamond(data, builder, rng);
  if (plan.skipZone) PlaceSkipZone(data, builder);
  // The trigger is 1.5 deep and centred 1.5 before the end, so it covers 2.25 to 0.75 units short
  // of it, and reaches from 4 below the end's height to 16 above.
  data.endTrigger.center = {ProfileBuilder::Round(data.end.x - 1.5f), ProfileBuilder::Round(data.end.y + 6.f)};
  data.endTrigger.size = {12.f, 20.f, 1.5f};
}

}  // namespace levelgen
