/*
 * Copies a mesh's vertices and indices and builds from them Bullet's triangle tree, its
 * internal-edge data and the ray index. The order matters, since each stage reads or points into
 * the ones before.
 */
#include "engine/physics/MeshShapeCache.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace engine::detail {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices are handed to the collision tree as float triples");

std::shared_ptr<const MeshShapeCache> MeshShapeCache::Build(const std::vector<Vector3>& vertices,
                                                            const std::vector<int>& triangles) {
  auto cache = std::make_shared<MeshShapeCache>();
  cache->vertices = vertices;
  cache->triangles = triangles;
  // The part holds raw pointers into the cache's own copies, so those vectors must not be resized
  // while the tree lives.
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(cache->triangles.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(cache->triangles.data());
  part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
  part.m_numVertices = static_cast<int>(cache->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(cache->vertices.data());
  part.m_vertexStride = static_cast<int>(sizeof(Vector3));
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  cache->arrays = std::make_unique<btTriangleIndexVertexArray>();
  cache->arrays->addIndexedMesh(part, PHY_INTEGER);
  cache->tree = std::make_unique<btBvhTriangleMeshShape>(cache->arrays.get(), true, true);
  cache->edges = std::make_unique<btTriangleInfoMap>();
  // The tree keeps a pointer to this map, which is why the cache owns both.
  btGenerateInternalEdgeInfo(cache->tree.get(), cache->edges.get());
  cache->rayIndex.Build(*cache);
  return cache;
}

}  // namespace engine::detail
