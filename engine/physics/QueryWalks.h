#pragma once
// Internal: the pieces of the ray and sweep queries: the filters and result collectors, the broadphase walks that
// test primitives exactly and meshes through their ray index, and the hit made from a walk's result. Shared by the
// scene's single queries and its ray fans.

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshRayQuery.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PrimitiveCast.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail::query {

struct QueryFilter {
  std::uint32_t mask;
  bool triggers;

  [[nodiscard]] bool Object(const btBroadphaseProxy* proxy) const {
    const auto* info = static_cast<const PhysicsObject*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    if (!info || (info->isTrigger() && !triggers)) return false;
    if (info->body && !info->body->rb->detectCollisions()) return false;
    return (info->layerBits & mask) != 0;
  }
  [[nodiscard]] bool Collider(const ColliderState* s) const {
    return s && s->collider && (mask & (1u << (s->layer & 31))) != 0 && (triggers || !s->builtAsTrigger);
  }
};

inline ColliderState* HitCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, int& triangle) {
  const auto* po = static_cast<const PhysicsObject*>(object->getUserPointer());
  triangle = -1;
  if (!po) return nullptr;
  if (po->collider) {
    if (info && po->collider->build.mesh) triangle = info->m_triangleIndex;
    return po->collider;
  }
  // The walks below report a compound's child in the part slot, and a mesh child's triangle in the triangle slot.
  ColliderState* s = PhysicsScene::ColliderOf(object, info ? info->m_shapePart : -1);
  if (s && info && s->build.mesh) triangle = info->m_triangleIndex;
  return s;
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(QueryFilter filter, bool all, std::vector<RayHitRecord>* hits) : filter_(filter), all_(all), hits_(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int triangle = -1;
    ColliderState* s = HitCollider(r.m_collisionObject, r.m_localShapeInfo, triangle);
    if (!filter_.Collider(s)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const RayHitRecord record{r.m_hitFraction, s, r.m_collisionObject, normal, triangle};
    if (all_) {
      hits_->push_back(record);
      return m_closestHitFraction;
    }
    if (r.m_hitFraction < best.fraction || !best.collider) best = record;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }

  RayHitRecord best{1.f, nullptr, nullptr, {0, 0, 0}, -1};

 private:
  QueryFilter filter_;
  bool all_;
  std::vector<RayHitRecord>* hits_;
};

// Aims a broadphase walk along the unit `direction` for `length`, as Bullet's own ray and sweep walks do.
inline void Aim(btBroadphaseRayCallback& walk, const btVector3& direction, float length) {
  for (int i = 0; i < 3; ++i) {
    walk.m_rayDirectionInverse[i] = direction[i] == 0.f ? btScalar(BT_LARGE_FLOAT) : 1.f / direction[i];
    walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0.f;
  }
  walk.m_lambda_max = length;
}

// Calls test(shape, pose, child) for the object's shape, or for each child of its compound (child -1: no compound).
template <class Test>
inline void ForEachPart(btCollisionObject& object, Test&& test) {
  const btCollisionShape* shape = object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (!shape->isCompound()) {
    test(*shape, pose, -1);
    return;
  }
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i) test(*compound->getChildShape(i), pose * compound->getChildTransform(i), i);
}

// Whether the segment, widened by `pad`, can reach the part's bounds (skips Bullet's test of far compound children).
inline bool Reaches(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to, btScalar pad) {
  btVector3 lo, hi;
  shape.getAabb(pose, lo, hi);
  lo -= btVector3(pad, pad, pad);
  hi += btVector3(pad, pad, pad);
  btScalar param = 1.f;
  btVector3 normal;
  return btRayAabb(from, to, lo, hi, param, normal);
}

