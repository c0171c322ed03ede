#pragma once
// Internal: the closest ray hit on a triangle mesh without walking its collision tree, for meshes laid out along
// one axis (a track's surface). It answers exactly as Bullet's own ray test of the mesh would (same triangle,
// same float fraction, same normal), and says so only when that is certain: hits near a triangle's edge, exact
// ties between triangles and rays that would have to test many triangles are left to Bullet.

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace engine::detail {

struct MeshShapeCache;

// The mesh's triangles ordered by where they start along the mesh's longest axis.
struct MeshRayIndex {
  struct Entry {
    btVector3 vertex[3];
    btVector3 low, high;  // bounds, widened past any hit Bullet's edge tolerance accepts and past rounding
    int triangle = 0;
  };
  int axis = 2;
  float longest = 0.f;  // the largest extent of one entry's bounds along the axis
  std::vector<float> starts;  // entries[i].low[axis], for the search
  std::vector<Entry> entries;

  void Build(const MeshShapeCache& mesh);
};

enum class MeshRayAnswer { Miss, Hit, Undecided };

struct MeshRayHit {
  btScalar fraction = 1.f;
  int triangle = -1;
  btVector3 normal{0, 0, 0};  // world frame, unit length, facing the ray unless the flags keep it unflipped
};

// The closest hit below `limit` of the segment `from`-`to` (world frame) on the mesh placed at `pose` with
// `scale`, as a btScaledBvhTriangleMeshShape over the mesh's tree reports it to a ray test with `flags`.
MeshRayAnswer ClosestMeshRayHit(const MeshShapeCache& mesh, const btTransform& pose, const btVector3& scale,
                                const btVector3& from, const btVector3& to, btScalar limit, unsigned flags,
                                MeshRayHit& hit);

// Bullet's ray test of a triangle-mesh collider's shape, answered from its mesh's index when that is certain of
// the answer: reports the hit to `result` as the test would and returns true; false when Bullet's test must run.
bool RayTestIndexedMesh(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                        const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);

struct ColliderState;

// Redoes a hit on triangle `triangle` of the collider's mesh in double precision: Bullet's float fraction is exact
// only to the rounding of the whole ray's length. Leaves t and normal as they are for a triangle it cannot use.
void RefineMeshHit(const ColliderState& s, int triangle, const btVector3& from, const btVector3& dir, double& t,
                   btVector3& normal);

}  // namespace engine::detail
