#pragma once
// Base of everything that draws a mesh with materials. sharedMaterial() is the asset many renderers share;
// material() gives this renderer its own copy (made on first call, kept after), so changes to it touch this
// renderer only. A property block overrides named values for this renderer without copying the material.
// Instantiate copies the material references; a copy makes its own instance on its first material() call.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  Renderer() = default;
  Renderer(const Renderer& other);
  ~Renderer() override = default;

  [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  [[nodiscard]] const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of its first material (null when it has none).
  [[nodiscard]] Material* material();
  [[nodiscard]] bool hasInstancedMaterial() const { return instanced_; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  [[nodiscard]] const MaterialPropertyBlock& propertyBlock() const { return block_; }
  [[nodiscard]] MaterialPropertyBlock& propertyBlock() { return block_; }

  // World-space box around what this renderer draws.
  [[nodiscard]] virtual Bounds bounds() const = 0;
  [[nodiscard]] bool isVisible() const { return visible_; }
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class GlRenderer;
  std::vector<std::shared_ptr<Material>> materials_;
  MaterialPropertyBlock block_;
  bool instanced_ = false;
  bool visible_ = false;
};

}  // namespace engine
