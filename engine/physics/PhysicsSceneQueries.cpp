// PhysicsScene: ray, sweep and overlap queries.

#include <algorithm>
#include <limits>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/QueryWalks.h"

namespace engine::detail {

using namespace query;

// Answers ray, sphere sweep and sphere overlap questions against the current scene. The queries
// reject unusable input, bring pending changes and bounding boxes up to date, and only then
// search. Rays and sweeps go through WalkRay, which picks the structure to search, and report to a
// collector that filters and keeps hits; the overlap uses Bullet's contact test instead. Bullet
// works with collision objects, so the collectors translate hits back to ColliderState, from which
// the public results are filled.
bool PhysicsScene::QueryHitsTriggers(QueryTriggerInteraction triggers) const {
  return triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers : triggers == QueryTriggerInteraction::Collide;
}

// Without triggers the solids' own trees are searched, which also take the layer mask; with
// triggers the broadphase is walked. The two box corners widen the ray for a swept shape.
void PhysicsScene::WalkRay(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk, bool triggers,
                           LayerMask mask, const btVector3& aabbMin, const btVector3& aabbMax) {
  if (triggers) return broadphase_->rayTest(from, to, walk, aabbMin, aabbMax);
  solids_.RayTest(from, to, walk, mask.value, aabbMin, aabbMax);
}

// Finds the nearest hit. `hit` may be null for a plain yes or no, and is left untouched on a miss.
bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
  const Vector3 dir = direction.normalized();
  // Written as !(x > 0) so that a NaN distance is rejected along with zero and negative ones.
  if (dir == Vector3::zero() || !(maxDistance > 0.f)) return false;
  // Added, removed or changed objects are applied either way; moved transforms are picked up only
  // with autoSyncTransforms on.
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  // Has to follow the sync, because moving a body with triggers marks the boxes stale again.
  UpdateAabbsIfStale();
  const btVector3 from = ToBt(origin), d = ToBt(dir);
  // From here on `length` replaces maxDistance: the ray's end point and the hit fractions are both
  // measured by it.
  const float length = RayLength(*broadphase_, from, maxDistance);
  RayCollector collector({mask.value, QueryHitsTriggers(triggers)}, false, nullptr);
  collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest |
                      (queriesHitBackfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces));
  RayWalk walk(from, d, length, collector, true);
  WalkRay(from, from + d * length, walk, QueryHitsTriggers(triggers), mask);
  if (!collector.best.collider) return false;
  if (hit) FillHit(*hit, collector.best, from, d, length);
  return true;
}

int PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  // Cleared before the input checks, so a rejected query does not leave old results behind.
  out.clear();
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance > 0.f)) return 0;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();
  const btVector3 from = ToBt(origin), d = ToBt(dir);
  const float length = RayLength(*broadphase_, from, maxDistance);
  // Member scratch buffer, kept between calls to reuse its memory, so it has to be emptied first.
  rayHits_.clear();
  RayCollector collector({mask.value, QueryHitsTriggers(triggers)}, true, &rayHits_);
  collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest |
                      (queriesHitBackfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces));
  RayWalk walk(from, d, length, collector, false);
  WalkRay(from, from + d * length, walk, QueryHitsTriggers(triggers), mask);
  // Nearest first. Colliders hit at the same fraction go by Sequence, so their order does not
  // depend on how the trees were walked.
  std::sort(rayHits_.begin(), rayHits_.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->collider->Sequence() < b.collider->collider->Sequence();
  });
  for (std::size_t i = 0; i < rayHits_.size(); ++i) {
    const RayHitRecord& r = rayHits_[i];
    // One hit per collider, its nearest (a ray along a seam meets two triangles of one mesh).
    bool seen = false;
    // The list is sorted, so a collider's first record is its nearest. Fractions 0.2 and 0.3 on
    // one mesh and 0.5 on a box give two results, 0.2 and 0.5.
    for (std::size_t k = 0; k < i && !seen; ++k) seen = rayHits_[k].collider == r.collider;
    if (seen) continue;
    RaycastHit hit;
    FillHit(hit, r, from, d, length);
    out.push_back(hit);
  }
  return static_cast<int>(out.size());
}

