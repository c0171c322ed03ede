// PhysicsScene: a fan of rays from one origin (a wheel's ground scan), each answered as a single ray.
//
// A single ray that ignores triggers walks the solids' trees and hands every leaf whose box it meets to its walk.
// The fan walks the trees once for a box round all its rays, keeping the leaves in the order a ray walk meets them,
// then gives each ray the leaves its own box test accepts (the very test of Bullet's ray walk), so each ray's
// walk sees the same objects in the same order as it would alone, and its answer is the same to the bit. (A ray
// that meets a leaf's box meets every box above it, so the tree's inner nodes add nothing to the leaf's test.)

#include <algorithm>
#include <cmath>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/QueryWalks.h"

namespace engine::detail {

using namespace query;

int PhysicsScene::RaycastFan(Vector3 origin, std::span<const Vector3> directions, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers, std::span<RaycastHit> hits) {
  const std::size_t count = std::min(directions.size(), hits.size());
  for (std::size_t i = 0; i < count; ++i) hits[i] = {};
  if (QueryHitsTriggers(triggers) || !std::isfinite(maxDistance)) {
    // The broadphase's walk (or a ray as long as the world): one ray at a time.
    int found = 0;
    for (std::size_t i = 0; i < count; ++i) found += Raycast(origin, directions[i], maxDistance, mask, triggers, &hits[i]) ? 1 : 0;
    return found;
  }
  if (!(maxDistance > 0.f) || count == 0) return 0;
  if (autoSyncTransforms) SyncTransforms(); else Flush();
  UpdateAabbsIfStale();

  const btVector3 from = ToBt(origin);
  const float length = maxDistance;
  btVector3 lo = from, hi = from;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 dir = directions[i].normalized();
    if (dir == Vector3::zero()) continue;
    const btVector3 end = from + ToBt(dir) * length;
    lo.setMin(end);
    hi.setMax(end);
  }
  // Widened well past the rounding of the rays' own box tests, so the box holds every leaf they can accept.
  for (int k = 0; k < 3; ++k) {
    const btScalar pad = 1e-3f + 1e-5f * std::max(std::fabs(lo[k]), std::fabs(hi[k]));
    lo[k] -= pad;
    hi[k] += pad;
  }
  solids_.CollectOverlapping(lo, hi, mask.value, fanLeaves_);

  const unsigned flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest |
                         (queriesHitBackfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces));
  int found = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 dir = directions[i].normalized();
    if (dir == Vector3::zero() || fanLeaves_.empty()) continue;
    const btVector3 d = ToBt(dir);
    RayCollector collector({mask.value, false}, false, nullptr);
    collector.m_flags = flags;
    RayWalk walk(from, d, length, collector, true);
    for (const btDbvtNode* leaf : fanLeaves_) {
      const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
      btScalar tmin = 1.f;
      if (btRayAabb2(from, walk.m_rayDirectionInverse, walk.m_signs, bounds, tmin, 0.f, walk.m_lambda_max)) {
        walk.process(static_cast<const btBroadphaseProxy*>(leaf->data));
      }
    }
    if (!collector.best.collider) continue;
    FillHit(hits[i], collector.best, from, d, length);
    ++found;
  }
  return found;
}

}  // namespace engine::detail
