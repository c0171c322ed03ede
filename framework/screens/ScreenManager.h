#pragma once
// Owns the live copies of the screens and decides which one is visible. A screen's template is copied the first
// time it is loaded and the copy is kept, under the screen's name, for as long as the manager lives. Each sort
// order has a first-in-first-out queue and only the screen at its head is shown: a screen shown while another of
// its sort order is up waits, inactive, until the one in front is unloaded, then shows with its intro.
//
// Unloading a screen that is still waiting (never shown) returns false and takes it out of its queue, so a
// pop-up closed before its turn never appears later; it also cancels that screen's pending delayed show and
// automatic unload. Delays run on real time: they keep running while the game is paused (time scale 0), and
// they stop with the manager.
//
// Game code passes the template it holds (or the live copy): only its name and sort order are used.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace crag {

class NorvaneScreen;
class ScreenConfigsSO;

class ScreenManager : public engine::Behaviour {
 public:
  static constexpr int DefaultNumQueues = 10;
  static constexpr std::string_view ScreensHolderName = "Screens Holder";

  using ScreenQueue = std::deque<engine::Ref<NorvaneScreen>>;

  ScreenManager() = default;
  // A copy starts uninitialised with the designer's fields.
  ScreenManager(const ScreenManager& other);

  // The cached manager, else the first live one in the loaded scenes (then cached); null when there is none.
  [[nodiscard]] static ScreenManager* Instance();

  // Makes the holder and the queues and loads the predefined screens hidden. Runs once; false (with one error
  // line) when the screen list is missing or one of its screens could not be loaded. The manager is usable
  // either way, with every screen that did load.
  bool Initialize();
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }

  // The live copy. show false: a screen loaded before gives null, a new one its hidden copy. show true: shows it
  // (or queues it); autoUnload unloads it, without reset, `delay` real seconds later.
  NorvaneScreen* LoadScreen(NorvaneScreen* screen, bool show, bool autoUnload, float delay);
  // As LoadScreen without the automatic unload, and the show happens `delay` real seconds later; the copy is
  // returned at once. Leaves LatestScreenName alone.
  NorvaneScreen* LoadScreenWithDelay(NorvaneScreen* screen, float delay, bool show);
  // True when the screen was on screen and is now hidden (the next one waiting in its queue is shown).
  bool UnloadScreen(NorvaneScreen* screen, bool reset);

  [[nodiscard]] bool IsLoaded(std::string_view name) const;
  [[nodiscard]] bool IsLoaded(const NorvaneScreen* screen) const;
  [[nodiscard]] const std::unordered_map<std::string, engine::Ref<NorvaneScreen>>& GetLoadedScreens() const {
    return _dictLoadedScreens;
  }
  [[nodiscard]] const std::vector<ScreenQueue>& GetActiveScreens() const { return _listActiveScreens; }
  // Enqueues at the back of its sort order's queue; false (one error line) for a sort order out of range.
  bool AddToActive(NorvaneScreen* screen);
  // The screen is the registered copy of its name and heads its queue.
  [[nodiscard]] bool IsShownScreen(const NorvaneScreen* screen);

  // The name in the latest LoadScreen call.
  [[nodiscard]] const std::string& LatestScreenName() const { return latestScreenName; }

  // ---- designer data ----
  engine::Ref<ScreenConfigsSO> _screenConfig;
  int numQueues = DefaultNumQueues;

 private:
  [[nodiscard]] NorvaneScreen* Registered(std::string_view name) const;
  [[nodiscard]] bool ValidSortOrder(int sortOrder) const;
  // Step 1-2 of a load: the registered copy, or a new hidden one; null for a screen that cannot be loaded.
  NorvaneScreen* FindOrCopy(NorvaneScreen& screen, bool& isNew);
  NorvaneScreen* InstantiateScreen(NorvaneScreen& screen);
  bool LoadPredefinedScreens();
  void CancelPending(const std::string& name);
  engine::Routine UnloadScreenAfterDelay(engine::Ref<NorvaneScreen> copy, std::string name, float delay);
  engine::Routine ShowScreenAfterDelay(engine::Ref<NorvaneScreen> copy, std::string name, float delay);

  static inline engine::Ref<ScreenManager> instance;

  std::unordered_map<std::string, engine::Ref<NorvaneScreen>> _dictLoadedScreens;
  std::vector<ScreenQueue> _listActiveScreens;
  bool isInitialized = false;
  engine::Ref<engine::Transform> _screensHolder;
  std::string latestScreenName;
  // Delayed shows and automatic unloads that are still waiting, by screen name.
  std::unordered_map<std::string, engine::RoutineHandle> pendingShows;
  std::unordered_map<std::string, engine::RoutineHandle> pendingUnloads;
};

}  // namespace crag
