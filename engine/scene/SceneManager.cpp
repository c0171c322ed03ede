/*
 * Keeps the world's scenes and moves queued loads and unloads forward one step at a time. The load
 * and unload calls only record requests; ProcessLoads does the work, first the unloads, then one
 * step of the oldest load. A load takes two steps in different calls: Build runs the recipe into a
 * new scene that is not yet loaded, and Activate makes that scene live and raises the events.
 * Scene objects are freed only at the end of ProcessLoads, so event handlers can still read a
 * scene that has just been unloaded.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1, nextHandle_++));
  dontDestroy_ = scenes_.back().get();
  dontDestroy_->loaded_ = true;
  // A world always has an active scene, so objects made before any load have a home.
  scenes_.push_back(std::make_unique<Scene>("Untitled", -1, nextHandle_++));
  active_ = scenes_.back().get();
  active_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

// Registering an index again replaces its entry, so a queued load that is not yet built will use
// the newer recipe.
void SceneManager::Register(int buildIndex, std::string name, SceneRecipe recipe) {
  std::erase_if(entries_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
  entries_.push_back({buildIndex, std::move(name), std::move(recipe)});
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

int SceneManager::sceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (e.name == name) return e.buildIndex;
  }
  return -1;
}

// The pointer goes into entries_ and holds only until the next Register, which erases, appends and
// sorts.
const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
  for (const Entry& e : entries_) {
    if (e.buildIndex == buildIndex) return &e;
  }
  return nullptr;
}

// An unknown index gives an operation that is already done and has a null scene(), so code
// awaiting it does not hang.
SceneLoadOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto load = std::make_shared<SceneLoadState>();
  load->buildIndex = buildIndex;
  load->mode = mode;
  if (!FindEntry(buildIndex)) {
    Log::Error("Scene with build index {} is not registered", buildIndex);
    load->Complete();
    return SceneLoadOperation(load);
  }
  loads_.push_back(load);
  return SceneLoadOperation(load);
}

SceneLoadOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene '{}' is not registered", name);
    auto load = std::make_shared<SceneLoadState>();
    load->Complete();
    return SceneLoadOperation(load);
  }
  return LoadSceneAsync(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { (void)LoadSceneAsync(buildIndex, mode); }

// The default scene has build index -1, so nothing happens while it is active. Otherwise a second
// copy is built, and the old one stays live until the copy activates.
void SceneManager::ReloadActiveScene() {
  if (active_ && active_->buildIndex() >= 0) LoadScene(active_->buildIndex());
}

void SceneManager::UnloadScene(Scene* scene) {
  if (scene && scene != dontDestroy_) unloadRequests_.push_back(scene);
}

void SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == dontDestroy_ || scene == active_) return;
  Scene* previous = active_;
  active_ = scene;
  activeSceneChanged.Invoke(previous, scene);
}

int SceneManager::sceneCount() const {
  return static_cast<int>(std::count_if(scenes_.begin(), scenes_.end(), [&](const auto& s) {
    return s.get() != dontDestroy_ && s->loaded_;
  }));
}

// Counts loaded scenes in load order; an index that is negative or too large gives null.
Scene* SceneManager::GetSceneAt(int index) const {
  int i = 0;
  for (const auto& s : scenes_) {
    if (s.get() == dontDestroy_ || !s->loaded_) continue;
    if (i++ == index) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (const auto& s : scenes_) {
    if (s->loaded_ && s->buildIndex() == buildIndex && s.get() != dontDestroy_) return s.get();
  }
  return nullptr;
}

// Unlike the lookups by index, this one can also return the DontDestroyOnLoad scene.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->loaded_ && s->name() == name) return s.get();
  }
  return nullptr;
}

void SceneManager::Build(SceneLoadState& load) {
  const Entry* entry = FindEntry(load.buildIndex);
  scenes_.push_back(std::make_unique<Scene>(entry->name, entry->buildIndex, nextHandle_++));
  Scene* scene = scenes_.back().get();
  load.scene = scene;
  // The previous value is put back after the recipe, so new objects go to this scene only while
  // its recipe runs.
  Scene* outer = building_;
  building_ = scene;
  if (entry->recipe) entry->recipe(*scene);
  building_ = outer;
  load.built = true;
  load.SetProgress(0.9f);
}

void SceneManager::Unload(Scene& scene) {
  // Stops a second entry if destroying the roots or a sceneUnloaded handler leads back here.
  if (scene.unloading_) return;
  scene.unloading_ = true;
  // Roots go in order; each takes its children with it.
  while (!scene.roots_.empty()) world_.DestroyNow(*scene.roots_.front());
  scene.loaded_ = false;
  sceneUnloaded.Invoke(&scene);
  // Cleared after the event, so sceneUnloaded handlers still see this scene as the active one.
  if (active_ == &scene) active_ = nullptr;
}

void SceneManager::Activate(SceneLoadState& load) {
  Scene* scene = load.scene;
  if (load.mode == LoadSceneMode::Single) {
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
      Scene* other = scenes_[i].get();
      if (other != dontDestroy_ && other != scene && other->loaded_) Unload(*other);
    }
  }
  scene->loaded_ = true;
  // Read after the unloads: if the active scene was among them, this is null and handlers get null
  // as the previous scene.
  Scene* previous = active_;
  if (load.mode == LoadSceneMode::Single || !active_) {
    active_ = scene;
    activeSceneChanged.Invoke(previous, scene);
  }
  // Wake the new scene: every root in order, Awake and OnEnable before any Start.
  const std::vector<GameObject*> roots = scene->roots_;
  // Runs over a copy, so objects that waking code adds to roots_ do not disturb the loop; they are
  // not visited here.
  for (GameObject* root : roots) world_.RefreshActive(*root);
  // Completed before the event, so sceneLoaded handlers find the operation done and its progress
  // at 1.
  load.Complete();
  sceneLoaded.Invoke(scene, load.mode);
}

void SceneManager::ProcessLoads() {
  for (Scene* scene : unloadRequests_) {
    // A scene requested twice is skipped the second time, because Unload has cleared loaded_.
    if (scene->loaded_) Unload(*scene);
  }
  unloadRequests_.clear();

  // One load step per frame point: build a requested scene, or activate a built one that is allowed to.
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    // Refers to the shared state, not to the vector slot, so it stays valid if waking code queues
    // another load and loads_ grows.
    SceneLoadState& load = *loads_[i];
    if (!load.built) {
      Build(load);
      break;  // activation waits at least until the next frame, so 0.9 is observable
    }
    // A load held back here also holds those behind it: with A waiting for permission, B is not
    // even built.
    if (load.allowSceneActivation) {
      Activate(load);
      loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    break;  // loads complete in request order
  }
  std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
    // Both flags are needed: a scene that is built but not activated also has loaded_ false and
    // must stay.
    const bool gone = !s->loaded_ && s->unloading_;
    return gone;
  });
}

}  // namespace engine
