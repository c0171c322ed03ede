/*
 * Places a vehicle model in the showroom when it is enabled. Register reads the model's place
 * among the cards, moves it under the showroom's vehicle parent, fills garageCarVO and asks the
 * showroom for a position; SelectVehicleByClick later uses the index stored there. Without a
 * showroom nothing is registered, and the next enabling tries again.
 */
#include "menus/garage/OnModelCarScript.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/GarageObjectHelper.h"

namespace crag {

void OnModelCarScript::SetName(const std::string& name) {
  if (text) text->SetText(name);
}

engine::GameObject* OnModelCarScript::GetBoosterRewardOnUI() const { return boosterRewardOnUIObject.get(); }

void OnModelCarScript::SelectVehicleByClick() {
  if (CragScreenController* screens = CragScreenController::Instance(); screens && garageCarVO) {
    screens->currentPlayer = garageCarVO->index;
  }
}

void OnModelCarScript::OnEnable() { Register(); }

void OnModelCarScript::Register() {
  GarageObjectHelper* showroom = GarageObjectHelper::Instance();
  if (!showroom) return;
  if (canvas && !canvas->worldCamera()) canvas->SetWorldCamera(showroom->MainCamera());
  engine::Transform* self = transform();
  // The card and its list must be read before the model is moved below, since afterwards parent()
  // is no longer the card. This happens once and the record is kept: the third of five cards gives
  // index 2 and a modelCount of 5.
  if (!garageCarVO) {
    garageCarVO = std::make_shared<GarageCarVO>();
    engine::Transform* card = self->parent();
    engine::Transform* content = card ? card->parent() : nullptr;
    modelCount = content ? content->childCount() : 1;
    garageCarVO->index = card ? card->GetSiblingIndex() : 0;
  }
  if (showroom->vehicleParent && self->parent() != showroom->vehicleParent.get()) {
    self->SetLocalPosition({0.f, 0.f, 0.f});
    self->SetParent(showroom->vehicleParent.get(), true);
  }
  garageCarVO->spotObject = carSpot;
  garageCarVO->animator = carAnimator;
  if (garageMatRenderer && !garageCarVO->material) MakeOwnGarageMaterial();
  self->SetPosition(showroom->GetModelPosition(modelCount, garageCarVO));
  // Only the yaw is kept, so the model stands upright: angles of (10, 35, 5) become (0, 35, 0).
  const float yaw = self->localEulerAngles().y;
  self->SetLocalRotation(engine::Quaternion::Euler({0.f, yaw, 0.f}));
}

// The garage renderer's own copy goes to every mesh of the model that shared its material, so the showroom's
// light and shine reach the whole vehicle and no other model.
void OnModelCarScript::MakeOwnGarageMaterial() {
  // Held before material() is called, because that call gives the renderer its own copy and
  // sharedMaterial() then returns the copy; the loop needs the old one to find the meshes that
  // used it.
  const std::shared_ptr<engine::Material> shared = garageMatRenderer->sharedMaterial();
  garageCarVO->material = garageMatRenderer->material();
  const std::shared_ptr<engine::Material>& own = garageMatRenderer->sharedMaterial();
  if (!meshParent || !shared) return;
  std::vector<engine::Renderer*> renderers;
  meshParent->GetComponentsInChildren(renderers, true);
  for (engine::Renderer* renderer : renderers) {
    if (renderer != garageMatRenderer.get() && renderer->sharedMaterial() == shared) renderer->SetSharedMaterial(own);
  }
}

// low and high start at 0, so the measured range always includes 0. One mesh at scale 1 with
// centre y 1 and extent 0.5 leaves low at 0, raises high to 1.5 and moves the parent to y 0.75;
// with no renderers it goes to 0.
void OnModelCarScript::PlaceToZero() {
  if (!meshParent) return;
  float low = 0.f;
  float high = 0.f;
  std::vector<engine::MeshFilter*> meshes;
  meshParent->GetComponentsInChildren(meshes, true);
  for (const engine::MeshFilter* mesh : meshes) {
    const auto* renderer = mesh->GetComponent<engine::Renderer>();
    if (!renderer) continue;
    const engine::Bounds bounds = renderer->bounds();
    const float y = bounds.center.y;
    const float e = bounds.extents.y;
    const float s = mesh->transform()->localScale().x;
    low = std::min(low, (y * s - e * s * s) * s);
    high = std::max(high, (y * s + e * s * s) * s);
  }
  meshParent->transform()->SetLocalPosition({0.f, (high - low) * 0.5f, 0.f});
}

}  // namespace crag
