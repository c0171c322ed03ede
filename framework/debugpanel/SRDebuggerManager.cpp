/*
 * Decides whether this device gets the debug console and passes option sets on to it. Run reaches
 * EnableForListedDevice when online, whose checks lead to a single Initialize call. AddSROptions
 * and RemoveSROptions do nothing until the console is initialised, so a set handed over earlier is
 * dropped rather than queued. The first accepted set also subscribes this object to the panel's
 * visibility, which drives the pausing.
 */
#include "framework/debugpanel/SRDebuggerManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaObject.h"
#include "engine/time/Time.h"
#include "framework/debugpanel/SROptionsBase.h"
#include "services/analytics/AnalyticsSdkInit.h"

namespace crag {
namespace {

engine::DebugConsole* Console() {
  engine::World* world = engine::World::TryCurrent();
  return world ? world->FindSystem<engine::DebugConsole>() : nullptr;
}

}  // namespace

SRDebuggerManager::SRDebuggerManager(const SRDebuggerManager& other)
    : engine::Behaviour(other), ISequenceOrder(other) {}

SRDebuggerManager::~SRDebuggerManager() = default;

SRDebuggerManager* SRDebuggerManager::Instance() {
  if (SRDebuggerManager* cached = instance.get()) return cached;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<SRDebuggerManager>();
  return instance.get();
}

bool SRDebuggerManager::IsInitialized() {
  const engine::DebugConsole* console = Console();
  return console && console->IsInitialized();
}

void SRDebuggerManager::Run() {
  const engine::NetworkReachability reachability = engine::Application::internetReachability();
  if (reachability == engine::NetworkReachability::ViaLocalAreaNetwork ||
      reachability == engine::NetworkReachability::ViaCarrierDataNetwork) {
    EnableForListedDevice();
  }
  // Set on each path through Run, offline or refused included, so a caller polling IsFinished is
  // not held up by this gate.
  isFinished = true;
}

// Each check can only refuse: an excluded model, analytics that is not ready, or an empty or
// unlisted identifier leaves the console as it was.
void SRDebuggerManager::EnableForListedDevice() {
  const std::string& model = engine::SystemInfo::deviceModel();
  for (std::string_view excluded : excludedModels) {
    if (model.find(excluded) != std::string::npos) return;
  }
  const AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
  if (!analytics || !analytics->sdkReady) return;
  const std::vector<std::string> listed = ReadDeveloperDevices();
  const std::string id = GetAdvertisingId();
  if (id.empty()) return;
  if (std::find(listed.begin(), listed.end(), id) == listed.end()) return;
  engine::DebugConsole::Current().Initialize();
  if (IsInitialized()) engine::Log::Info("Debug panel enabled on this developer device");
}

// Keeps the non-empty strings in file order: an array of "a1", "" and 7 gives just "a1". The
// error_code overload of exists makes a failed lookup count as absent instead of throwing.
std::vector<std::string> SRDebuggerManager::ReadDeveloperDevices() {
  const std::filesystem::path path =
      engine::DataPaths::PersistentDataPath() / std::filesystem::path(DeveloperDevicesFileName);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::optional<std::string> text = engine::ReadFile(path);
  std::optional<engine::Json> json = text ? engine::ParseJson(*text, path.string()) : std::nullopt;
  std::vector<std::string> ids;
  if (!json || !json->is_array()) {
    engine::Log::Warning("Developer device file {} is not a JSON array of identifiers; ignored", path.string());
    return ids;
  }
  for (const engine::Json& entry : *json) {
    if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) ids.push_back(entry.get<std::string>());
  }
  return ids;
}

// A JavaException along the call chain becomes an empty string, which EnableForListedDevice treats
// as not listed.
std::string SRDebuggerManager::GetAdvertisingId() const {
  try {
    const engine::JavaObject activity =
        engine::JavaClass(engine::JavaBridge::kPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
    return engine::JavaClass(engine::JavaBridge::kAdvertisingIdClient)
        .CallStatic<engine::JavaObject>("getAdvertisingIdInfo", activity)
        .Call<std::string>("getId");
  } catch (const engine::JavaException&) {
    return {};
  }
}

void SRDebuggerManager::AddSROptions(SROptionsBase& options) {
  if (!IsInitialized()) return;
  // Console cannot be null here, because IsInitialized is true only when it returned a pointer.
  engine::DebugConsole& console = *Console();
  if (!visibilityHandlerAdded) {
    visibilityHandlerAdded = true;
    visibilitySubscription =
        console.PanelVisibilityChanged().Subscribe([this](bool visible) { OnPanelVisibilityChanged(visible); }, Key());
  }
  console.AddOptionContainer(options.BuildContainer());
}

void SRDebuggerManager::RemoveSROptions(SROptionsBase& options) {
  engine::DebugConsole* console = Console();
  if (!console || !console->IsInitialized() || !options.Container()) return;
  console->RemoveOptionContainer(*options.Container());
}

void SRDebuggerManager::OnPanelVisibilityChanged(bool visible) {
  if (visible) {
    // Stored only when empty, so a second visible notice does not overwrite the game's scale with
    // the panel's own 0. Opened at 0.5, the game goes to 0 and back to 0.5 on closing; a close
    // with nothing stored gives 1.
    if (!timeScaleBeforePanel) timeScaleBeforePanel = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
    return;
  }
  engine::Time::SetTimeScale(timeScaleBeforePanel.value_or(1.f));
  timeScaleBeforePanel.reset();
}

void SRDebuggerManager::OnDestroy() {
  // The handler captures this object, so the subscription has to end with it; clearing the flag
  // lets a later AddSROptions subscribe again.
  visibilitySubscription.reset();
  visibilityHandlerAdded = false;
}

}  // namespace crag
