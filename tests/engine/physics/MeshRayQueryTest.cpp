// The mesh ray index against Bullet's own ray test of the same scaled mesh: whenever the index answers, it gives
// the very same closest triangle, float fraction and normal, over random track profiles, poses, scales, flags and
// rays aimed at triangle faces, shared edges, seams between segments and vertices.

#include <memory>
#include <random>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <gtest/gtest.h>

#include "engine/physics/MeshRayQuery.h"
#include "engine/physics/MeshShapeCache.h"

namespace crag::testing {
namespace {

using engine::Vector3;
using engine::detail::ClosestMeshRayHit;
using engine::detail::MeshRayAnswer;
using engine::detail::MeshRayHit;
using engine::detail::MeshShapeCache;

// The closest hit Bullet's walk reports (each report is closer than the one before).
struct BulletClosest final : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
    fraction = r.m_hitFraction;
    triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    normal = r.m_hitNormalLocal;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
  btScalar fraction = 1.f;
  int triangle = -1;
  btVector3 normal{0, 0, 0};
};

struct Track {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<float> z, y;
  float halfWidth = 4.f;
};

// A height profile in the y-z plane extruded across x, two triangles a segment, as the levels build their ground.
Track MakeTrack(std::mt19937& rng, int segments, bool flatRuns) {
  Track t;
  std::uniform_real_distribution<float> step(0.05f, 2.f), slope(-1.5f, 1.5f), coin(0.f, 1.f);
  float z = -20.f, y = 3.f;
  for (int i = 0; i <= segments; ++i) {
    t.z.push_back(z);
    t.y.push_back(y);
    t.vertices.push_back({-t.halfWidth, y, z});
    t.vertices.push_back({t.halfWidth, y, z});
    const float dz = step(rng);
    z += dz;
    if (!(flatRuns && coin(rng) < 0.4f)) y += slope(rng) * dz;
  }
  for (int i = 0; i < segments; ++i) {
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    t.triangles.insert(t.triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
  return t;
}

// A point on the surface: inside a face, on a seam between segments, on a segment's diagonal or at a vertex.
btVector3 SurfacePoint(std::mt19937& rng, const Track& t) {
  std::uniform_int_distribution<int> segment(0, static_cast<int>(t.z.size()) - 2), kind(0, 4);
  std::uniform_real_distribution<float> u(0.f, 1.f);
  const int i = segment(rng);
  float f = u(rng), x = (u(rng) * 2.f - 1.f) * t.halfWidth;
  switch (kind(rng)) {
    case 1: f = 0.f; break;                                 // the seam with the segment before
    case 2: x = t.halfWidth * (2.f * f - 1.f); break;       // the diagonal from (-w, z0) to (w, z1)
    case 3: f = 0.f, x = u(rng) < 0.5f ? -t.halfWidth : t.halfWidth; break;  // a vertex
    default: break;
  }
  return {x, t.y[static_cast<std::size_t>(i)] + f * (t.y[static_cast<std::size_t>(i) + 1] - t.y[static_cast<std::size_t>(i)]),
          t.z[static_cast<std::size_t>(i)] + f * (t.z[static_cast<std::size_t>(i) + 1] - t.z[static_cast<std::size_t>(i)])};
}

struct Placement {
  btTransform pose;
  btVector3 scale;
};

TEST(MeshRayQueryTest, AnswersAsBulletsRayTestWheneverItAnswers) {
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> u(0.f, 1.f), signed1(-1.f, 1.f);
  const std::vector<Placement> placements = {
      {btTransform::getIdentity(), {1, 1, 1}},
      {btTransform(btQuaternion::getIdentity(), {0.f, -12.5f, 1375.25f}), {1, 1, 1}},
      {btTransform(btQuaternion(btVector3(1, 0, 0), 0.3f), {0.5f, 2.f, -40.f}), {1, 1, 1}},
      {btTransform(btQuaternion(btVector3(0.2f, 1, 0.1f).normalized(), 1.1f), {3.f, 0.f, 9.f}), {1.5f, 0.75f, 2.f}},
      {btTransform::getIdentity(), {-1, 1, 1}},
  };
  const std::vector<unsigned> flagSets = {
      btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces,
      btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest, btTriangleRaycastCallback::kF_KeepUnflippedNormal};
  int answered = 0, hits = 0;
  for (int trackIndex = 0; trackIndex < 6; ++trackIndex) {
    Track track = MakeTrack(rng, 40 + 60 * trackIndex, trackIndex % 2 == 1);
    const std::shared_ptr<const MeshShapeCache> cache = MeshShapeCache::Build(track.vertices, track.triangles);
    ASSERT_NE(cache, nullptr);
    for (const Placement& placement : placements) {
      btScaledBvhTriangleMeshShape shape(cache->tree.get(), placement.scale);
      btCollisionObject object;
      object.setCollisionShape(&shape);
      object.setWorldTransform(placement.pose);
      for (int ray = 0; ray < 1500; ++ray) {
        const btVector3 target = SurfacePoint(rng, track);
        btVector3 toward(signed1(rng) * 0.3f, -1.f, signed1(rng));
        if (u(rng) < 0.15f) toward = -toward;                       // from below: a back face
        if (u(rng) < 0.1f) toward = btVector3(0.f, 0.f, toward.z()); // along the track
        if (u(rng) < 0.1f) toward = btVector3(toward.x(), -1.f, 0.f);  // across it, in a seam's plane
        if (toward.length2() < 1e-6f) continue;
        toward.normalize();
        const float before = 0.05f + 3.f * u(rng);
        const float length = before * (0.5f + u(rng));  // some rays stop short of the surface
        const btVector3 fromLocal = target - toward * before;
        const btVector3 from = placement.pose * (fromLocal * placement.scale);
        const btVector3 to = placement.pose * ((fromLocal + toward * length) * placement.scale);
        const unsigned flags = flagSets[static_cast<std::size_t>(ray) % flagSets.size()];
        const btScalar limit = ray % 7 == 0 ? btScalar(0.3f + 0.7f * u(rng)) : btScalar(1.f);

        BulletClosest bullet;
        bullet.m_flags = flags;
        bullet.m_closestHitFraction = limit;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object, &shape,
                                        placement.pose, bullet);
        MeshRayHit hit;
        const MeshRayAnswer answer =
            ClosestMeshRayHit(*cache, placement.pose, placement.scale, from, to, limit, flags, hit);
        if (answer == MeshRayAnswer::Undecided) continue;
        ++answered;
        SCOPED_TRACE(::testing::Message() << "track " << trackIndex << " ray " << ray);
        if (answer == MeshRayAnswer::Miss) {
          EXPECT_EQ(bullet.triangle, -1);
          continue;
        }
        ++hits;
        EXPECT_EQ(hit.triangle, bullet.triangle);
        EXPECT_EQ(hit.fraction, bullet.fraction);
        EXPECT_EQ(hit.normal.x(), bullet.normal.x());
        EXPECT_EQ(hit.normal.y(), bullet.normal.y());
        EXPECT_EQ(hit.normal.z(), bullet.normal.z());
      }
    }
  }
  // The index has to carry the ordinary rays, hits and misses alike, or it is no use.
  EXPECT_GT(answered, 0);
  EXPECT_GT(hits, 0);
}

// Rays through the middle of a face are the index's to answer: they must not fall back to the tree walk.
TEST(MeshRayQueryTest, ClearHitsAndClearMissesAreAnswered) {
  std::mt19937 rng(7);
  const Track track = MakeTrack(rng, 30, false);
  const std::shared_ptr<const MeshShapeCache> cache = MeshShapeCache::Build(track.vertices, track.triangles);
  ASSERT_NE(cache, nullptr);
  const unsigned flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  struct Case {
    float x, f;      // across the track, along segment 10
    float above;     // start height over the surface
    float length;
    MeshRayAnswer expected;
  };
  const std::vector<Case> cases = {
      {-2.f, 0.3f, 1.f, 2.f, MeshRayAnswer::Hit},   // first triangle of the segment
      {2.f, 0.7f, 1.f, 2.f, MeshRayAnswer::Hit},    // second triangle
      {0.5f, 0.5f, 1.f, 0.5f, MeshRayAnswer::Miss}, // stops short
      {0.5f, 0.5f, -1.f, 2.f, MeshRayAnswer::Miss}, // starts below: a back face, filtered
  };
  for (const Case& c : cases) {
    const float y = track.y[10] + c.f * (track.y[11] - track.y[10]);
    const float z = track.z[10] + c.f * (track.z[11] - track.z[10]);
    const btVector3 from(c.x, y + c.above, z);
    const btVector3 to = from + btVector3(0.f, c.above > 0.f ? -c.length : c.length, 0.f);
    MeshRayHit hit;
    EXPECT_EQ(ClosestMeshRayHit(*cache, btTransform::getIdentity(), {1, 1, 1}, from, to, 1.f, flags, hit), c.expected)
        << "x " << c.x << " f " << c.f;
  }
}

}  // namespace
}  // namespace crag::testing