// Bullet's result for one compound child, with the child's index in the part slot: Bullet's own compound tests put
// it in the triangle slot unless a mesh child's triangle is already there, and then the hit named another part.
class ChildRayResult final : public btCollisionWorld::RayResultCallback {
 public:
  ChildRayResult(btCollisionWorld::RayResultCallback& parent, int child) : parent_(parent), child_(child) {
    m_closestHitFraction = parent.m_closestHitFraction;
    m_flags = parent.m_flags;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return parent_.needsCollision(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btCollisionWorld::LocalShapeInfo info{child_, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1};
    r.m_localShapeInfo = &info;
    const btScalar fraction = parent_.addSingleResult(r, normalInWorldSpace);
    m_closestHitFraction = parent_.m_closestHitFraction;
    return fraction;
  }

 private:
  btCollisionWorld::RayResultCallback& parent_;
  int child_;
};

class ChildSweepResult final : public btCollisionWorld::ConvexResultCallback {
 public:
  ChildSweepResult(btCollisionWorld::ConvexResultCallback& parent, int child) : parent_(parent), child_(child) {
    m_closestHitFraction = parent.m_closestHitFraction;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return parent_.needsCollision(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btCollisionWorld::LocalShapeInfo info{child_, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1};
    r.m_localShapeInfo = &info;
    const btScalar fraction = parent_.addSingleResult(r, normalInWorldSpace);
    m_closestHitFraction = parent_.m_closestHitFraction;
    return fraction;
  }

 private:
  btCollisionWorld::ConvexResultCallback& parent_;
  int child_;
};

// Bullet's broadphase walk along a ray, with boxes, spheres and capsules (alone or in a compound) tested exactly
// and every other shape by Bullet's own test. When only the closest hit counts, triangle meshes answer from their
// ray index where it is certain of Bullet's answer.
class RayWalk final : public btBroadphaseRayCallback {
 public:
  RayWalk(const btVector3& from, const btVector3& direction, float length, btCollisionWorld::RayResultCallback& result,
          bool closestOnly)
      : from_(from), to_(from + direction * length), direction_(direction), length_(length), result_(result),
        closestOnly_(closestOnly) {
    Aim(*this, direction, length);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == 0.f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    ForEachPart(*object, [&](const btCollisionShape& shape, const btTransform& pose, int child) {
      if (IsPrimitiveShape(shape)) {
        Exact(*object, shape, pose, child);
      } else if (child < 0) {
        if (!IndexedMesh(*object, shape, pose, result_))
          btCollisionWorld::rayTestSingle(Place(from_), Place(to_), object, &shape, pose, result_);
      } else if (Reaches(shape, pose, from_, to_, 0.f)) {
        ChildRayResult named(result_, child);
        if (!IndexedMesh(*object, shape, pose, named))
          btCollisionWorld::rayTestSingle(Place(from_), Place(to_), object, &shape, pose, named);
      }
    });
    return true;
  }

 private:
  static btTransform Place(const btVector3& p) { return btTransform(btQuaternion::getIdentity(), p); }

  bool IndexedMesh(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                   btCollisionWorld::RayResultCallback& result) const {
    return closestOnly_ && RayTestIndexedMesh(object, shape, pose, from_, to_, result);
  }

  void Exact(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
    PrimitiveCastHit hit;
    if (!PrimitiveCast(shape, pose, from_, direction_, 0.0, length_, hit)) return;
    const auto fraction = static_cast<btScalar>(hit.distance / length_);
    if (!(fraction < result_.m_closestHitFraction)) return;
    btCollisionWorld::LocalShapeInfo info{child, -1};
    btCollisionWorld::LocalRayResult r(&object, child >= 0 ? &info : nullptr, hit.normal, fraction);
    result_.addSingleResult(r, true);
  }

  btVector3 from_, to_, direction_;
  float length_;
  btCollisionWorld::RayResultCallback& result_;
  bool closestOnly_;
};

// The same walk for a swept sphere.
class SweepWalk final : public btBroadphaseRayCallback {
 public:
  SweepWalk(const btSphereShape& sphere, const btVector3& from, const btVector3& direction, float length,
            btScalar allowedPenetration, btCollisionWorld::ConvexResultCallback& result)
      : sphere_(sphere), from_(from), to_(from + direction * length), direction_(direction), length_(length),
        allowedPenetration_(allowedPenetration), result_(result) {
    Aim(*this, direction, length);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == 0.f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
    const btTransform start(btQuaternion::getIdentity(), from_), end(btQuaternion::getIdentity(), to_);
    ForEachPart(*object, [&](const btCollisionShape& shape, const btTransform& pose, int child) {
      if (IsPrimitiveShape(shape)) {
        Exact(*object, shape, pose, child);
      } else if (child < 0) {
        btCollisionWorld::objectQuerySingle(&sphere_, start, end, object, &shape, pose, result_, allowedPenetration_);
      } else if (Reaches(shape, pose, from_, to_, sphere_.getRadius())) {
        ChildSweepResult named(result_, child);
        btCollisionWorld::objectQuerySingle(&sphere_, start, end, object, &shape, pose, named, allowedPenetration_);
      }
    });
    return true;
  }

