/*
 * Builds the collision shape for a mesh, either a convex hull or a scaled view of the mesh's
 * shared triangle tree, and finds the closest point on it. The setters store their value and then
 * report a shape change, so a rebuild reads the new setting. BuildShape fills the record that
 * ClosestPoint later reads back through the collider's state.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

namespace {
// Hulls keep a thin rounding shell for robust contacts; thin enough not to lift a body visibly.
constexpr float kHullMargin = 0.01f;
}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<PhysicsMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

// Treats the position as a sphere of radius zero and takes its signed distance to the hull: zero
// or less means inside, and the position comes back unchanged. Triangle meshes and colliders
// outside the world answer from their bounds.
Vector3 MeshCollider::ClosestPoint(Vector3 position) const {
  const detail::ColliderState* state = State();
  if (state) state->scene->Flush();
  const auto* hull = state ? dynamic_cast<const btConvexShape*>(state->build.Shape()) : nullptr;
  if (!hull || !state->inWorld) return ClosestPointOnBounds(position);  // only hulls have an inside
  btGjkEpaSolver2::sResults result;
  const btTransform& pose = state->object->getWorldTransform();
  const btScalar distance = btGjkEpaSolver2::SignedDistance(detail::ToBt(position), 0.f, hull, pose, result);
  if (distance <= 0.f) return position;
  return detail::FromBt(result.witnesses[0]);
}

// An early return leaves the output without a shape.
void MeshCollider::BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const {
  if (!mesh_) {
    Log::Warning("MeshCollider on '{}' has no mesh; the collider is left out", gameObject()->name());
    return;
  }
  if (const std::string problem = mesh_->Validate(); !problem.empty()) {
    Log::Error("MeshCollider on '{}': mesh '{}' cannot be used: {}", gameObject()->name(), mesh_->name(), problem);
    return;
  }
  const Bounds b = mesh_->bounds();
  const Vector3 size = Vector3::Scale(detail::Abs(lossyScale), b.size());
  // The volume is that of the scaled bounding box, even for a hull, with each side held to a
  // minimum so a flat mesh keeps some thickness.
  out.volume = std::max(size.x, detail::kMinShapeSize) * std::max(size.y, detail::kMinShapeSize) *
               std::max(size.z, detail::kMinShapeSize);
  if (convex_ || out.requireConvex) {
    if (!convex_) {
      Log::Warning("MeshCollider on '{}': a dynamic body collides with the convex hull of mesh '{}'",
                   gameObject()->name(), mesh_->name());
      out.forcedConvex = true;
    }
    auto hull = std::make_unique<detail::Padded<btConvexHullShape>>();
    // Passing false puts off the bounds update, which then runs once after the loop.
    for (const Vector3& v : mesh_->vertices()) hull->addPoint(detail::ToBt(Vector3::Scale(v, lossyScale)), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    out.padded = true;
    out.shape = std::move(hull);
    return;
  }
  auto cache = mesh_->TriangleShape();
  out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(cache->tree.get(), detail::ToBt(lossyScale));
  out.mesh = cache.get();
  // The shape and out.mesh only borrow from the cache, so this reference must live as long as they
  // do. It is moved last because the move empties the local pointer.
  out.keepAlive = std::move(cache);
  out.concave = true;
}

}  // namespace engine
