#pragma once
// Internal: a convex Bullet shape whose bounds reach a little past its surface. Bullet gathers the triangles a
// convex shape may touch from the shape's exact bounds, so a body resting a hair above a mesh finds no contact
// for a step and drops; with padded bounds the resting contact is found every step.

#include <LinearMath/btTransform.h>

namespace engine::detail {

inline constexpr btScalar kBoundsPadding = 0.01f;

template <class Shape>
class Padded final : public Shape {
 public:
  using Shape::Shape;
  void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
    Shape::getAabb(t, aabbMin, aabbMax);
    const btVector3 pad(kBoundsPadding, kBoundsPadding, kBoundsPadding);
    aabbMin -= pad;
    aabbMax += pad;
  }
};

}  // namespace engine::detail
