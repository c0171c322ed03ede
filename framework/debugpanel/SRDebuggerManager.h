#pragma once
// The debug-panel gate (a start-up step) and the registry through which option sets reach the debug console.
//
// The console is switched on only on a developer's device: online, a device model outside the excluded vendors,
// the analytics service ready, and the device's advertising identifier listed in the developer device file
// (DeveloperDevicesFileName under the persistent data path, a JSON array of identifiers). That file is written
// by hand on a developer's machine and never ships, so no identifier travels with the game or its remote
// configuration. The step always finishes in the call that runs it.
//
// While the panel is open the game is paused (time scale 0); closing it restores the time scale it had when it
// opened, so closing the panel over a paused game leaves the game paused.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class SROptionsBase;

class SRDebuggerManager : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr std::string_view DeveloperDevicesFileName = "developer_devices.json";

  // An advertising-identifier list record; kept for the list's file format.
  struct IDFA {
    std::vector<std::string> ids;
  };

  SRDebuggerManager() = default;
  // A copy has its own flags and no panel listener.
  SRDebuggerManager(const SRDebuggerManager& other);
  ~SRDebuggerManager() override;

  // The cached manager, else the first one found in the loaded scenes (then cached); null when there is none.
  [[nodiscard]] static SRDebuggerManager* Instance();

  void Run() override;
  [[nodiscard]] bool IsFinished() override { return isFinished; }

  void AddSROptions(SROptionsBase& options);
  void RemoveSROptions(SROptionsBase& options);
  // Whether the debug console has been initialised in this run.
  [[nodiscard]] static bool IsInitialized();

  void EnableForListedDevice();
  [[nodiscard]] std::string GetAdvertisingId() const;
  void OnPanelVisibilityChanged(bool visible);

  // The identifiers of the developer device file; empty when it is absent or unreadable (one warning line for a
  // file that exists but cannot be read).
  [[nodiscard]] static std::vector<std::string> ReadDeveloperDevices();

  [[nodiscard]] const std::array<std::string_view, 3>& ExcludedModels() const { return excludedModels; }

  void OnDestroy() override;

 private:
  static inline engine::Ref<SRDebuggerManager> instance;
  bool visibilityHandlerAdded = false;
  std::array<std::string_view, 3> excludedModels{"Oppo", "Xiaomi", "Vivo"};
  bool isFinished = false;
  engine::Subscription visibilitySubscription;
  std::optional<float> timeScaleBeforePanel;  // set while the panel is open
};

}  // namespace crag
