/*
 * Takes a screen through initialising, queueing, showing and hiding, together with the
 * ScreenManager. Show, Hide and HideAndReset first make sure the screen is initialised; Show then
 * joins the manager's queue and appears only if the manager names it the shown screen. One flag
 * records queue membership and another initialisation, and a reset clears the latter so that the
 * configurations run again. Reset is separate: it builds the canvas objects of a new screen.
 */
#include "framework/screens/NorvaneScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/INorvaneConfiguration.h"
#include "framework/screens/INorvaneScreenAnimation.h"
#include "framework/screens/ScreenManager.h"

namespace crag {
// The runtime state keeps its defaults. A copied _isInitialized would make Initialize return
// early, leaving the copy without its canvas, animation and configurations.
NorvaneScreen::NorvaneScreen(const NorvaneScreen& other)
    : engine::Behaviour(other),
      _name(other._name),
      _sortOrder(other._sortOrder),
      screenAnimationObject(other.screenAnimationObject) {}

INorvaneScreenAnimation* NorvaneScreen::ScreenAnimation() const { return INorvaneScreenAnimation::Resolve(_screenAnimation.get()); }

void NorvaneScreen::OnEnable() { Initialize(); }

bool NorvaneScreen::Initialize() {
  // Show initialises before it activates the object, so the OnEnable that follows ends here.
  if (_isInitialized) return true;

  // Resolve yields the interface, but the handle needs an engine object, hence the cast back. A
  // null result passes through and means a screen without animation.
  _screenAnimation = dynamic_cast<engine::Object*>(INorvaneScreenAnimation::Resolve(screenAnimationObject.get()));

  _canvas = GetComponent<engine::Canvas>();
  // Entries from a failed attempt or from before a reset are still here and would otherwise be
  // listed twice.
  _configurations.clear();
  for (const auto& component : gameObject()->components()) {
    if (dynamic_cast<INorvaneConfiguration*>(component.get())) _configurations.emplace_back(component.get());
  }
  for (const auto& entry : _configurations) {
    auto* configuration = dynamic_cast<INorvaneConfiguration*>(entry.get());
    if (configuration && !configuration->Initialize()) {
      engine::Log::Error("<size=20><color=red>Failed to initialize '" + _name + "'!</color></size>");
      // The flag stays false, so the next attempt starts over and calls Initialize again on
      // configurations that had already succeeded.
      return false;
    }
  }

  if (engine::Canvas* canvas = _canvas.get()) canvas->SetSortingOrder(_sortOrder);
  _isInitialized = true;
  return true;
}

bool NorvaneScreen::CheckInitialized(std::string_view action) {
  if (_isInitialized || Initialize()) return true;
  engine::Log::Error("<size=20><color=red>'" + _name + "' " + std::string(action) + "!</color></size>");
  return false;
}

void NorvaneScreen::Show() {
  if (!CheckInitialized("not shown")) {
    engine::Log::Info("Initialization check failed");
    return;
  }
  ScreenManager* manager = ScreenManager::Instance();
  if (!manager) {
    engine::Log::Error("Screen '{}' cannot be shown: there is no ScreenManager", _name);
    return;
  }
  if (!_isInActiveQueue) {
    // When the manager refuses, the flag stays false and a later Show asks again.
    if (!manager->AddToActive(this)) return;
    _isInActiveQueue = true;
  }
  // A screen that is queued but not the shown one stops here. A later Show skips the queueing and
  // gets straight to this test.
  if (manager->IsShownScreen(this)) {
    gameObject()->SetActive(true);
    if (INorvaneScreenAnimation* animation = ScreenAnimation()) animation->PlayIntroAnimation();
  }
}

void NorvaneScreen::Hide() {
  if (!CheckInitialized("not hid")) return;
  HideNow();
}

void NorvaneScreen::HideAndReset() {
  if (!CheckInitialized("not hit and reset")) return;
  HideNow();
  ResetConfigurations();
  // The next Show or OnEnable initialises again. The resolved animation is kept, so an outro still
  // running is not cut off from it.
  _isInitialized = false;
}

void NorvaneScreen::HideNow() {
  // Cleared before the outro starts, so a Show during the outro queues the screen again.
  _isInActiveQueue = false;
  if (INorvaneScreenAnimation* animation = ScreenAnimation()) {
    animation->PlayOutroAnimation();
  } else {
    // With an animation, hiding the object is left to the end of its outro; without one it happens
    // here.
    gameObject()->SetActive(false);
  }
}

// Plays no outro and leaves the object's active state alone; without reset only the queue flag
// changes.
void NorvaneScreen::Withdraw(bool reset) {
  _isInActiveQueue = false;
  if (!reset) return;
  ResetConfigurations();
  _isInitialized = false;
}

void NorvaneScreen::ResetConfigurations() {
  for (const auto& entry : _configurations) {
    if (auto* configuration = dynamic_cast<INorvaneConfiguration*>(entry.get())) configuration->ResetConfiguration();
  }
}

void NorvaneScreen::Reset() {
  engine::GameObject* go = gameObject();
  const int uiLayer = engine::LayerMask::NameToLayer(UILayerName);
  // A negative index means the layer is not defined, and the object keeps its own.
  if (uiLayer >= 0) go->SetLayer(uiLayer);

  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(_sortOrder);
  auto* scaler = GetComponent<engine::CanvasScaler>();
  if (!scaler) scaler = go->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {960.f, 540.f};
  scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;

  engine::Transform* first = go->transform()->childCount() > 0 ? go->transform()->GetChild(0) : nullptr;
  if (first && !first->gameObject()->GetComponent<engine::CanvasGroup>()) {
    first->gameObject()->AddComponent<engine::CanvasGroup>();
    // Equal minimum and maximum anchors pin the child to the parent's centre, so it does not
    // stretch with it.
    engine::RectTransform::Of(first->gameObject())->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    return;
  }
  engine::GameObject* panel = engine::World::Current().CreateGameObject("Panel", go->transform());
  if (uiLayer >= 0) panel->SetLayer(uiLayer);
  engine::RectTransform::Of(panel)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  panel->AddComponent<engine::CanvasGroup>();
}

}  // namespace crag
