#pragma once
// Internal: the hooks the scene installs in Bullet. The broadphase filter decides which objects may touch
// (layer matrix, static/kinematic rules, a body's own parts); the contact hook combines materials and corrects
// normals at internal triangle-mesh edges; the compound hook applies the layer matrix per collider of a body.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace engine::detail {

class PhysicsScene;

class CollisionFilter final : public btOverlapFilterCallback {
 public:
  explicit CollisionFilter(const PhysicsScene& scene) : scene_(scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const PhysicsScene& scene_;
};

// Bullet keeps these hooks in process-wide pointers; installing is idempotent.
void InstallBulletCallbacks();

// The contact hook, exposed so other Bullet users in the process (benchmarks) can restore it.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int part0, int index0,
                    const btCollisionObjectWrapper* object1, int part1, int index1);

}  // namespace engine::detail
