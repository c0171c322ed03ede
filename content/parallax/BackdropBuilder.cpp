/*
 * Turns a backdrop drawing into an inactive tree of objects: a root with the ParallaxEffect, one
 * object per layer, and five tiles under each layer. A layer's meshes are built once and shared by
 * its tiles, and one material serves the whole backdrop. Lengths inside the tree are multiplied by
 * `unit` to cancel the scale the effect applies, so a new measure added here needs the same
 * factor.
 */
#include "content/parallax/BackdropBuilder.h"

#include <array>
#include <memory>

#include "content/parallax/BackdropLayerSpec.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/camera/CameraConfigSO.h"
#include "game/parallax/ParallaxEffect.h"

namespace crag {
namespace {

constexpr float kBottom = -90.f;
constexpr std::array<float, 5> kTileSlots{0.f, 1.f, -1.f, 2.f, -2.f};  // slot 1 gives the layer its length

std::shared_ptr<engine::Material> BackdropMaterial() {
  // The drawing carries its own distance haze; fog would wash far layers into the sky.
  auto material = engine::Material::Unlit(engine::Color::white(), "Backdrop");
  // The material is shared by every layer, so this setting reaches the whole backdrop.
  material->fog = false;
  return material;
}

std::shared_ptr<engine::Mesh> SilhouetteMesh(const BackdropSilhouette& part, float unit) {
  engine::TerrainStripDesc desc;
  desc.profile.reserve(part.profile.size());
  // A profile point's x runs along the track and its y is the height; both are scaled.
  for (const engine::Vector2& p : part.profile) desc.profile.push_back({p.x * unit, p.y * unit});
  desc.frontX = part.depthOffset * unit;
  desc.depth = part.depth * unit;
  desc.lipHeight = part.lipHeight * unit;
  desc.bottomY = kBottom * unit;
  desc.lipColor = engine::Color32(part.lipColor);
  desc.bodyColor = engine::Color32(part.bodyColor);
  return engine::MeshBuilder::TerrainStrip(desc);
}

std::shared_ptr<engine::Mesh> PanelsMesh(const BackdropLayerSpec& layer, float unit) {
  // Null tells BuildLayer to skip the panel objects altogether.
  if (layer.panels.empty()) return nullptr;
  auto mesh = std::make_shared<engine::Mesh>(layer.name + " panels");
  const engine::Color32 color(layer.panelColor);
  for (const BackdropPanel& panel : layer.panels) {
    const auto box = engine::MeshBuilder::Box(panel.size * unit, color);
    // The boxes are merged into a single mesh, so a tile needs one renderer however many windows
    // the layer has.
    mesh->Append(*box, panel.centre * unit);
  }
  mesh->MarkChanged();
  return mesh;
}

void AddRenderer(engine::GameObject* go, std::shared_ptr<engine::Mesh> mesh,
                 const std::shared_ptr<engine::Material>& material) {
  // The mesh pointer is taken by value and moved on; callers pass a copy, so the same mesh can go
  // to the next tile.
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(material);
}

engine::Transform* BuildLayer(const BackdropLayerSpec& layer, engine::Transform* backdrop, float unit, float rootX,
                              const std::shared_ptr<engine::Material>& material) {
  // The effect owns the layer root's local position (its lag), so the layer's depth goes on the tiles.
  engine::GameObject* root = engine::GameObject::Create(layer.name, backdrop);
  // Relative to the backdrop's root: with worldX = -40 and rootX = -22 the offset is -18, and the
  // root adds the -22 back once the scale has cancelled `unit`.
  const float depth = (layer.worldX - rootX) * unit;

  std::vector<std::shared_ptr<engine::Mesh>> meshes;
  for (const BackdropSilhouette& part : layer.silhouettes) {
    if (auto mesh = SilhouetteMesh(part, unit)) meshes.push_back(std::move(mesh));
  }
  const auto panels = PanelsMesh(layer, unit);

  for (float slot : kTileSlots) {
    engine::GameObject* tile = engine::GameObject::Create("Tile", root->transform());
    // With a length of 60 and a unit of 1 the tiles stand at z = 0, 60, -60, 120 and -120. The
    // order matters, because the second tile gives the effect the length.
    tile->transform()->SetLocalPosition({depth, 0.f, slot * layer.length * unit});
    for (const auto& mesh : meshes) AddRenderer(engine::GameObject::Create("Silhouette", tile->transform()), mesh, material);
    if (panels) AddRenderer(engine::GameObject::Create("Panels", tile->transform()), panels, material);
  }
  return root->transform();
}

}  // namespace

engine::GameObject* BuildBackdrop(const BackdropStageSpec& spec, engine::Transform* parent, CameraConfigSO* camera,
                                  engine::Transform* zTarget, const BackdropPlacement& placement) {
  const float fov = camera ? camera->data.Fov() : ParallaxEffect::FovReference;
  // With a reference of 18 and a field of view of 36, unit is 0.5 and the effect's scale of 2
  // restores the drawn size. A missing camera gives 1, and so does a field of view of zero or
  // less, which avoids the division.
  const float unit = fov > 0.f ? ParallaxEffect::FovReference / fov : 1.f;

  engine::GameObject* backdrop = engine::GameObject::Create(spec.name, parent);
  backdrop->SetActive(false);
  // Not multiplied by `unit`, because the root's own scale does not move the root itself.
  backdrop->transform()->SetPosition({placement.rootX, 0.f, 0.f});
  auto* effect = backdrop->AddComponent<ParallaxEffect>();
  effect->zTarget = zTarget;
  effect->configSo = camera;
  effect->_yOffset = placement.yOffset;

  const auto material = BackdropMaterial();
  for (const BackdropLayerSpec& layer : spec.layers) {
    // Layers keep the order of the drawing, which decides how far each one lags.
    effect->Layers.emplace_back(BuildLayer(layer, backdrop->transform(), unit, placement.rootX, material));
  }
  return backdrop;
}

}  // namespace crag
