/*
 * While the component is enabled, each named click from the input system ends in one of two ways:
 * a screen template is loaded, or the scene object of that name is pressed. The subscription lives
 * in a member, so resetting it on disable ends the routing. The handler captures nothing and
 * reaches the world, the templates and the screen manager through static access.
 */
#include "content/game/NamedClickRouter.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"

namespace crag {

void NamedClickRouter::OnEnable() {
  clicks = engine::World::Current().System<engine::InputSystem>().OnNamedClick().Subscribe(
      [](const std::string& name) {
        if (name.starts_with(ScreenPrefix)) {
          // For "screen:Shop" this leaves "Shop"; the view points into name, so it is valid only
          // during this call.
          const std::string_view screen = std::string_view(name).substr(ScreenPrefix.size());
          if (!OpenScreen(screen)) engine::Log::Warning("Scripted screen: '{}' could not be opened", screen);
          return;
        }
        const engine::GameObject* target = engine::World::Current().Find(name);
        // Find can return null, so that is tested before the click is tried.
        if (!target || !engine::UIPointerDriver::Click(target)) {
          engine::Log::Warning("Scripted click: '{}' is not on screen; nothing was pressed", name);
          return;
        }
        engine::Log::Info("Scripted click on '{}'", name);
      },
      Key());
}

void NamedClickRouter::OnDisable() { clicks.reset(); }

bool NamedClickRouter::OpenScreen(std::string_view templateName) {
  if (!engine::AssetDatabase::HasTemplate(templateName)) return false;
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(templateName);
  NorvaneScreen* screen = root ? root->GetComponent<NorvaneScreen>() : nullptr;
  ScreenManager* screens = ScreenManager::Instance();
  return screen && screens && screens->LoadScreen(screen, true, false, 0.f) != nullptr;
}

}  // namespace crag
