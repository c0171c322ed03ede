#pragma once
// Builds a ground profile left to right from features, each starting where the last one ended, so the profile
// is continuous by construction. Every point is rounded to a thousandth of a unit as it is made, which keeps
// the written files short and the markers exactly on the profile's ends.
//
// The builder also notes what the pickup placer needs: bridge decks, the spots worth a diamond (hill tops,
// kicker lips, mid-bridge, climb tops) and the hard stretches worth a skip zone (climbs, chasms).

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/levels/LevelSegmentData.h"

namespace levelgen {

class ProfileBuilder {
 public:
  struct Stretch {
    float from = 0.f;
    float to = 0.f;
    float difficulty = 0.f;  // larger is harder (rise, or chasm width)
  };

  explicit ProfileBuilder(float step = 2.f);

  [[nodiscard]] float z() const { return points_.back().x; }
  [[nodiscard]] float y() const { return points_.back().y; }

  void Flat(float length);
  // A raised-cosine swell of `height` (negative: a dip) over `width`, back to the current height.
  void Bump(float width, float height);
  // A smooth climb (negative rise: a descent) whose steepest slope is `maxDegrees`.
  void Climb(float rise, float maxDegrees, bool straight);
  // A kicker: a ramp curving up to `height` over `rampLength`, then a landing slope falling `drop` below the lip
  // over `landingLength`.
  void Kicker(float rampLength, float height, float landingLength, float drop);
  // A chasm `width` wide and `depth` deep between two rims, spanned by a deck that sags by `sag` in the middle.
  void Chasm(float width, float depth, float sag);
  // Flat ground up to z = `endZ` (nothing when already there).
  void FlatTo(float endZ);

  [[nodiscard]] const std::vector<engine::Vector2>& points() const { return points_; }
  [[nodiscard]] const std::vector<crag::LevelSegmentData::Bridge>& bridges() const { return bridges_; }
  [[nodiscard]] const std::vector<engine::Vector2>& highlights() const { return highlights_; }
  [[nodiscard]] const std::vector<Stretch>& hardStretches() const { return hard_; }
  [[nodiscard]] const std::vector<engine::Vector2>& lips() const { return lips_; }

  [[nodiscard]] static float Round(double value);

 private:
  // Appends points over `length` at the builder's step: base height + offset(t) for t in (0, 1].
  void Sample(float length, const std::function<double(double)>& offset, float step);

  float step_;
  std::vector<engine::Vector2> points_;
  std::vector<crag::LevelSegmentData::Bridge> bridges_;
  std::vector<engine::Vector2> highlights_;
  std::vector<Stretch> hard_;
  std::vector<engine::Vector2> lips_;
};

}  // namespace levelgen
