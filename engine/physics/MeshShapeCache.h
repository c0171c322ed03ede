#pragma once
// Internal: the collision tree of one version of a PhysicsMesh, shared by all its triangle-mesh colliders.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "engine/math/Vector3.h"
#include "engine/physics/MeshRayQuery.h"

namespace engine::detail {

struct MeshShapeCache {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
  std::unique_ptr<btTriangleInfoMap> edges;
  MeshRayIndex rayIndex;

  // Null when the mesh cannot be used.
  [[nodiscard]] static std::shared_ptr<const MeshShapeCache> Build(const std::vector<Vector3>& vertices,
                                                                   const std::vector<int>& triangles);
};

}  // namespace engine::detail
