#pragma once
// The running game: owns every game object, the scenes, time, routines and the engine systems, and runs the
// frame in the order written down in docs/frame-order.md. One world is current at a time (the engine's central
// singleton); static facades (Time, SceneManager access, Instantiate, ...) act on it.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

class SettingsStore;

class World {
 public:
  explicit World(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  [[nodiscard]] static World& Current();
  [[nodiscard]] static World* TryCurrent() { return current_; }

  // ---- objects ----
  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // An inactive object outside every scene, for content recipes to build templates from.
  GameObject* CreateTemplate(std::string name);
  // Deep copy of a hierarchy; Refs inside it point into the copy. Without a parent the copy goes to the scene
  // being built, else the active scene.
  GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // Marks now; OnDisable, OnDestroy and freeing happen at the end of the frame (or after `delaySeconds` of game time).
  void Destroy(Object* object, float delaySeconds = 0.f);
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    if (!includeInactive && MissHolds(TypeKeyOf<T>())) return nullptr;
    for (const auto& go : objects_) {
      if (!go || !Findable(*go, includeInactive)) continue;
      if (T* found = go->GetComponent<T>()) return found;
    }
    if (!includeInactive) RememberMiss(TypeKeyOf<T>());
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go && Findable(*go, includeInactive)) go->GetComponents(out);
    }
  }
  [[nodiscard]] GameObject* Find(std::string_view name) const;  // an active object by name
  [[nodiscard]] std::size_t ObjectCount() const;

  // ---- frame ----
  void Tick();
  void RunFrames(int frames);
  void RunSeconds(double simulatedSeconds);  // virtual clock: frames of its frame length

  [[nodiscard]] TimeState& TimeData() { return time_; }
  [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
  [[nodiscard]] SceneManager& Scenes() { return *scenes_; }
  [[nodiscard]] Clock& GetClock() { return *clock_; }
  // The settings store, opened under the persistent data path on first use.
  [[nodiscard]] SettingsStore& Settings();

  template <class T>
  T& System() {
    auto it = systemsByType_.find(TypeKeyOf<T>());
    if (it != systemsByType_.end()) return static_cast<T&>(*it->second);
    std::unique_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& ref = *made;
    systemsByType_.emplace(TypeKeyOf<T>(), made.get());
    systems_.push_back(std::move(made));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* FindSystem() const {
    auto it = systemsByType_.find(TypeKeyOf<T>());
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // ---- application ----
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  void Quit();  // OnApplicationQuit everywhere, flush the store; the app loop stops after this frame
  [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
  // True while the world destroys its objects in its destructor: systems skip game callbacks then.
  [[nodiscard]] bool isTearingDown() const { return tearingDown_; }

  // ---- internal: lifecycle, used by GameObject, Behaviour and the scene manager ----
  void Adopt(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent);
  void RefreshActive(GameObject& object);
  void RefreshComponent(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void SetSceneRecursive(GameObject& object, Scene* scene);
  [[nodiscard]] std::uint64_t NextSequence() { return ++sequence_; }
  // Something may have become findable (an object added or activated, a component attached).
  void NoteFindableChange() { ++findableChanges_; }

 private:
  // A search of the active objects that found nothing holds until an object is added, a component attached or an
  // object activated (nothing else makes an object findable), so repeated lookups of a missing singleton are cheap.
  [[nodiscard]] bool MissHolds(const void* type) const {
    for (const Miss& m : misses_) {
      if (m.type == type) return m.at == findableChanges_;
    }
    return false;
  }
  void RememberMiss(const void* type) const {
    for (Miss& m : misses_) {
      if (m.type == type) {
        m.at = findableChanges_;
        return;
      }
    }
    misses_.push_back({type, findableChanges_});
  }
  [[nodiscard]] static bool Findable(const GameObject& go, bool includeInactive) {
    if (go.IsTemplate() || go.IsDestroyPending()) return false;
    return includeInactive ? go.scene()->isLoaded() : go.activeInHierarchy();
  }
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void FlushStarts();
  void RunFixedSteps();
  void ProcessDelayedDestroys();
  void ProcessDestroys();
  void FreeMarked(GameObject& object);
  void CollectDestroyCallbacks(GameObject& object, std::vector<Component*>& disable, std::vector<Component*>& destroy);
  void CompactObjects();
  void ForEachLiveComponent(void (*fn)(Component&, bool), bool value);

  static World* current_;
  World* previous_ = nullptr;

  std::unique_ptr<Clock> clock_;
  TimeState time_;
  double lastRealTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  RoutineScheduler routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<SettingsStore> settings_;

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null holes until compaction
  bool objectHoles_ = false;
  std::uint64_t sequence_ = 0;
  std::uint64_t findableChanges_ = 0;
  struct Miss {
    const void* type;
    std::uint64_t at;  // findableChanges_ when the search found nothing
  };
  mutable std::vector<Miss> misses_;

  CallbackList fixedUpdates_, updates_, lateUpdates_;
  std::vector<Component*> pendingStarts_;

  std::vector<Ref<Object>> destroyQueue_;
  struct Delayed {
    Ref<Object> object;
    double at;
  };
  std::vector<Delayed> delayedDestroys_;
  std::vector<Component*> scratchDisable_, scratchDestroy_;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  // Keyed by TypeKeyOf: systems are looked up many times a frame, and hashing a std::type_index hashes the
  // type's name every time.
  std::unordered_map<const void*, WorldSystem*> systemsByType_;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

// Free-function shorthands over the current world.
inline GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false) {
  return World::Current().Instantiate(source, parent, worldPositionStays);
}
inline void Destroy(Object* object, float delaySeconds = 0.f) { World::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
[[nodiscard]] T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
