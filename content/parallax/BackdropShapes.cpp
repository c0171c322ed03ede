/*
 * Computes height profiles for backdrop silhouettes over one tile centred on zero. Sample turns a
 * height function into points, and the shape functions supply heights to combine in it; Blocks
 * builds a stepped skyline directly. Apart from Blocks, the shapes repeat with the tile length, so
 * both ends meet at the same height.
 */
#include "content/parallax/BackdropShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crag::backdrop {

std::vector<engine::Vector2> Sample(float length, float step, const std::function<float(float)>& f) {
  std::vector<engine::Vector2> points;
  // Rounding up keeps the spacing at or below `step`: length 10 with step 4 gives 3 intervals and
  // 4 points. `step` must be above zero.
  const int count = std::max(2, static_cast<int>(std::ceil(length / step)));
  points.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const float z = -0.5f * length + length * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({z, f(z)});
  }
  return points;
}

float PeriodicDelta(float z, float centre, float length) {
  // fmod leaves a value between -length and length, so one correction is enough. With length 60, z
  // = 28 and centre = -28, the 56 becomes -4: the shape wraps round the tile's end.
  float d = std::fmod(z - centre, length);
  if (d > 0.5f * length) d -= length;
  if (d < -0.5f * length) d += length;
  return d;
}

float Waves(float z, float length, float base, const std::vector<Wave>& waves) {
  float h = base;
  const float k = 2.f * std::numbers::pi_v<float> / length;
  // `cycles` must be whole for the wave to end at the height where it began.
  for (const Wave& w : waves) h += w.amplitude * std::sin(k * static_cast<float>(w.cycles) * z + w.phase);
  return h;
}

float Plateau(float z, float centre, float length, float halfTop, float slope) {
  const float d = std::abs(PeriodicDelta(z, centre, length));
  if (d <= halfTop) return 1.f;
  // Falls in a straight line from 1 to 0: with halfTop 5 and slope 10, a distance of 10 gives 0.5.
  return std::max(0.f, 1.f - (d - halfTop) / slope);
}

float Peak(float z, float centre, float length, float halfWidth) {
  return std::max(0.f, 1.f - std::abs(PeriodicDelta(z, centre, length)) / halfWidth);
}

float Cap(float z, float centre, float length, float r) {
  const float d = PeriodicDelta(z, centre, length);
  // Returns a height, not a fraction: r = 5 at distance 3 gives 4. The test keeps the root's
  // argument positive.
  return std::abs(d) < r ? std::sqrt(r * r - d * d) : 0.f;
}

std::vector<engine::Vector2> Blocks(float length, float floor, const std::vector<Block>& blocks) {
  // The skyline between consecutive block edges is the tallest block over that stretch (the floor where there is
  // none). A vertical edge needs a point on each side and the profile must keep increasing, so the second point
  // sits a hair later.
  constexpr float edge = 0.01f;
  const float lo = -0.5f * length;
  const float hi = 0.5f * length;
  std::vector<float> cuts{lo, hi};
  for (const Block& b : blocks) {
    // Blocks are cut off at the tile's ends and do not wrap round.
    cuts.push_back(std::clamp(b.left, lo, hi));
    cuts.push_back(std::clamp(b.left + b.width, lo, hi));
  }
  std::ranges::sort(cuts);
  const auto [first, last] = std::ranges::unique(cuts);
  cuts.erase(first, last);

  std::vector<engine::Vector2> points;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const float a = cuts[i];
    const float b = cuts[i + 1];
    // Every block edge is a cut, so the middle of a stretch answers for all of it.
    const float mid = 0.5f * (a + b);
    float h = floor;
    for (const Block& block : blocks) {
      if (mid > block.left && mid < block.left + block.width) h = std::max(h, block.top);
    }
    // For length 20, floor 1 and a block from -5 to 5 with top 6, the points are (-10, 1), (-5,
    // 1), (-4.99, 6), (5, 6), (5.01, 1), (10, 1).
    const float start = points.empty() ? a : std::max(a, points.back().x + edge);
    // Drops a stretch too narrow to hold the shifted start, which would otherwise make the profile
    // run backwards.
    if (b <= start) continue;
    points.push_back({start, h});
    points.push_back({b, h});
  }
  return points;
}

}  // namespace crag::backdrop
