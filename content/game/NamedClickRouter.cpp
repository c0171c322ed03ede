#include "content/game/NamedClickRouter.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/BonusController.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/VehicleLoader.h"

namespace crag {

void NamedClickRouter::OnEnable() {
  clicks = engine::World::Current().System<engine::InputSystem>().OnNamedClick().Subscribe(
      [](const std::string& name) {
        if (name.starts_with(ScreenPrefix)) {
          const std::string_view screen = std::string_view(name).substr(ScreenPrefix.size());
          if (!OpenScreen(screen)) engine::Log::Warning("Scripted screen: '{}' could not be opened", screen);
          return;
        }
        const engine::GameObject* target = engine::World::Current().Find(name);
        if (!target || !engine::UIPointerDriver::Click(target)) {
          engine::Log::Warning("Scripted click: '{}' is not on screen; nothing was pressed", name);
          return;
        }
        engine::Log::Info("Scripted click on '{}'", name);
      },
      Key());
  actions = engine::World::Current().System<engine::InputSystem>().OnNamedAction().Subscribe(
      [](const std::string& target) { RunAction(target); }, Key());
}

void NamedClickRouter::OnDisable() {
  clicks.reset();
  actions.reset();
}

bool NamedClickRouter::OpenScreen(std::string_view templateName) {
  if (!engine::AssetDatabase::HasTemplate(templateName)) return false;
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(templateName);
  NorvaneScreen* screen = root ? root->GetComponent<NorvaneScreen>() : nullptr;
  ScreenManager* screens = ScreenManager::Instance();
  return screen && screens && screens->LoadScreen(screen, true, false, 0.f) != nullptr;
}

void NamedClickRouter::RunAction(const std::string& target) {
  const std::size_t slash = target.find('/');
  const std::string page = target.substr(0, slash);
  const std::string action = slash == std::string::npos ? std::string() : target.substr(slash + 1);
  SROptionsBase* options = nullptr;
  if (BonusController* counters = BonusController::Instance(); counters && page == counters->DebugOptions().DisplayName()) {
    options = &counters->DebugOptions();
  }
  const VehicleLoader* loader = VehicleLoader::Instance();
  const engine::GameObject* player = loader ? loader->Player() : nullptr;
  if (FuelTank* tank = player ? player->GetComponent<FuelTank>() : nullptr; tank && tank->Option() &&
                                                                              page == tank->Option()->DisplayName()) {
    options = tank->Option();
  }
  if (!options || !options->InvokeAction(action)) {
    engine::Log::Warning("Scripted action: '{}' is no debug-panel action here; nothing was run", target);
    return;
  }
  engine::Log::Info("Scripted action '{}'", target);
}

}  // namespace crag
