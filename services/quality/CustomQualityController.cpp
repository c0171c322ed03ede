/*
 * Switches the scene's directional light and the target frame rate as runs begin and end, and
 * passes quality changes on to listeners. OnEnable ties the two switching methods to the game's
 * start and end events, and OnDisable drops those ties. Both methods get the light through
 * LightObject, and both set the frame rate even when the scene has no light.
 */
#include "services/quality/CustomQualityController.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "game/flow/CragController.h"

namespace crag {

CustomQualityController::CustomQualityController(const CustomQualityController& other)
    : engine::Behaviour(other), fpsCounter(other.fpsCounter), directionalLight(other.directionalLight) {}

CustomQualityController* CustomQualityController::Instance() {
  if (CustomQualityController* cached = instance.get()) return cached;
  // Without a current world there is nothing to search. A null result does not block later calls:
  // the next one searches again.
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CustomQualityController>();
  return instance.get();
}

void CustomQualityController::RaiseQualityChanged() {
  if (CustomQualityController* controller = Instance()) controller->OnQualityChanged.Invoke();
}

engine::GameObject* CustomQualityController::LightObject() {
  if (!directionalLight) {
    // The light found is kept in directionalLight, so switching it off and on again acts on the
    // same object.
    if (engine::Light* light = engine::FindObjectOfType<engine::Light>(true)) directionalLight = light->gameObject();
  }
  return directionalLight.get();
}

void CustomQualityController::EnableDirectionalLight() {
  if (engine::GameObject* light = LightObject()) {
    light->SetActive(true);
    // The component can be disabled on an active object, so both are switched on;
    // DisableDirectionalLight only deactivates the object.
    if (auto* component = light->GetComponent<engine::Light>()) component->SetEnabled(true);
  }
  engine::Application::SetTargetFrameRate(RunFrameRate);
}

void CustomQualityController::DisableDirectionalLight() {
  if (engine::GameObject* light = LightObject()) light->SetActive(false);
  // Level 2 gives 30 frames a second, level 3 gives 60.
  const bool high = engine::QualitySettings::GetQualityLevel() >= FirstHighQualityLevel;
  engine::Application::SetTargetFrameRate(high ? RunFrameRate : LowQualityFrameRate);
}

void CustomQualityController::OnEnable() {
  CragController* hub = CragController::Instance();
  if (!hub) return;
  // The callbacks capture this, so OnDisable has to release both subscriptions.
  gameStart = hub->OnGameStart.Subscribe([this] { EnableDirectionalLight(); });
  gameEnd = hub->OnGameEnd.Subscribe([this] { DisableDirectionalLight(); });
}

void CustomQualityController::OnDisable() {
  gameStart.reset();
  gameEnd.reset();
}

void CustomQualityController::Start() {
  if (SRDebuggerManager::Instance() && SRDebuggerManager::IsInitialized()) {
    if (engine::GameObject* counter = fpsCounter.get()) counter->SetActive(true);
  }
}

}  // namespace crag