namespace {

// Keeps the nearest hit of a sweep. The returned fraction tells Bullet how far hits still matter.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(QueryFilter filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int triangle = -1;
    ColliderState* s = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo, triangle);
    // Returning the unchanged fraction drops this hit without shortening the sweep, so things
    // behind it can still be found.
    if (!filter_.Collider(s) || r.m_hitFraction <= 0.f) return m_closestHitFraction;  // overlapping at the start
    // The first hit is accepted whatever its fraction; later ones must be strictly nearer, so on a
    // tie the earlier one stays.
    if (collider && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    collider = s;
    object = r.m_hitCollisionObject;
    point = r.m_hitPointLocal;
    // Some shapes report the normal in the object's own space; it is rotated to world space here.
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hitTriangle = triangle;
    return r.m_hitFraction;
  }

  ColliderState* collider = nullptr;
  const btCollisionObject* object = nullptr;
  btVector3 point{0, 0, 0}, normal{0, 1, 0};
  int hitTriangle = -1;

 private:
  QueryFilter filter_;
};

// Collects the distinct colliders that touch a probe object.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(QueryFilter filter, const btCollisionObject* probe, std::vector<ColliderState*>& out)
      : filter_(filter), probe_(probe), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter_.Object(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports pairs that are near but apart, with a positive distance. Exact contact,
    // at 0, counts as overlap.
    if (cp.getDistance() > 0.f) return 0.f;
    // Bullet may pass the probe on either side.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe_ ? w1 : w0;
    // A collider's shape can carry its ColliderState. Without one, the object's info names the
    // collider, which RebuildBody fills in only for a body with a single uncompounded shape.
    auto* s = static_cast<ColliderState*>(other->getCollisionShape()->getUserPointer());
    if (!s) {
      const auto* info = static_cast<const PhysicsObject*>(other->getCollisionObject()->getUserPointer());
      s = info ? info->collider : nullptr;
    }
    // One body can hold colliders on several layers, so passing the object filter is not enough.
    // The search in out_ is needed because one collider can yield several contact points.
    if (filter_.Collider(s) && std::find(out_.begin(), out_.end(), s) == out_.end()) out_.push_back(s);
    return 0.f;
  }

 private:
  QueryFilter filter_;
  const btCollisionObject* probe_;
  std::vector<ColliderState*>& out_;
};

}  // namespace

// Bullet's sweep decides which collider is hit; where that part is a primitive, an exact cast then
// refines distance, point and normal. `hit` is written only on success.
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
  SweepWalk walk(sphere, from, d, length, dynamics_->getDispatchInfo().m_allowedCcdPenetration, collector);
  // The box is widened by the radius, so the walk also visits objects the centre line misses but
  // the sphere touches.
  WalkRay(from, from + d * length, walk, QueryHitsTriggers(triggers), mask, btVector3(-radius, -radius, -radius),
          btVector3(radius, radius, radius));
  if (!collector.collider) return false;
  hit.distance = collector.m_closestHitFraction * length;
  hit.point = FromBt(collector.point);
  // A zero normal cannot be normalised, so up stands in for it.
  hit.normal = FromBt(collector.normal.length2() > 0 ? collector.normal.normalized() : btVector3(0, 1, 0));
  btTransform pose;
  PrimitiveCastHit exact;
  // If the part is no primitive, or the exact cast misses, the values from the sweep above stay.
  if (const btCollisionShape* shape = PrimitivePart(*collector.object, *collector.collider, pose);
      shape && PrimitiveCast(*shape, pose, from, d, radius, std::numeric_limits<double>::infinity(), exact)) {
    hit.distance = static_cast<float>(exact.distance);
    hit.point = FromBt(exact.point);
    hit.normal = FromBt(exact.normal);
  }
  hit.collider = collector.collider->collider;
  // Null for a collider that belongs to no body.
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
  // A temporary object that is not added to the world; contactTest needs just its shape and pose.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  // Scratch buffer, and also the list OverlapCollector searches for duplicates, so leftovers would
  // hide colliders from this query.
  overlapHits_.clear();
  OverlapCollector collector({mask.value, QueryHitsTriggers(triggers)}, &probe, overlapHits_);
  dynamics_->contactTest(&probe, collector);
  for (ColliderState* s : overlapHits_) out.push_back(s->collider);
  return static_cast<int>(out.size());
}

}  // namespace engine::detail
