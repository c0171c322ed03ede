/*
 * Forwards numbered test actions to the current ScreenManager, looked up on each call, and only
 * warns when there is none.
 */
#include "framework/screens/ScreenTest.h"

#include "engine/log/Log.h"
#include "framework/screens/ScreenManager.h"

namespace crag {
namespace {

ScreenManager* Manager() {
  ScreenManager* manager = ScreenManager::Instance();
  if (!manager) engine::Log::Warning("ScreenTest: there is no ScreenManager in the scene");
  return manager;
}

}  // namespace

void ScreenTest::Load(int index) {
  // The index must be 0 to 3, as it is not checked here. An empty slot passes null, which
  // LoadScreen reports as an error.
  if (ScreenManager* manager = Manager()) manager->LoadScreen(screens[static_cast<std::size_t>(index)].get(), true, false, 0.f);
}

void ScreenTest::Unload(int index) {
  if (ScreenManager* manager = Manager()) manager->UnloadScreen(screens[static_cast<std::size_t>(index)].get(), false);
}

}  // namespace crag
