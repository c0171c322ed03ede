#pragma once
// A triangle list for mesh colliders: vertices and three indices per triangle. Shared by shared_ptr between
// colliders; the collision structures built from it are cached and shared too, so copies of a level segment do
// not rebuild the tree of a large terrain mesh. Editing the mesh bumps version(); colliders rebuild on the next
// physics sync.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"

namespace engine {

namespace detail {
struct MeshShapeCache;
}

class PhysicsMesh {
 public:
  PhysicsMesh();
  PhysicsMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  ~PhysicsMesh();
  PhysicsMesh(const PhysicsMesh& other);
  PhysicsMesh& operator=(const PhysicsMesh& other);

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }
  void SetVertices(std::vector<Vector3> vertices);
  void SetTriangles(std::vector<int> triangles);
  [[nodiscard]] int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  [[nodiscard]] Bounds bounds() const;
  [[nodiscard]] std::uint32_t version() const { return version_; }

  // Empty string when the mesh can be used; else why not (index out of range, count not a multiple of three,
  // non-finite vertex, no triangles).
  [[nodiscard]] std::string Validate() const;

  // The shared collision tree for this version of the mesh (built on first use). Internal to the physics module.
  [[nodiscard]] std::shared_ptr<const detail::MeshShapeCache> TriangleShape() const;

 private:
  void Changed();

  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::uint32_t version_ = 1;
  mutable std::shared_ptr<const detail::MeshShapeCache> cache_;
};

}  // namespace engine
