#pragma once
// A collider from a PhysicsMesh: its convex hull (`convex`, for bodies) or the triangles themselves (static or
// kinematic only; a dynamic body treats a non-convex mesh as its hull and says so in the log). Triangle meshes
// carry internal-edge information, so a wheel rolling over a seam between two triangles does not bump on it.

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMesh.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider& other) = default;

  [[nodiscard]] const std::shared_ptr<PhysicsMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<PhysicsMesh> mesh);
  [[nodiscard]] bool convex() const { return convex_; }
  void SetConvex(bool convex);

  [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const override;
  void BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const override;
  [[nodiscard]] std::uint32_t SourceVersion() const override { return mesh_ ? mesh_->version() : 0; }

 private:
  std::shared_ptr<PhysicsMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
