/*
 * Answers ray tests on triangle meshes from a sorted list of triangles instead of the collision
 * tree. Build orders the triangles along the mesh's longest axis; ClosestMeshRayHit cuts that list
 * to the stretch the ray covers and tests what remains. RayTestIndexedMesh links this to Bullet's
 * result callback and hands the test back whenever the answer is undecided. RefineMeshHit is a
 * separate step that recomputes a known hit in double precision.
 */
#include "engine/physics/MeshRayQuery.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/MeshShapeCache.h"
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

namespace {

// Past this many triangles in the ray's reach the tree walk is the better search.
constexpr std::ptrdiff_t kMostTriangles = 48;

// The fraction runs from 0 at the segment's start to 1 at its end.
struct TriangleHit {
  btScalar fraction;
  btVector3 normal;  // local frame
  bool clear;        // inside the triangle by more than the tree test's edge tolerance
};

// Bullet's ray-triangle test, operation for operation, so the fraction and normal come out bit for bit the same.
bool HitTriangle(const btVector3* tri, const btVector3& from, const btVector3& to, unsigned flags, btScalar limit,
                 TriangleHit& out) {
  const btVector3& vert0 = tri[0];
  const btVector3& vert1 = tri[1];
  const btVector3& vert2 = tri[2];
  const btVector3 v10 = vert1 - vert0;
  const btVector3 v20 = vert2 - vert0;
  btVector3 triangleNormal = v10.cross(v20);
  const btScalar dist = vert0.dot(triangleNormal);
  btScalar distA = triangleNormal.dot(from);
  distA -= dist;
  btScalar distB = triangleNormal.dot(to);
  distB -= dist;
  // distA and distB are plane distances scaled by the length of the raw normal, which cancels in
  // the ratio below: 3 and -1 give 3 / 4 = 0.75. A segment that stays on one side, or only touches
  // the plane with an end, does not hit.
  if (distA * distB >= btScalar(0.0)) return false;
  if ((flags & btTriangleRaycastCallback::kF_FilterBackfaces) != 0 && distA <= btScalar(0.0)) return false;
  const btScalar projLength = distA - distB;
  const btScalar distance = distA / projLength;
  // The negated comparison also rejects a NaN fraction, as do the side tests below.
  if (!(distance < limit)) return false;
  btScalar edgeTolerance = triangleNormal.length2();
  // The tolerance is negative, so points slightly outside an edge still count. Each side value
  // divided by the squared normal length is a barycentric weight, so the bound is a weight of
  // -0.0001. The normal must stay unnormalized until these tests are done.
  edgeTolerance *= btScalar(-0.0001);
  btVector3 point;
  point.setInterpolate3(from, to, distance);
  const btVector3 v0p = vert0 - point;
  const btVector3 v1p = vert1 - point;
  const btScalar side0 = v0p.cross(v1p).dot(triangleNormal);
  if (!(side0 >= edgeTolerance)) return false;
  const btVector3 v2p = vert2 - point;
  const btScalar side1 = v1p.cross(v2p).dot(triangleNormal);
  if (!(side1 >= edgeTolerance)) return false;
  const btScalar side2 = v2p.cross(v0p).dot(triangleNormal);
  if (!(side2 >= edgeTolerance)) return false;
  triangleNormal.normalize();
  const bool flip = (flags & btTriangleRaycastCallback::kF_KeepUnflippedNormal) == 0 && distA <= btScalar(0.0);
  out.fraction = distance;
  out.normal = flip ? -triangleNormal : triangleNormal;
  // Negating the tolerance makes it positive: each weight must exceed +0.0001, which leaves out
  // hits that a neighbouring triangle might also claim.
  out.clear = side0 > -edgeTolerance && side1 > -edgeTolerance && side2 > -edgeTolerance;
  return true;
}

}  // namespace

