/*
 * Keeps one registered copy per screen name and one queue per sort order, and moves screens
 * through them. Both load calls initialise on demand, get the copy from FindOrCopy and then show
 * it, at once or from a delayed routine. UnloadScreen works on the queue of the copy's sort order
 * and shows the next screen when the head leaves. Delayed work is held in two maps keyed by screen
 * name, so a newer request or an unload can stop it.
 */
#include "framework/screens/ScreenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenConfigsSO.h"

namespace crag {
namespace {

constexpr const char* InitializationFailed = "<size=20><color=red>Screen Manager Initialization Failed!</color></size>";

// A Ref to a destroyed screen reads as null. Such entries are removed before the head is examined,
// otherwise a dead one would stand in front of the live screens behind it.
void DropDestroyed(ScreenManager::ScreenQueue& queue) {
  std::erase_if(queue, [](const engine::Ref<NorvaneScreen>& s) { return s.get() == nullptr; });
}

}  // namespace

ScreenManager::ScreenManager(const ScreenManager& other)
    : engine::Behaviour(other), _screenConfig(other._screenConfig), numQueues(other.numQueues) {}

ScreenManager* ScreenManager::Instance() {
  // A manager already marked for destruction still resolves through its Ref, so it is passed over
  // and the world is searched again.
  if (ScreenManager* cached = instance.get(); cached && !cached->IsDestroyPending()) return cached;
  instance = nullptr;
  if (engine::World* world = engine::World::TryCurrent()) instance = world->FindObjectOfType<ScreenManager>();
  return instance.get();
}

bool ScreenManager::Initialize() {
  if (isInitialized) return true;
  engine::GameObject* holder = engine::World::Current().CreateGameObject(std::string(ScreensHolderName));
  _screensHolder = holder->transform();
  _dictLoadedScreens.clear();
  // The sort order is the index into this vector. At least one queue is made, so numQueues of 0 or
  // less still accepts sort order 0.
  _listActiveScreens.assign(static_cast<std::size_t>(std::max(1, numQueues)), ScreenQueue{});
  // Set before the predefined screens load, so a failed load still leaves the manager initialised:
  // the first call returns false, later ones return true without trying again.
  isInitialized = true;

  if (!LoadPredefinedScreens()) {
    engine::Log::Error(InitializationFailed);
    return false;
  }
  return true;
}

bool ScreenManager::LoadPredefinedScreens() {
  const ScreenConfigsSO* config = _screenConfig.get();
  if (!config) {
    engine::Log::Error("The screen manager on '{}' has no screen list", gameObject()->name());
    return false;
  }
  bool allLoaded = true;
  for (const std::string& templateName : config->predefinedScreens) {
    NorvaneScreen* screen = ScreenConfigsSO::ResolveTemplate(templateName);
    if (!screen) {
      // One bad name does not end the loop; the remaining screens are still loaded and only the
      // result turns false.
      allLoaded = false;
      continue;
    }
    bool isNew = false;
    if (!FindOrCopy(*screen, isNew)) allLoaded = false;
    latestScreenName = screen->_name;
  }
  return allLoaded;
}

NorvaneScreen* ScreenManager::Registered(std::string_view name) const {
  auto it = _dictLoadedScreens.find(std::string(name));
  return it == _dictLoadedScreens.end() ? nullptr : it->second.get();
}

// With the default 10 queues, 0 to 9 pass, while -1 and 10 are refused.
bool ScreenManager::ValidSortOrder(int sortOrder) const {
  return sortOrder >= 0 && sortOrder < static_cast<int>(_listActiveScreens.size());
}

bool ScreenManager::IsLoaded(std::string_view name) const { return Registered(name) != nullptr; }

bool ScreenManager::IsLoaded(const NorvaneScreen* screen) const { return screen && IsLoaded(screen->_name); }

// Looks up by name first, so loading the same screen again, or listing it twice in the config,
// reuses the copy. isNew is true only when this call made it. The sort order is checked before
// copying, so a refused screen leaves no object behind.
NorvaneScreen* ScreenManager::FindOrCopy(NorvaneScreen& screen, bool& isNew) {
  isNew = false;
  if (NorvaneScreen* copy = Registered(screen._name)) return copy;
  if (!ValidSortOrder(screen._sortOrder)) {
    engine::Log::Error("Screen '{}' has sort order {}, outside 0 .. {}; not loaded", screen._name, screen._sortOrder,
                       static_cast<int>(_listActiveScreens.size()) - 1);
    return nullptr;
  }
  NorvaneScreen* copy = InstantiateScreen(screen);
  if (!copy) return nullptr;
  _dictLoadedScreens[copy->_name] = copy;
  isNew = true;
  return copy;
}

NorvaneScreen* ScreenManager::InstantiateScreen(NorvaneScreen& screen) {
  engine::GameObject* source = screen.gameObject();
  source->SetActive(false);  // so the copy is made inactive and does not wake before it is shown
  engine::GameObject* copyObject = engine::World::Current().Instantiate(*source, _screensHolder.get());
  copyObject->SetActive(false);
  // The copy takes the source object's name, whatever name Instantiate gave it.
  copyObject->SetName(source->name());
  auto* copy = copyObject->GetComponent<NorvaneScreen>();
  if (!copy) engine::Log::Error("Screen '{}' lost its NorvaneScreen when copied", screen._name);
  return copy;
}

NorvaneScreen* ScreenManager::LoadScreen(NorvaneScreen* screen, bool show, bool autoUnload, float delay) {
  if (!screen) {
    engine::Log::Error("LoadScreen was given no screen");
    return nullptr;
  }
  if (!isInitialized) Initialize();
  const std::string name = screen->_name;
  bool isNew = false;
  NorvaneScreen* copy = FindOrCopy(*screen, isNew);
  if (!copy) return nullptr;
  if (!show) {
    latestScreenName = name;
    return isNew ? copy : nullptr;
  }

  copy->Show();
  if (autoUnload) {
    // A repeated load restarts the countdown. With a delay of 3, a load at second 0 and another at
    // second 2 unload the screen at second 5, not 3.
    if (auto it = pendingUnloads.find(name); it != pendingUnloads.end()) StopRoutine(it->second);
    pendingUnloads[name] = StartRoutine(UnloadScreenAfterDelay(copy, name, delay));
  }
  latestScreenName = name;
  return copy;
}

NorvaneScreen* ScreenManager::LoadScreenWithDelay(NorvaneScreen* screen, float delay, bool show) {
  if (!screen) {
    engine::Log::Error("LoadScreenWithDelay was given no screen");
    return nullptr;
  }
  if (!isInitialized) Initialize();
  bool isNew = false;
  NorvaneScreen* copy = FindOrCopy(*screen, isNew);
  if (!copy) return nullptr;
  if (!show) return isNew ? copy : nullptr;

  const std::string name = screen->_name;
  // The latest delayed show replaces one still waiting for the same name, so the screen is shown
  // once, on the newer delay.
  if (auto it = pendingShows.find(name); it != pendingShows.end()) StopRoutine(it->second);
  pendingShows[name] = StartRoutine(ShowScreenAfterDelay(copy, name, delay));
  return copy;
}

// Works by name, so the template and the copy are equivalent here. Take a queue of A, B, C:
// unloading A pops it, hides it, shows B and returns true. Unloading B instead removes it from the
// middle, leaves A on screen and returns false. A loaded screen that is in no queue also gives
// false, though its pending routines are still cancelled.
bool ScreenManager::UnloadScreen(NorvaneScreen* screen, bool reset) {
  if (!screen || !isInitialized) return false;
  NorvaneScreen* copy = Registered(screen->_name);
  if (!copy) return false;
  CancelPending(copy->_name);

  ScreenQueue& queue = _listActiveScreens[static_cast<std::size_t>(copy->_sortOrder)];
  DropDestroyed(queue);
  if (queue.empty()) return false;
  if (queue.front().get() != copy) {
    auto waiting = std::find_if(queue.begin(), queue.end(), [&](const auto& s) { return s.get() == copy; });
    if (waiting != queue.end()) {
      queue.erase(waiting);
      copy->Withdraw(reset);
    }
    return false;
  }

  // Popped before hiding, so code that runs during the hide already finds the next entry at the
  // head.
  queue.pop_front();
  if (reset) {
    copy->HideAndReset();
  } else {
    copy->Hide();
  }
  if (!queue.empty()) queue.front()->Show();
  return true;
}

bool ScreenManager::AddToActive(NorvaneScreen* screen) {
  if (!screen) return false;
  if (!isInitialized) Initialize();
  if (!ValidSortOrder(screen->_sortOrder)) {
    engine::Log::Error("Screen '{}' has sort order {}, outside the manager's queues", screen->_name,
                       screen->_sortOrder);
    return false;
  }
  _listActiveScreens[static_cast<std::size_t>(screen->_sortOrder)].emplace_back(screen);
  return true;
}

// Not const, because it drops destroyed entries first. The pointer itself is compared, so a
// template gives false even while its copy is on screen.
bool ScreenManager::IsShownScreen(const NorvaneScreen* screen) {
  if (!screen || !isInitialized || !ValidSortOrder(screen->_sortOrder)) return false;
  ScreenQueue& queue = _listActiveScreens[static_cast<std::size_t>(screen->_sortOrder)];
  DropDestroyed(queue);
  return !queue.empty() && queue.front().get() == screen && Registered(screen->_name) == screen;
}

void ScreenManager::CancelPending(const std::string& name) {
  if (auto it = pendingShows.find(name); it != pendingShows.end()) {
    StopRoutine(it->second);
    pendingShows.erase(it);
  }
  if (auto it = pendingUnloads.find(name); it != pendingUnloads.end()) {
    StopRoutine(it->second);
    pendingUnloads.erase(it);
  }
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait. The Ref gives null if the copy was destroyed meanwhile.
engine::Routine ScreenManager::UnloadScreenAfterDelay(engine::Ref<NorvaneScreen> copy, std::string name, float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  // Erased before unloading, because UnloadScreen calls CancelPending for this name and would
  // otherwise stop the routine it is being called from.
  pendingUnloads.erase(name);
  if (NorvaneScreen* screen = copy.get()) UnloadScreen(screen, false);
}

engine::Routine ScreenManager::ShowScreenAfterDelay(engine::Ref<NorvaneScreen> copy, std::string name, float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  // The wait is over, so the entry goes before the show; a later request for this name then finds
  // no finished routine to stop.
  pendingShows.erase(name);
  if (NorvaneScreen* screen = copy.get()) screen->Show();
}

}  // namespace crag
