/*
 * Keeps a triangle list together with a collision structure that is built lazily. Replacing the
 * vertices or the triangles, or assigning another mesh, goes through Changed, which raises the
 * version and drops the built structure, and TriangleShape builds a new one when next asked.
 * Validate stands apart: neither the setters nor TriangleShape call it.
 */
#include "engine/physics/PhysicsMesh.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/physics/MeshShapeCache.h"

namespace engine {

PhysicsMesh::PhysicsMesh() = default;
PhysicsMesh::PhysicsMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {}
PhysicsMesh::~PhysicsMesh() = default;
// A copy takes over the version and shares the built structure, because its geometry is the same.
PhysicsMesh::PhysicsMesh(const PhysicsMesh& other) = default;
PhysicsMesh& PhysicsMesh::operator=(const PhysicsMesh& other) {
  if (this != &other) {
    name_ = other.name_;
    vertices_ = other.vertices_;
    triangles_ = other.triangles_;
    // Counts as an edit of this mesh and does not take the other's version: with both at 1,
    // copying it would leave 1 and hide the change, while this gives 2.
    Changed();
  }
  return *this;
}

void PhysicsMesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  Changed();
}

void PhysicsMesh::SetTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  Changed();
}

void PhysicsMesh::Changed() {
  ++version_;
  // Drops just this mesh's reference; whoever still holds the old structure keeps it alive.
  cache_.reset();
}

Bounds PhysicsMesh::bounds() const {
  if (vertices_.empty()) return {};
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

std::string PhysicsMesh::Validate() const {
  if (triangles_.empty()) return "it has no triangles";
  if (triangles_.size() % 3 != 0) return fmt::format("its {} indices are not a multiple of three", triangles_.size());
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    const int index = triangles_[i];
    if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
      return fmt::format("index {} at {} is outside its {} vertices", index, i, vertices_.size());
  }
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vector3& v = vertices_[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      return fmt::format("vertex {} is not a finite number", i);
  }
  return {};
}

std::shared_ptr<const detail::MeshShapeCache> PhysicsMesh::TriangleShape() const {
  if (!cache_) cache_ = detail::MeshShapeCache::Build(vertices_, triangles_);
  return cache_;
}

}  // namespace engine
