/*
 * Polls the debug options once a frame and, when the chosen preset differs from the last applied
 * one, sets the engine's level and tells the quality listeners. The option set is created and
 * registered in Awake, and only by the manager that claims the instance. The overlays start hidden
 * at the end of the first frame and are then switched through the three toggle calls.
 */
#include "services/quality/NorvaneQualitySettingsManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/routine/Routine.h"
#include "services/quality/CustomQualityController.h"

namespace crag {

NorvaneQualitySettingsManager::NorvaneQualitySettingsManager(const NorvaneQualitySettingsManager& other)
    : engine::Behaviour(other), _fps(other._fps), _memoryUsage(other._memoryUsage), _deviceInfo(other._deviceInfo) {}

NorvaneQualitySettingsManager::~NorvaneQualitySettingsManager() = default;

void NorvaneQualitySettingsManager::Awake() {
  // The early return leaves claimed false and debugOptions null, which is what keeps OnEnable and
  // Update idle on a duplicate.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  claimed = true;
  engine::DontDestroyOnLoad(gameObject());
  debugOptions = std::make_unique<NorvaneQualityDebugOptions>();
  debugOptions->Register();
  // Starts equal to the option's initial value, so the engine's level stays untouched until a
  // developer picks another preset.
  appliedPreset = debugOptions->QualitySettings();
}

void NorvaneQualitySettingsManager::OnEnable() {
  if (claimed) StartRoutine(HideOverlaysAtEndOfFrame());
}

void NorvaneQualitySettingsManager::OnDisable() {
  if (debugOptions) debugOptions->Unregister();
}

engine::Routine NorvaneQualitySettingsManager::HideOverlaysAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  engine::GameObject* fps = _fps.get();
  engine::Transform* parent = fps ? fps->transform()->parent() : nullptr;
  if (!parent) co_return;
  // Hides every child of the frame counter's parent, so anything else placed under that parent
  // goes too.
  for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

void NorvaneQualitySettingsManager::Update() {
  if (!debugOptions || debugOptions->QualitySettings() == appliedPreset) return;
  const QualityPreset preset = debugOptions->QualitySettings();
  const std::string from = engine::QualitySettings::level(static_cast<int>(appliedPreset)).name;
  // The level is set before the event is raised, so a listener that reads the current level sees
  // the new one.
  engine::QualitySettings::SetQualityLevel(static_cast<int>(preset));
  CustomQualityController::RaiseQualityChanged();
  engine::Log::Info("<size=18><color=orange>Changed quality from '" + from + "' to '" +
                    engine::QualitySettings::current().name + "'</color></size>");
  appliedPreset = preset;
}

void NorvaneQualitySettingsManager::Toggle(engine::GameObject* overlay) {
  if (overlay) overlay->SetActive(!overlay->activeInHierarchy());
}

void NorvaneQualitySettingsManager::ToggleFPSCounter() { Toggle(_fps.get()); }
void NorvaneQualitySettingsManager::ToggleMemoryUsage() { Toggle(_memoryUsage.get()); }
void NorvaneQualitySettingsManager::ToggleDeviceInfo() { Toggle(_deviceInfo.get()); }

}  // namespace crag
