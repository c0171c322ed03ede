#pragma once
// Internal: exact ray and swept-sphere hits on boxes, spheres and capsules. Bullet's general convex cast stops
// at a tolerance that grows with the shape's size: on a long box a short ray can miss outright and normals lean
// near the edges. These closed forms work in double from the query's float inputs.

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

class btCollisionShape;

namespace engine::detail {

struct PrimitiveCastHit {
  double distance = 0.0;       // along the unit direction
  btVector3 point{0, 0, 0};    // where the shape is touched, on its surface
  btVector3 normal{0, 1, 0};   // the shape's outward normal there, unit length
};

// Whether PrimitiveCast handles the shape: a box, a sphere or a capsule.
[[nodiscard]] bool IsPrimitiveShape(const btCollisionShape& shape);

// The first touch of a sphere of `radius` (0: a ray) moving from `from` along the unit `direction` for at most
// `maxDistance`, with `shape` at `pose`. A cast that starts inside the shape (or overlapping it) finds nothing.
[[nodiscard]] bool PrimitiveCast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                 const btVector3& direction, double radius, double maxDistance, PrimitiveCastHit& hit);

}  // namespace engine::detail