// Replaces the earlier contents. A mesh without triangles leaves both lists empty, which
// ClosestMeshRayHit answers with Undecided.
void MeshRayIndex::Build(const MeshShapeCache& mesh) {
  entries.clear();
  starts.clear();
  const std::size_t count = mesh.triangles.size() / 3;
  if (count == 0) return;
  Vector3 lo = mesh.vertices.front(), hi = lo;
  for (const Vector3& v : mesh.vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  const Vector3 size = hi - lo;
  // A mesh of size (5, 1, 200) is sorted along z; equal sizes favour x, then y.
  axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  entries.resize(count);
  longest = 0.f;
  for (std::size_t t = 0; t < count; ++t) {
    Entry& e = entries[t];
    for (int k = 0; k < 3; ++k) {
      const Vector3& v = mesh.vertices[static_cast<std::size_t>(mesh.triangles[t * 3 + static_cast<std::size_t>(k)])];
      e.vertex[k] = btVector3(v.x, v.y, v.z);
    }
    e.low = e.vertex[0];
    e.high = e.vertex[0];
    for (int k = 1; k < 3; ++k) {
      e.low.setMin(e.vertex[k]);
      e.high.setMax(e.vertex[k]);
    }
    // A hit the ray test accepts has barycentric weights above -1e-4, so it lies within 2e-4 of the triangle's
    // extent outside its bounds (on each axis); widen well past that and past the rounding of the coordinates.
    for (int k = 0; k < 3; ++k) {
      const float extent = e.high[k] - e.low[k];
      // For a triangle spanning 0 to 10 on an axis, the pad is 0.01 + 0.00011 = 0.01011 on each
      // side.
      const float pad = 1e-3f * extent + 1e-5f * (1.f + std::max(std::fabs(e.low[k]), std::fabs(e.high[k])));
      e.low[k] -= pad;
      e.high[k] += pad;
    }
    e.triangle = static_cast<int>(t);
    // Measured after widening, because the search compares against the widened bounds.
    longest = std::max(longest, e.high[axis] - e.low[axis]);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [this](const Entry& a, const Entry& b) { return a.low[axis] < b.low[axis]; });
  // Entry i and start i must describe the same triangle, so this list is filled only after the
  // sort.
  starts.reserve(count);
  for (const Entry& e : entries) starts.push_back(e.low[axis]);
}

// Moves the segment into the mesh's unscaled frame, where fractions along it are the same as in
// the world, then keeps the closest accepted triangle. The hit is written only when the answer is
// Hit.
MeshRayAnswer ClosestMeshRayHit(const MeshShapeCache& mesh, const btTransform& pose, const btVector3& scale,
                                const btVector3& from, const btVector3& to, btScalar limit, unsigned flags,
                                MeshRayHit& hit) {
  const MeshRayIndex& index = mesh.rayIndex;
  if (index.entries.empty()) return MeshRayAnswer::Undecided;
  // The ray in the mesh's own frame, worked out as Bullet's ray test of a scaled mesh does.
  const btTransform worldToMesh = pose.inverse();
  const btVector3 fromLocal = worldToMesh * from;
  const btVector3 toLocal = worldToMesh * to;
  const btVector3 a = fromLocal / scale;
  const btVector3 b = toLocal / scale;
  const int axis = index.axis;
  // The ray's bounds, past the rounding of the points along it.
  btVector3 lo = a, hi = a;
  lo.setMin(b);
  hi.setMax(b);
  for (int k = 0; k < 3; ++k) {
    const float pad = 1e-5f * (1.f + std::max(std::fabs(lo[k]), std::fabs(hi[k])));
    lo[k] -= pad;
    hi[k] += pad;
  }
  // A zero scale on the search axis divides to infinity or NaN, which the binary searches cannot
  // use.
  if (!std::isfinite(lo[axis]) || !std::isfinite(hi[axis])) return MeshRayAnswer::Undecided;
  // An entry that reaches the ray's low end cannot start more than the longest extent before it.
  // With a longest extent of 5 and a ray covering 100 to 110, only starts from 95 to 110 are
  // candidates.
  const auto first = std::lower_bound(index.starts.begin(), index.starts.end(), lo[axis] - index.longest);
  const auto last = std::upper_bound(first, index.starts.end(), hi[axis]);
  if (last - first > kMostTriangles) return MeshRayAnswer::Undecided;

  TriangleHit best{limit, {0, 0, 0}, false};
  int bestTriangle = -1;
  bool tie = false;
  for (auto it = first; it != last; ++it) {
    const MeshRayIndex::Entry& e = index.entries[static_cast<std::size_t>(it - index.starts.begin())];
    // The search allows for the longest entry, so shorter ones may still end before the ray; the
    // other two axes are checked only here.
    if (e.high[axis] < lo[axis] || e.low[0] > hi[0] || e.high[0] < lo[0] || e.low[1] > hi[1] || e.high[1] < lo[1] ||
        e.low[2] > hi[2] || e.high[2] < lo[2]) {
      continue;
    }
    TriangleHit h;
    // Equal fractions tie: the tree's walk order would pick between them.
    const btScalar below = bestTriangle < 0 ? limit : std::nextafter(best.fraction, limit + 1.f);
    // The limit is one float step above the best fraction, so an equal hit passes the strict
    // comparison and is seen as a tie.
    if (!HitTriangle(e.vertex, a, b, flags, below, h)) continue;
    if (bestTriangle >= 0 && h.fraction == best.fraction) {
      tie = true;
      continue;
    }
    // A strictly closer hit clears an earlier tie: fractions 0.5, 0.5 and 0.3 end as a plain hit
    // at 0.3.
    best = h;
    bestTriangle = e.triangle;
    tie = false;
  }
  if (bestTriangle < 0) return MeshRayAnswer::Miss;
  if (tie || !best.clear) return MeshRayAnswer::Undecided;
  hit.fraction = best.fraction;
  hit.triangle = bestTriangle;
  hit.normal = pose.getBasis() * best.normal;
  return MeshRayAnswer::Hit;
}

// Intersects the ray with the triangle's plane again, without checking anew that the point lies
// inside the triangle. t counts in lengths of dir, so it is a distance when dir has unit length.
void RefineMeshHit(const ColliderState& s, int triangle, const btVector3& from, const btVector3& dir, double& t,
                   btVector3& normal) {
  const MeshShapeCache* mesh = s.build.mesh;
  // With six indices, triangle 1 passes (5 < 6) and triangle 2 does not (8).
  if (!mesh || !s.object || triangle < 0 || static_cast<std::size_t>(triangle) * 3 + 2 >= mesh->triangles.size()) return;
  const btTransform& world = s.object->getWorldTransform();
  double v[3][3];
  for (int k = 0; k < 3; ++k) {
    // The cached vertices are unscaled, so the collider's scale goes on first. The transform is
    // written out by hand because a btVector3 of floats would round the result.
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
  // Gives up on a triangle without area, or a ray almost parallel to its plane, where the division
  // would blow up.
  if (len <= 0.0 || std::fabs(denom) < 1e-12 * len) return;
  t = (n[0] * (v[0][0] - from.x()) + n[1] * (v[0][1] - from.y()) + n[2] * (v[0][2] - from.z())) / denom;
  const double sign = denom > 0.0 ? -1.0 : 1.0;  // face the ray
  normal = btVector3(static_cast<float>(sign * n[0] / len), static_cast<float>(sign * n[1] / len),
                     static_cast<float>(sign * n[2] / len));
}

bool RayTestIndexedMesh(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                        const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) {
  // This check makes the cast to the scaled mesh type below valid. A non-null user pointer on such
  // a shape must point to a ColliderState.
  if (shape.getShapeType() != SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
  const auto* s = static_cast<const ColliderState*>(shape.getUserPointer());
  const auto& scaled = static_cast<const btScaledBvhTriangleMeshShape&>(shape);
  // The index holds only for the tree it was built with, so a shape over another tree goes back to
  // Bullet.
  if (!s || !s->build.mesh || scaled.getChildShape() != s->build.mesh->tree.get()) return false;
  MeshRayHit hit;
  // Starting from the callback's closest fraction means only a nearer hit is reported.
  const MeshRayAnswer answer = ClosestMeshRayHit(*s->build.mesh, pose, scaled.getLocalScaling(), from, to,
                                                 result.m_closestHitFraction, result.m_flags, hit);
  if (answer == MeshRayAnswer::Undecided) return false;
  if (answer == MeshRayAnswer::Hit) {
    // The part is 0 because the cache puts a single indexed mesh in its array; the true below
    // marks the normal as already in the world frame.
    btCollisionWorld::LocalShapeInfo info{0, hit.triangle};
    btCollisionWorld::LocalRayResult r(&object, &info, hit.normal, hit.fraction);
    result.addSingleResult(r, true);
  }
  // A certain miss also returns true, as there is nothing left for Bullet to test.
  return true;
}

}  // namespace engine::detail
