#pragma once
// A spline path through (or, for a B-spline, guided by) control points. Percent runs from 0 at the first point
// to 1 at the last (or back at the first for a closed spline), evenly per segment: each span between two
// points takes the same share of percent whatever its length. Distances along the path come from an
// arc-length table, built on the first query after a change (queries are not thread-safe).
//
//   Linear     straight segments
//   CatmullRom smooth, through every point
//   Bezier     cubic segments shaped by each point's handles (tangent in, tangent2 out)
//   BSpline    smoother still, through the end points only (open) or through none (closed)

#include <cstdint>
#include <vector>

#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplineSample.h"

namespace engine {

enum class SplineType : std::uint8_t { Linear, CatmullRom, Bezier, BSpline };
enum class SplineDirection : std::uint8_t { Forward, Backward };

class Spline {
 public:
  Spline() = default;
  Spline(SplineType type, std::vector<SplinePoint> points, bool closed = false);

  [[nodiscard]] SplineType type() const { return type_; }
  void SetType(SplineType type);
  [[nodiscard]] bool closed() const { return closed_; }
  void SetClosed(bool closed);
  [[nodiscard]] const std::vector<SplinePoint>& points() const { return points_; }
  void SetPoints(std::vector<SplinePoint> points);
  void SetPoint(int index, const SplinePoint& point);
  [[nodiscard]] int PointCount() const { return static_cast<int>(points_.size()); }
  // Arc-length table entries per segment (accuracy of distances and projection seeds).
  void SetSampleRate(int samplesPerSegment);
  [[nodiscard]] int sampleRate() const { return sampleRate_; }
  // Bumped by every change, so holders of derived data know to rebuild.
  [[nodiscard]] std::uint32_t revision() const { return revision_; }

  [[nodiscard]] int SegmentCount() const;
  [[nodiscard]] SplineSample Evaluate(double percent) const;
  [[nodiscard]] Vector3 EvaluatePosition(double percent) const;
  // Percent of the point nearest to `point` between `from` and `to`.
  [[nodiscard]] double Project(Vector3 point, double from = 0.0, double to = 1.0) const;

  [[nodiscard]] float Length() const { return CalculateLength(0.0, 1.0); }
  [[nodiscard]] float CalculateLength(double from, double to) const;
  [[nodiscard]] float PercentToDistance(double percent) const;
  [[nodiscard]] double DistanceToPercent(float distance) const;
  // The percent `distance` units from `from` along the path, clamped to the ends.
  [[nodiscard]] double Travel(double from, float distance, SplineDirection direction = SplineDirection::Forward) const;

 private:
  struct Segment {
    Vector3 p0, p1, p2, p3;  // the segment's control values for its type
  };
  [[nodiscard]] Segment SegmentAt(int index) const;
  [[nodiscard]] const SplinePoint& PointAt(int index) const;  // wraps for closed splines
  [[nodiscard]] Vector3 Position(const Segment& s, float t) const;
  [[nodiscard]] Vector3 Derivative(const Segment& s, float t) const;
  void Locate(double percent, int& segment, float& t) const;
  void Touch();
  void BuildTable() const;
  // Arc length between two percents inside one table interval (Gauss-Legendre).
  [[nodiscard]] float IntervalLength(double from, double to) const;
  [[nodiscard]] float Speed(double percent) const;  // |d position / d percent|
  [[nodiscard]] double TablePercent(std::size_t index) const;

  SplineType type_ = SplineType::CatmullRom;
  bool closed_ = false;
  int sampleRate_ = 16;
  std::vector<SplinePoint> points_;
  std::uint32_t revision_ = 0;

  mutable bool tableValid_ = false;
  mutable std::vector<float> distances_;    // cumulative arc length at TablePercent(i)
  mutable std::vector<Vector3> positions_;  // the path at TablePercent(i), for projection
};

}  // namespace engine
