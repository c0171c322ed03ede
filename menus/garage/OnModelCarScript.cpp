#include "menus/garage/OnModelCarScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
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
  if (garageMatRenderer && !garageCarVO->material) garageCarVO->material = garageMatRenderer->material();
  self->SetPosition(showroom->GetModelPosition(modelCount, garageCarVO));
  const float yaw = self->localEulerAngles().y;
  self->SetLocalRotation(engine::Quaternion::Euler({0.f, yaw, 0.f}));
}

}  // namespace crag
