#include "content/game/NamedClickRouter.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/UIPointerDriver.h"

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
}

void NamedClickRouter::OnDisable() { clicks.reset(); }

}  // namespace crag
