// PhysicsScene: ray, sweep and overlap queries.

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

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

ColliderState* HitCollider(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info, int& triangle) {
  const auto* po = static_cast<const PhysicsObject*>(object->getUserPointer());
  triangle = -1;
  if (!po) return nullptr;
  if (po->collider) {
    if (info && po->collider->build.mesh) triangle = info->m_triangleIndex;
    return po->collider;
  }
  // Compound children are reported with their child index in the triangle slot.
  return PhysicsScene::ColliderOf(object, info ? info->m_triangleIndex : -1);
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

// Bullet's ray-triangle answer is exact only to the float rounding of the whole ray's length; redo the
// intersection with the hit triangle in double so long rays still report the surface height exactly.
void RefineMeshHit(const ColliderState& s, int triangle, const btVector3& from, const btVector3& dir, double& t,
                   btVector3& normal) {
  const MeshShapeCache* mesh = s.build.mesh;
  if (!mesh || !s.object || triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= mesh->triangles.size()) return;
  const btTransform& world = s.object->getWorldTransform();
  double v[3][3];
  for (int k = 0; k < 3; ++k) {
    const Vector3 local = Vector3::Scale(mesh->vertices[static_cast<std::size_t>(mesh->triangles[static_cast<std::size_t>(triangle) * 3 + k])], s.builtScale);
    const btMatrix3x3& r = world.getBasis();
    const btVector3& o = world.getOrigin();
    for (int row = 0; row < 3; ++row)
      v[k][row] = static_cast<double>(r[row][0]) * local.x + static_cast<double>(r[row][1]) * local.y +
                  static_cast<double>(r[row][2]) * local.z + static_cast<double>(o[row]);
  }
  const double e1[3] = {v[1][0] - v[0][0], v[1][1] - v[0][1], v[1][2] - v[0][2]};
  const double e2[3] = {v[2][0] - v[0][0], v[2][1] - v[0][1], v[2][2] - v[0][2]};
  double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
  const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  const double denom = n[0] * dir.x() + n[1] * dir.y() + n[2] * dir.z();
  if (len <= 0.0 || std::fabs(denom) < 1e-12 * len) return;
  t = (n[0] * (v[0][0] - from.x()) + n[1] * (v[0][1] - from.y()) + n[2] * (v[0][2] - from.z())) / denom;
  const double sign = denom > 0.0 ? -1.0 : 1.0;  // face the ray
  normal = btVector3(static_cast<float>(sign * n[0] / len), static_cast<float>(sign * n[1] / len),
                     static_cast<float>(sign * n[2] / len));
}

void FillHit(RaycastHit& hit, const RayHitRecord& r, const btVector3& from, const btVector3& dir, float length) {
  double t = static_cast<double>(r.fraction) * length;
  btVector3 normal = r.normal.length2() > 0 ? r.normal.normalized() : btVector3(0, 1, 0);
  if (r.triangle >= 0) RefineMeshHit(*r.collider, r.triangle, from, dir, t, normal);
  hit.distance = static_cast<float>(t);
  hit.point = {static_cast<float>(from.x() + dir.x() * t), static_cast<float>(from.y() + dir.y() * t),
               static_cast<float>(from.z() + dir.z() * t)};
  hit.normal = FromBt(normal);
  hit.collider = r.collider->collider;
  hit.rigidbody = r.collider->body ? r.collider->body->rb : nullptr;
  hit.triangleIndex = r.triangle;
}

}  // namespace

bool PhysicsScene::QueryHitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : triggers == QueryTriggerInteraction::Collide;
}

// The finite length a ray of `maxDistance` needs: up to the far side of everything in the world.
static float RayLength(btBroadphaseInterface& broadphase, const btVector3& origin, float maxDistance) {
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

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.f)) return false;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();
  const btVector3 from = ToBt(origin), d = ToBt(dir);
  const float length = RayLength(*broadphase_, from, maxDistance);
  RayCollector collector({mask.value, QueryHitsTriggers(triggers)}, false, nullptr);
  collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest |
                      (queriesHitBackfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces));
  dynamics_->rayTest(from, from + d * length, collector);
  if (!collector.best.collider) return false;
  if (hit) FillHit(*hit, collector.best, from, d, length);
  return true;
}

int PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.f)) return 0;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();
  const btVector3 from = ToBt(origin), d = ToBt(dir);
  const float length = RayLength(*broadphase_, from, maxDistance);
  rayHits_.clear();
  RayCollector collector({mask.value, QueryHitsTriggers(triggers)}, true, &rayHits_);
  collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest |
                      (queriesHitBackfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces));
  dynamics_->rayTest(from, from + d * length, collector);
  std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->collider->Sequence() < b.collider->collider->Sequence();
  });
  for (std::size_t i = 0; i < rayHits_.size(); ++i) {
    const RayHitRecord& r = rayHits_[i];
    // One hit per collider, its nearest (a ray along a seam meets two triangles of one mesh).
    bool seen = false;
    for (std::size_t k = 0; k < i && !seen; ++k) seen = rayHits_[k].collider == r.collider;
    if (seen) continue;
    RaycastHit hit;
    FillHit(hit, r, from, d, length);
    out.push_back(hit);
  }
  return static_cast<int>(out.size());
}

namespace {

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(QueryFilter filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int triangle = -1;
    ColliderState* s = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo, triangle);
    if (!filter_.Collider(s) || r.m_hitFraction <= 0.f) return m_closestHitFraction;  // overlapping at the start
    if (collider && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = s;
    point = r.m_hitPointLocal;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hitTriangle = triangle;
    return r.m_hitFraction;
  }

  ColliderState* collider = nullptr;
  btVector3 point{0, 0, 0}, normal{0, 1, 0};
  int hitTriangle = -1;

 private:
  QueryFilter filter_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(QueryFilter filter, const btCollisionObject* probe, std::vector<ColliderState*>& out)
      : filter_(filter), probe_(probe), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0.f) return 0.f;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe_ ? w1 : w0;
    auto* s = static_cast<ColliderState*>(other->getCollisionShape()->getUserPointer());
    if (!s) {
      const auto* info = static_cast<const PhysicsObject*>(other->getCollisionObject()->getUserPointer());
      s = info ? info->collider : nullptr;
    }
    if (filter_.Collider(s) && std::find(out_.begin(), out_.end(), s) == out_.end()) out_.push_back(s);
    return 0.f;
  }

 private:
  QueryFilter filter_;
  const btCollisionObject* probe_;
  std::vector<ColliderState*>& out_;
};

}  // namespace

bool PhysicsScene::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, RaycastHit& hit) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.f) || !(radius > 0.f)) return false;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();
  const btVector3 from = ToBt(origin), d = ToBt(dir);
  const float length = RayLength(*broadphase_, from, maxDistance);
  btSphereShape sphere(radius);
  SweepCollector collector({mask.value, QueryHitsTriggers(triggers)});
  dynamics_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), from + d * length), collector);
  if (!collector.collider) return false;
  hit.distance = collector.m_closestHitFraction * length;
  hit.point = FromBt(collector.point);
  hit.normal = FromBt(collector.normal.length2() > 0 ? collector.normal.normalized() : btVector3(0, 1, 0));
  hit.collider = collector.collider->collider;
  hit.rigidbody = collector.collider->body ? collector.collider->body->rb : nullptr;
  hit.triangleIndex = collector.hitTriangle;
  return true;
}

int PhysicsScene::OverlapSphere(Vector3 position, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                                std::vector<Collider*>& out) {
  out.clear();
  if (!(radius > 0.f)) return 0;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  overlapHits_.clear();
  OverlapCollector collector({mask.value, QueryHitsTriggers(triggers)}, &probe, overlapHits_);
  dynamics_->contactTest(&probe, collector);
  for (ColliderState* s : overlapHits_) out.push_back(s->collider);
  return static_cast<int>(out.size());
}

}  // namespace engine::detail
