/*
 * Grows a ground polyline by appending features, each described as a height offset over t from 0
 * to 1 that Sample turns into rounded points. A feature starts from the last point, so the order
 * of calls is the layout from left to right. While shaping, the features also note highlights,
 * hard stretches, lips and bridges, with positions read from the points just made.
 */
#include "tools/levelgen/ProfileBuilder.h"

#include <algorithm>
#include <cmath>

namespace levelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Smoothstep(double t) { return t * t * (3.0 - 2.0 * t); }

// The integral of a trapezoid slope (rising over `a`, flat, falling over `a`), normalised to end at 1: a ramp
// that is straight in the middle with rounded ends.
double StraightRamp(double t, double a) {
  // The slope of the straight part, chosen so that the whole rise is 1. With a = 0.2 it is 1.25;
  // at t = 0.2 the rounded start has risen 0.125, where the straight part takes over without a
  // step.
  const double h = 1.0 / (1.0 - a);
  if (t < a) return h * t * t / (2.0 * a);
  if (t > 1.0 - a) return 1.0 - h * (1.0 - t) * (1.0 - t) / (2.0 * a);
  return h * (a / 2.0 + (t - a));
}

constexpr double kStraightRounding = 0.2;

}  // namespace

// The origin point goes in at once because z(), y() and Sample read points_.back().
ProfileBuilder::ProfileBuilder(float step) : step_(step) { points_.push_back({0.f, 0.f}); }

float ProfileBuilder::Round(double value) {
  const double rounded = std::round(value * 1000.0) / 1000.0;
  return rounded == 0.0 ? 0.f : static_cast<float>(rounded);  // no "-0"
}

void ProfileBuilder::Sample(float length, const std::function<double(double)>& offset, float step) {
  if (length <= 0.f) return;
  const double z0 = points_.back().x;
  const double y0 = points_.back().y;
  // Rounds up, so that points lie no farther apart than `step`: a length of 5 at step 2 gives 3
  // spans of about 1.667.
  const int n = std::max(1, static_cast<int>(std::ceil(length / step - 1e-9)));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    points_.push_back({Round(z0 + t * length), Round(y0 + offset(t))});
  }
}

void ProfileBuilder::Flat(float length) {
  // Level ground needs few points: a length of 40 gets 4 spans of 10, a length of 4 at step 2 gets
  // 2.
  Sample(length, [](double) { return 0.0; }, std::max(step_, length / 4.f));
}

void ProfileBuilder::FlatTo(float endZ) {
  if (endZ > z()) Flat(endZ - z());
}

void ProfileBuilder::Bump(float width, float height) {
  const float top = z() + width / 2.f;
  Sample(width, [height](double t) { return height * (1.0 - std::cos(2.0 * kPi * t)) / 2.0; }, std::min(step_, width / 6.f));
  // The swell has come back to its base by now, so the top is y() + height. Dips are not noted.
  if (height > 0.f) highlights_.push_back({Round(top), Round(y() + height)});
}

void ProfileBuilder::Climb(float rise, float maxDegrees, bool straight) {
  const double tangent = std::tan(maxDegrees * kPi / 180.0);
  // Steepest slope of the shape over its mean slope: 1.5 for the S-curve, 1/(1-a) for the straight ramp.
  const double peak = straight ? 1.0 / (1.0 - kStraightRounding) : 1.5;
  // The length follows from the rise and the allowed slope: a rise of 4 at 14 degrees on the
  // S-curve takes 4 * 1.5 / 0.249, about 24.1. The angle has to be above 0, since its tangent
  // divides.
  const float length = Round(std::abs(rise) * peak / tangent);
  const float from = z();
  Sample(length, [rise, straight](double t) { return rise * (straight ? StraightRamp(t, kStraightRounding) : Smoothstep(t)); },
         step_);
  if (rise > 0.f) {
    highlights_.push_back({z(), y()});
    hard_.push_back({from, z(), rise});
  }
}

void ProfileBuilder::Kicker(float rampLength, float height, float landingLength, float drop) {
  Sample(rampLength, [height](double t) { return height * t * t; }, std::min(step_, 1.f));
  const engine::Vector2 lip = points_.back();
  lips_.push_back(lip);
  highlights_.push_back({Round(lip.x + 4.f), Round(lip.y + 4.f)});
  // The ramp ends at its steepest and the landing starts level, which leaves a sharp corner at the
  // lip.
  Sample(landingLength, [drop](double t) { return -drop * Smoothstep(t); }, step_);
}

void ProfileBuilder::Chasm(float width, float depth, float sag) {
  constexpr float rim = 3.f;
  constexpr float wall = 2.5f;
  const float rimY = y();
  Flat(rim);
  const float from = z();
  Sample(wall, [depth](double t) { return -depth * Smoothstep(t); }, 0.5f);
  // The width includes both walls, so 24 leaves a floor of 19. Below 6 the floor stays at 1 and
  // the chasm comes out wider than asked.
  Flat(std::max(1.f, width - 2.f * wall));
  Sample(wall, [depth](double t) { return depth * Smoothstep(t); }, 0.5f);
  const float to = z();
  Flat(rim);

  crag::LevelSegmentData::Bridge bridge;
  bridge.from = from;
  bridge.to = to;
  const int n = std::max(2, static_cast<int>(std::ceil((to - from) / 1.5f)));
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    bridge.deck.push_back({Round(from + t * (to - from)), Round(rimY - sag * std::sin(kPi * t))});
  }
  // Pins the deck's ends to the profile's own rim points, whatever the sine and the rounding gave.
  bridge.deck.front() = {from, rimY};
  bridge.deck.back() = {to, rimY};
  bridges_.push_back(std::move(bridge));
  highlights_.push_back({Round((from + to) / 2.f), Round(rimY + 2.f)});
  hard_.push_back({from, to, to - from});
}

}  // namespace levelgen
