#pragma once
// The authored content of one level segment, as tools/levelgen writes it to assets/levels/<name>.json and the
// content recipes build it into a template. Points are (z, y) pairs in the segment's own space: the track runs
// along +z from the start marker at z = 0 to the end marker, and the ground profile begins exactly on the start
// marker and ends exactly on the end marker, so joined segments leave no gap and no step.
//
//   { "name": "Desert_2_Jumps", "stage": "Desert", "kind": "Jumps",
//     "start": [0, 0], "end": [512, 6.25],
//     "profile": [[0, 0], [2, 0], ...],
//     "bridges": [{"from": 120, "to": 150, "deck": [[120, 3], ...]}],
//     "endTrigger": {"center": [510.5, 10.25], "size": [12, 16, 1.5]},
//     "coins": [{"amount": 1, "points": [[40, 1.4], ...]}],
//     "diamonds": [[260, 9.5]],
//     "fuel": [{"position": [230, 0.9], "amount": 1000}],
//     "skipZones": [{"trigger": {"center": [..], "size": [..]}, "path": [[..], ..]}] }

#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/utility/RangeCheck.h"

namespace crag {

struct LevelSegmentData {
  struct Box {
    engine::Vector2 center{};  // (z, y)
    engine::Vector3 size{};    // (x, y, z) extents
  };
  // A deck spanning a chasm of the ground profile between `from` and `to`.
  struct Bridge {
    float from = 0.f;
    float to = 0.f;
    std::vector<engine::Vector2> deck;
  };
  struct CoinRow {
    int amount = 1;
    std::vector<engine::Vector2> points;
  };
  struct Canister {
    engine::Vector2 position{};
    float amount = 50.f;
  };
  // Where the skip is offered (trigger) and the path it carries the vehicle along.
  struct SkipZone {
    Box trigger;
    std::vector<engine::Vector2> path;
  };

  // Where a segment's points may lie, in metres of its own space, and the fuel a canister may carry (coins carry
  // at most kCurrencyAwardRange). A point outside the area refuses the segment; an amount outside its range takes
  // its default (one warning line).
  static constexpr ValueRange kTrackRange{-1e5, 1e5};  // z
  static constexpr ValueRange kHeightRange{-1e4, 1e4};  // y
  static constexpr ValueRange kFuelAmountRange{0.0, 1e5};

  std::string name;
  std::string stage;
  std::string kind;
  engine::Vector2 start{};
  engine::Vector2 end{};
  std::vector<engine::Vector2> profile;
  std::vector<Bridge> bridges;
  Box endTrigger;
  std::vector<CoinRow> coins;
  std::vector<engine::Vector2> diamonds;
  std::vector<Canister> fuel;
  std::vector<SkipZone> skipZones;

  // Empty when the segment can be built; else the first reason it cannot (a profile that does not run forward,
  // markers off the profile, non-finite numbers or points outside the area, a bridge outside the profile).
  [[nodiscard]] std::string Validate() const;
  // Height of the surface driven on at z: the bridge deck over a chasm, else the ground profile.
  [[nodiscard]] float SurfaceHeight(float z) const;
  [[nodiscard]] float Length() const { return end.x - start.x; }

  [[nodiscard]] static float HeightOn(const std::vector<engine::Vector2>& polyline, float z);
};

// Missing optional lists read as empty; a missing or mistyped field throws a std::exception (the caller
// reports it). Pickup amounts outside their ranges take their defaults, reported on one warning line.
void from_json(const engine::Json& json, LevelSegmentData& data);

}  // namespace crag
