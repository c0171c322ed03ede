/*
 * Hands out the spline in world space, using the authored one directly in World space and a
 * cached, transformed copy in Local space, keyed on revision and matrix.
 */
#include "engine/spline/SplineComputer.h"

#include "engine/core/Transform.h"

namespace engine {

const Spline& SplineComputer::WorldSpline() const {
  if (space == SplineSpace::World) return spline;
  const Transform* t = transform();
  if (!t) return spline;
  const Matrix4x4 matrix = t->localToWorldMatrix();
  if (built_ && builtRevision_ == spline.revision() && builtMatrix_ == matrix) return world_;
  std::vector<SplinePoint> points = spline.points();
  for (SplinePoint& p : points) {
    // Handles are positions, so they move with the object; a normal is a direction.
    p.position = t->TransformPoint(p.position);
    p.tangent = t->TransformPoint(p.tangent);
    p.tangent2 = t->TransformPoint(p.tangent2);
    p.normal = t->TransformDirection(p.normal);
  }
  world_ = Spline(spline.type(), std::move(points), spline.closed());
  // The constructor does not take the rate, so it is carried over here.
  world_.SetSampleRate(spline.sampleRate());
  built_ = true;
  builtRevision_ = spline.revision();
  builtMatrix_ = matrix;
  return world_;
}

}  // namespace engine
