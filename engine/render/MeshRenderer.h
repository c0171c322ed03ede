#pragma once
// Draws the MeshFilter's mesh on the same object with its materials (the first material for the whole mesh).

#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer final : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  MeshRenderer(const MeshRenderer& other) = default;

  [[nodiscard]] Bounds bounds() const override;
  [[nodiscard]] MeshFilter* meshFilter() const;
};

}  // namespace engine
