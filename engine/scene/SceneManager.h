#pragma once
// Scenes are recipes registered under a build index: a function that builds the scene's objects. Loading runs
// the recipe into a scene that is not yet active (its objects do not wake), reports progress 0.9, and waits
// there until activation is allowed; activation (at the end of a frame) unloads the other scenes in Single
// mode, wakes the new scene's objects and completes the operation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Scene.h"

namespace engine {

class World;

enum class LoadSceneMode : std::uint8_t { Single, Additive };

using SceneRecipe = std::function<void(Scene&)>;

class SceneLoadState final : public AsyncOperationState {
 public:
  int buildIndex = -1;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool allowSceneActivation = true;
  bool built = false;
  Scene* scene = nullptr;
};

class SceneLoadOperation final : public AsyncOperation {
 public:
  SceneLoadOperation() = default;
  explicit SceneLoadOperation(std::shared_ptr<SceneLoadState> s) : AsyncOperation(s), load_(std::move(s)) {}
  [[nodiscard]] bool allowSceneActivation() const { return load_ && load_->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) {
    if (load_) load_->allowSceneActivation = allow;
  }
  void AllowActivation() { SetAllowSceneActivation(true); }
  [[nodiscard]] Scene* scene() const { return load_ ? load_->scene : nullptr; }

 private:
  std::shared_ptr<SceneLoadState> load_;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void Register(int buildIndex, std::string name, SceneRecipe recipe);
  [[nodiscard]] int sceneCountInBuildSettings() const;
  [[nodiscard]] int BuildIndexOf(std::string_view name) const;  // -1 if unknown

  SceneLoadOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  SceneLoadOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads and activates at the end of this frame.
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  void ReloadActiveScene();
  void UnloadScene(Scene* scene);  // at the end of this frame

  [[nodiscard]] Scene* GetActiveScene() const { return active_; }
  void SetActiveScene(Scene* scene);
  [[nodiscard]] int sceneCount() const;           // loaded scenes, DontDestroyOnLoad excluded
  [[nodiscard]] Scene* GetSceneAt(int index) const;
  [[nodiscard]] Scene* GetSceneByBuildIndex(int buildIndex) const;
  [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
  [[nodiscard]] Scene* DontDestroyOnLoadScene() const { return dontDestroy_; }
  // The scene a running recipe builds into; new objects go there instead of the active scene.
  [[nodiscard]] Scene* BuildingScene() const { return building_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Frame point, called by the world after deferred destruction.
  void ProcessLoads();

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneRecipe recipe;
  };
  const Entry* FindEntry(int buildIndex) const;
  void Build(SceneLoadState& load);
  void Activate(SceneLoadState& load);
  void Unload(Scene& scene);

  World& world_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<Scene>> scenes_;   // load order; [0] is DontDestroyOnLoad
  std::vector<std::shared_ptr<SceneLoadState>> loads_;
  std::vector<Scene*> unloadRequests_;
  Scene* active_ = nullptr;
  Scene* dontDestroy_ = nullptr;
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
};

}  // namespace engine