 private:
  void Exact(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose, int child) {
    PrimitiveCastHit hit;
    if (!PrimitiveCast(shape, pose, from_, direction_, sphere_.getRadius(), length_, hit)) return;
    const auto fraction = static_cast<btScalar>(hit.distance / length_);
    if (!(fraction < result_.m_closestHitFraction)) return;
    btCollisionWorld::LocalShapeInfo info{child, -1};
    btCollisionWorld::LocalConvexResult r(&object, child >= 0 ? &info : nullptr, hit.normal, hit.point, fraction);
    result_.addSingleResult(r, true);
  }

  const btSphereShape& sphere_;
  btVector3 from_, to_, direction_;
  float length_;
  btScalar allowedPenetration_;
  btCollisionWorld::ConvexResultCallback& result_;
};

// The box, sphere or capsule a hit on `s` met, and its pose; null for any other shape.
inline const btCollisionShape* PrimitivePart(const btCollisionObject& object, const ColliderState& s, btTransform& pose) {
  const btCollisionShape* shape = object.getCollisionShape();
  pose = object.getWorldTransform();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (s.childIndex < 0 || s.childIndex >= compound->getNumChildShapes()) return nullptr;
    pose = pose * compound->getChildTransform(s.childIndex);
    shape = compound->getChildShape(s.childIndex);
  }
  return shape->getUserPointer() == &s && IsPrimitiveShape(*shape) ? shape : nullptr;
}

// The walk kept only a float fraction of the whole ray; take the exact distance again for the reported hit.
inline void RefinePrimitiveHit(const RayHitRecord& r, const btVector3& from, const btVector3& dir, double& t, btVector3& normal) {
  btTransform pose;
  const btCollisionShape* shape = r.object ? PrimitivePart(*r.object, *r.collider, pose) : nullptr;
  PrimitiveCastHit hit;
  if (!shape || !PrimitiveCast(*shape, pose, from, dir, 0.0, std::numeric_limits<double>::infinity(), hit)) return;
  t = hit.distance;
  normal = hit.normal;
}

inline void FillHit(RaycastHit& hit, const RayHitRecord& r, const btVector3& from, const btVector3& dir, float length) {
  double t = static_cast<double>(r.fraction) * length;
  btVector3 normal = r.normal.length2() > 0 ? r.normal.normalized() : btVector3(0, 1, 0);
  if (r.triangle >= 0) {
    RefineMeshHit(*r.collider, r.triangle, from, dir, t, normal);
  } else {
    RefinePrimitiveHit(r, from, dir, t, normal);
  }
  hit.distance = static_cast<float>(t);
  hit.point = {static_cast<float>(from.x() + dir.x() * t), static_cast<float>(from.y() + dir.y() * t),
               static_cast<float>(from.z() + dir.z() * t)};
  hit.normal = FromBt(normal);
  hit.collider = r.collider->collider;
  hit.rigidbody = r.collider->body ? r.collider->body->rb : nullptr;
  hit.triangleIndex = r.triangle;
}

// The finite length a ray of `maxDistance` needs: up to the far side of everything in the world.
inline float RayLength(btBroadphaseInterface& broadphase, const btVector3& origin, float maxDistance) {
  if (std::isfinite(maxDistance)) return maxDistance;
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  float far = 0.f;
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 c((corner & 1) ? hi.x() : lo.x(), (corner & 2) ? hi.y() : lo.y(), (corner & 4) ? hi.z() : lo.z());
    far = std::max(far, (c - origin).length());
  }
  return std::min(far + 1.f, 1e7f);
}

}  // namespace engine::detail::query
