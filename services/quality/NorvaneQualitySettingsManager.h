#pragma once
// Applies the debug quality preset when a developer changes it, and shows or hides the three overlays (frame
// counter, memory read-out, device read-out) that sit under one parent. The first manager claims Instance and
// survives scene changes; a later one destroys itself.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/quality/NorvaneQualityDebugOptions.h"
#include "services/quality/QualityPreset.h"

namespace crag {

class NorvaneQualitySettingsManager : public engine::Behaviour {
 public:
  NorvaneQualitySettingsManager() = default;
  // A copy has the same overlays and no option set of its own until it wakes.
  NorvaneQualitySettingsManager(const NorvaneQualitySettingsManager& other);
  ~NorvaneQualitySettingsManager() override;

  [[nodiscard]] static NorvaneQualitySettingsManager* Instance() { return instance.get(); }

  void ToggleFPSCounter();
  void ToggleMemoryUsage();
  void ToggleDeviceInfo();

  engine::Ref<engine::GameObject> _fps;
  engine::Ref<engine::GameObject> _memoryUsage;
  engine::Ref<engine::GameObject> _deviceInfo;

  [[nodiscard]] NorvaneQualityDebugOptions* DebugOptions() const { return debugOptions.get(); }
  [[nodiscard]] QualityPreset AppliedPreset() const { return appliedPreset; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static void Toggle(engine::GameObject* overlay);
  engine::Routine HideOverlaysAtEndOfFrame();

  static inline engine::Ref<NorvaneQualitySettingsManager> instance;
  std::unique_ptr<NorvaneQualityDebugOptions> debugOptions;
  QualityPreset appliedPreset = QualityPreset::VeryLow;
  bool claimed = false;
};

}  // namespace crag
