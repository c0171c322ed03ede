/*
 * Evaluates a path through control points, measures it and finds the nearest point on it. Locate
 * turns a percent into a segment and a local t, SegmentAt gathers that segment's control values,
 * and Position and Derivative apply the type's formula to them. Distance queries and Project start
 * from a table that BuildTable fills inside const methods, then refine the result on the curve
 * itself. Locate, SegmentAt and Speed need at least one segment, so the public queries deal with
 * fewer points first.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// 5-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kNodes[] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
constexpr double kWeights[] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                               0.2369268850561891};
constexpr int kRefineSteps = 16;

// Returns a unit vector at right angles to forward. When forward runs along up the first cross
// product vanishes, so the forward axis, which cannot be parallel to it as well, takes over.
Vector3 Perpendicular(Vector3 forward) {
  Vector3 right = Vector3::Cross(Vector3::up(), forward);
  if (right.sqrMagnitude() < 1e-8f) right = Vector3::Cross(Vector3::forward(), forward);
  return right.normalized();
}

}  // namespace

Spline::Spline(SplineType type, std::vector<SplinePoint> points, bool closed)
    : type_(type), closed_(closed), points_(std::move(points)) {}

void Spline::Touch() {
  ++revision_;
  tableValid_ = false;
}

void Spline::SetType(SplineType type) {
  type_ = type;
  Touch();
}
void Spline::SetClosed(bool closed) {
  closed_ = closed;
  Touch();
}
void Spline::SetPoints(std::vector<SplinePoint> points) {
  points_ = std::move(points);
  Touch();
}
void Spline::SetPoint(int index, const SplinePoint& point) {
  if (index < 0 || index >= PointCount()) return;
  points_[static_cast<std::size_t>(index)] = point;
  Touch();
}
void Spline::SetSampleRate(int samplesPerSegment) {
  // With at least one entry per segment, the table of a spline that has a segment holds two
  // entries or more.
  sampleRate_ = std::max(1, samplesPerSegment);
  Touch();
}

int Spline::SegmentCount() const {
  const int n = PointCount();
  if (n < 2) return 0;
  // Closing adds the span from the last point back to the first: 4 points give 3 segments open and
  // 4 closed.
  return closed_ ? n : n - 1;
}

const SplinePoint& Spline::PointAt(int index) const {
  const int n = PointCount();
  // C++ keeps the sign in a remainder, hence the second step: with 4 points, index -1 gives -1,
  // then 3.
  if (closed_) return points_[static_cast<std::size_t>(((index % n) + n) % n)];
  return points_[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
}

Spline::Segment Spline::SegmentAt(int i) const {
  const int n = PointCount();
  // Open ends of the four-point types get a mirrored phantom point, so the path starts and ends on the ends.
  auto control = [&](int k) {
    if (closed_ || (k >= 0 && k < n)) return PointAt(k).position;
    // With the first two points at 0 and 10 the phantom sits at -10. The B-spline weights 1, 4 and
    // 1 then give (-10 + 0 + 10) / 6 = 0, the end point itself.
    if (k < 0) return PointAt(0).position * 2.0f - PointAt(1).position;
    return PointAt(n - 1).position * 2.0f - PointAt(n - 2).position;
  };
  switch (type_) {
    case SplineType::Linear:
      return {PointAt(i).position, PointAt(i + 1).position, {}, {}};
    case SplineType::Bezier:
      // A segment leaves by its start point's outgoing handle and arrives by its end point's
      // incoming one.
      return {PointAt(i).position, PointAt(i).tangent2, PointAt(i + 1).tangent, PointAt(i + 1).position};
    case SplineType::CatmullRom:
    case SplineType::BSpline:
      break;
  }
  return {control(i - 1), control(i), control(i + 1), control(i + 2)};
}

Vector3 Spline::Position(const Segment& s, float t) const {
  const float u = 1.0f - t;
  switch (type_) {
    case SplineType::Linear:
      return Vector3::LerpUnclamped(s.p0, s.p1, t);
    case SplineType::Bezier:
      return s.p0 * (u * u * u) + s.p1 * (3.0f * u * u * t) + s.p2 * (3.0f * u * t * t) + s.p3 * (t * t * t);
    case SplineType::CatmullRom: {
      const float t2 = t * t;
      const float t3 = t2 * t;
      return (s.p1 * 2.0f + (s.p2 - s.p0) * t + (s.p0 * 2.0f - s.p1 * 5.0f + s.p2 * 4.0f - s.p3) * t2 +
              (s.p1 * 3.0f - s.p0 - s.p2 * 3.0f + s.p3) * t3) *
             0.5f;
    }
    case SplineType::BSpline: {
      const float t2 = t * t;
      const float t3 = t2 * t;
      // The four weights add up to 6 at any t, hence the division; at t = 0 they are 1, 4, 1 and
      // 0.
      return (s.p0 * (u * u * u) + s.p1 * (3.0f * t3 - 6.0f * t2 + 4.0f) +
              s.p2 * (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) + s.p3 * t3) /
             6.0f;
    }
  }
  return s.p0;
}

// The result is per unit of t, so callers that work in percent multiply it by SegmentCount(). Its
// cases must stay in step with those of Position, or lengths and projection go wrong.
Vector3 Spline::Derivative(const Segment& s, float t) const {
  const float u = 1.0f - t;
  switch (type_) {
    case SplineType::Linear:
      return s.p1 - s.p0;
    case SplineType::Bezier:
      return (s.p1 - s.p0) * (3.0f * u * u) + (s.p2 - s.p1) * (6.0f * u * t) + (s.p3 - s.p2) * (3.0f * t * t);
    case SplineType::CatmullRom:
      return ((s.p2 - s.p0) + (s.p0 * 2.0f - s.p1 * 5.0f + s.p2 * 4.0f - s.p3) * (2.0f * t) +
              (s.p1 * 3.0f - s.p0 - s.p2 * 3.0f + s.p3) * (3.0f * t * t)) *
             0.5f;
    case SplineType::BSpline:
      return (s.p0 * (-3.0f * u * u) + s.p1 * (9.0f * t * t - 12.0f * t) + s.p2 * (-9.0f * t * t + 6.0f * t + 3.0f) +
              s.p3 * (3.0f * t * t)) /
             6.0f;
  }
  return {};
}

void Spline::Locate(double percent, int& segment, float& t) const {
  const int segments = SegmentCount();
  const double u = std::clamp(percent, 0.0, 1.0) * segments;
  // Percent 1 would floor to a segment past the end, so it becomes t = 1 of the last one. With 4
  // segments, 0.6 gives u = 2.4, so segment 2 and t = 0.4.
  segment = std::min(static_cast<int>(std::floor(u)), segments - 1);
  t = static_cast<float>(u - segment);
}

Vector3 Spline::EvaluatePosition(double percent) const {
  if (points_.empty()) return {};
  if (SegmentCount() == 0) return points_.front().position;
  int segment = 0;
  float t = 0.0f;
  Locate(percent, segment, t);
  return Position(SegmentAt(segment), t);
}

SplineSample Spline::Evaluate(double percent) const {
  SplineSample sample;
  sample.percent = std::clamp(percent, 0.0, 1.0);
  if (points_.empty()) return sample;
  if (SegmentCount() == 0) {
    sample.position = points_.front().position;
    sample.size = points_.front().size;
    sample.up = points_.front().normal.normalized();
    if (sample.up == Vector3::zero()) sample.up = Vector3::up();
    sample.right = Perpendicular(sample.forward);
    sample.up = Vector3::Cross(sample.forward, sample.right);
    return sample;
  }
  int segment = 0;
  float t = 0.0f;
  Locate(sample.percent, segment, t);
  const Segment s = SegmentAt(segment);
  sample.position = Position(s, t);
  Vector3 d = Derivative(s, t);
  // The threshold is on a squared length. A Bezier point whose outgoing handle equals its position
  // lands here at t = 0.
  if (d.sqrMagnitude() < 1e-12f) {
    // A cusp or a repeated point: take the chord around it.
    d = Position(s, std::min(1.0f, t + 1e-3f)) - Position(s, std::max(0.0f, t - 1e-3f));
    if (d.sqrMagnitude() < 1e-12f) d = PointAt(segment + 1).position - PointAt(segment).position;
  }
  sample.forward = d.sqrMagnitude() > 1e-12f ? d.normalized() : Vector3::forward();

  const SplinePoint& a = PointAt(segment);
  const SplinePoint& b = PointAt(segment + 1);
  sample.size = a.size + (b.size - a.size) * t;
  const Vector3 normal = Vector3::LerpUnclamped(a.normal, b.normal, t);
  // The blended normal need not be perpendicular to forward, so it only picks the side on which up
  // lies, and the second cross product squares up the frame. A normal along forward, or one that
  // blends to zero, falls back to Perpendicular.
  Vector3 right = Vector3::Cross(normal, sample.forward);
  right = right.sqrMagnitude() > 1e-10f ? right.normalized() : Perpendicular(sample.forward);
  sample.right = right;
  sample.up = Vector3::Cross(sample.forward, right).normalized();
  return sample;
}

// ---- lengths ----------------------------------------------------------------------------------------------------

double Spline::TablePercent(std::size_t index) const {
  return static_cast<double>(index) / static_cast<double>(distances_.size() - 1);
}

float Spline::Speed(double percent) const {
  int segment = 0;
  float t = 0.0f;
  Locate(percent, segment, t);
  // A straight 10-unit segment out of 4 gives 40, since a quarter of the percent range covers it.
  return Derivative(SegmentAt(segment), t).magnitude() * static_cast<float>(SegmentCount());
}

float Spline::IntervalLength(double from, double to) const {
  if (to <= from) return 0.0f;
  const double half = (to - from) * 0.5;
  const double mid = (to + from) * 0.5;
  double sum = 0.0;
  // The nodes are stretched over the interval and the sum is scaled by half its width. The weights
  // add up to 2, so a constant speed of 10 from 0 to 0.5 gives 10 * 2 * 0.25 = 5.
  for (int i = 0; i < 5; ++i) sum += kWeights[i] * Speed(mid + half * kNodes[i]);
  return static_cast<float>(sum * half);
}

void Spline::BuildTable() const {
  if (tableValid_) return;
  tableValid_ = true;
  const int segments = SegmentCount();
  // 3 segments at a rate of 16 give 49 entries. Segment joints fall on entries, so no interval
  // straddles a joint, where the speed may jump.
  const std::size_t entries = segments == 0 ? 1 : static_cast<std::size_t>(segments * sampleRate_) + 1;
  // Sized before the loop, because TablePercent derives its step from distances_.size().
  distances_.assign(entries, 0.0f);
  positions_.assign(entries, EvaluatePosition(0.0));
  if (entries < 2) return;
  double total = 0.0;
  for (std::size_t i = 1; i < entries; ++i) {
    total += IntervalLength(TablePercent(i - 1), TablePercent(i));
    distances_[i] = static_cast<float>(total);
    positions_[i] = EvaluatePosition(TablePercent(i));
  }
}

float Spline::PercentToDistance(double percent) const {
  BuildTable();
  if (distances_.size() < 2) return 0.0f;
  percent = std::clamp(percent, 0.0, 1.0);
  const std::size_t last = distances_.size() - 1;
  // Percent 1 takes the last interval in full instead of starting past it. With 16 intervals, 0.53
  // gives 8.48: entry 8 plus the length from 0.5 to 0.53.
  const auto i = std::min(static_cast<std::size_t>(percent * static_cast<double>(last)), last - 1);
  return distances_[i] + IntervalLength(TablePercent(i), percent);
}

float Spline::CalculateLength(double from, double to) const {
  return std::fabs(PercentToDistance(to) - PercentToDistance(from));
}

double Spline::DistanceToPercent(float distance) const {
  BuildTable();
  if (distances_.size() < 2) return 0.0;
  distance = std::clamp(distance, 0.0f, distances_.back());
  // The first entry is 0 and distance is not below it, so the first larger entry has an index of
  // at least 1 and lo exists. At the full length no entry is larger, and hi is held to the last
  // one.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const std::size_t hi = std::min(static_cast<std::size_t>(it - distances_.begin()), distances_.size() - 1);
  const std::size_t lo = hi - 1;
  const double a = TablePercent(lo);
  const double b = TablePercent(hi);
  const float span = distances_[hi] - distances_[lo];
  double p = span > 0.0f ? a + (b - a) * (distance - distances_[lo]) / span : a;
  // Newton on the arc length inside the interval.
  for (int step = 0; step < 3; ++step) {
    // Speed is the slope of distance over percent, so the distance error divided by it is the
    // correction. The clamp keeps p in the interval that starts at distances_[lo]; a standstill
    // would divide by zero.
    const float speed = Speed(p);
    if (speed <= 1e-9f) break;
    p = std::clamp(p - static_cast<double>(distances_[lo] + IntervalLength(a, p) - distance) / speed, a, b);
  }
  return p;
}

double Spline::Travel(double from, float distance, SplineDirection direction) const {
  const float start = PercentToDistance(from);
  // DistanceToPercent clamps the sum, so a closed spline does not wrap round here either.
  return DistanceToPercent(direction == SplineDirection::Forward ? start + distance : start - distance);
}

// ---- projection -------------------------------------------------------------------------------------------------

double Spline::Project(Vector3 point, double from, double to) const {
  if (SegmentCount() == 0) return std::clamp(from, 0.0, 1.0);
  from = std::clamp(from, 0.0, 1.0);
  to = std::clamp(to, 0.0, 1.0);
  if (from > to) std::swap(from, to);
  if (from == to) return from;
  BuildTable();

  // Nearest point on the polyline through the table, restricted to [from, to] ...
  const double step = 1.0 / static_cast<double>(distances_.size() - 1);
  double best = from;
  float bestDistance = std::numeric_limits<float>::max();
  double a = from;
  Vector3 pa = EvaluatePosition(from);
  // Starts at the first table entry past from: with a step of 1/16, from = 0.1 gives k = 2, so the
  // first chord runs from 0.1 to 0.125.
  for (auto k = static_cast<std::size_t>(std::floor(from / step)) + 1;; ++k) {
    const bool last = k >= distances_.size() || TablePercent(k) >= to;
    const double b = last ? to : TablePercent(k);
    const Vector3 pb = last ? EvaluatePosition(to) : positions_[k];
    const Vector3 chord = pb - pa;
    const float len2 = chord.sqrMagnitude();
    const float s = len2 > 0.0f ? std::clamp(Vector3::Dot(point - pa, chord) / len2, 0.0f, 1.0f) : 0.0f;
    const float d = (pa + chord * s - point).sqrMagnitude();
    // The strict comparison lets the earliest of equally near places win.
    if (d < bestDistance) {
      bestDistance = d;
      best = a + (b - a) * s;
    }
    if (last) break;
    a = b;
    pa = pb;
  }
  // ... then refined on the curve itself: Gauss-Newton on (P(p) - point) . P'(p) = 0 near it.
  const double lo = std::max(from, best - step);
  const double hi = std::min(to, best + step);
  auto distance = [&](double p) {
    const Vector3 d = EvaluatePosition(p) - point;
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y + static_cast<double>(d.z) * d.z;
  };
  double refined = best;
  for (int i = 0; i < kRefineSteps; ++i) {
    int segment = 0;
    float t = 0.0f;
    Locate(refined, segment, t);
    const Segment seg = SegmentAt(segment);
    const Vector3 tangent = Derivative(seg, t) * static_cast<float>(SegmentCount());
    const double speed2 = tangent.sqrMagnitude();
    if (speed2 <= 1e-12) break;
    const double slope = Vector3::Dot(Position(seg, t) - point, tangent);
    // Far from a curved path the step overshoots (the curvature term is left out): halve it until it helps.
    const double here = distance(refined);
    double move = -slope / speed2;
    double next = std::clamp(refined + move, lo, hi);
    for (int halving = 0; halving < 12 && distance(next) > here; ++halving) {
      move *= 0.5;
      next = std::clamp(refined + move, lo, hi);
    }
    if (distance(next) > here || std::fabs(next - refined) < 1e-12) break;
    refined = next;
  }
  return distance(refined) < distance(best) ? refined : best;
}

}  // namespace engine
