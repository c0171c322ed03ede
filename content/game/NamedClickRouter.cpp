#include "content/game/NamedClickRouter.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/UIPointerDriver.h"
#include "game/flow/BonusController.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/VehicleLoader.h"

namespace crag {

void NamedClickRouter::OnEnable() {
  clicks = engine::World::Current().System<engine::InputSystem>().OnNamedClick().Subscribe(
      [](const std::string& name) {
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
