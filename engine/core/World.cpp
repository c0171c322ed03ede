/*
 * Owns the game objects and systems and drives them frame by frame. Objects enter through Adopt;
 * RefreshActive and RefreshComponent then turn activity changes into Awake, OnEnable and OnDisable
 * and keep the update lists in step. Tick runs input, fixed steps, starts, updates, late updates
 * and rendering, and only then destroys objects and processes scene loads. Destroy merely marks
 * and queues, so objects stay valid for the rest of the frame. Freed objects leave null slots
 * until CompactObjects closes them, which keeps index walks over the list valid.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/io/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

World* World::current_ = nullptr;

// The previous world is saved before being replaced, so worlds can nest; the destructor puts it
// back, which requires them to end in reverse order.
World::World(std::unique_ptr<Clock> clock) : previous_(current_), clock_(std::move(clock)) {
  current_ = this;
  time_.fixedDeltaTime = Time::kDefaultFixedDeltaTime;
  // Seeds the first frame's delta, which then counts from construction and not from the clock's
  // zero.
  lastRealTime_ = clock_->Now();
  scenes_ = std::make_unique<SceneManager>(*this);
}

World::~World() {
  tearingDown_ = true;
  routines_.StopAll();
  // Every object goes first (their OnDisable/OnDestroy may still talk to systems), then the systems.
  for (auto& go : objects_) {
    // Only roots are destroyed here: FreeMarked takes the children along and leaves null slots,
    // hence the test for null.
    if (go && !go->transform()->parent()) DestroyNow(*go);
  }
  objects_.clear();
  scenes_.reset();
  // Newest first. A system is unlisted before it goes, so nothing finds it half destroyed; indices, not
  // iterators, walk the list everywhere because a callback may make a new system mid-walk.
  while (!systems_.empty()) {
    std::unique_ptr<WorldSystem> system = std::move(systems_.back());
    systems_.pop_back();
    std::erase_if(systemsByType_, [&](const auto& entry) { return entry.second == system.get(); });
    system.reset();
  }
  // Closed after the objects and systems, whose last callbacks may still write settings.
  if (settings_) settings_->Close();
  settings_.reset();
  current_ = previous_;
}

World& World::Current() {
  assert(current_ != nullptr && "no engine world is running");
  return *current_;
}

SettingsStore& World::Settings() {
  // Opened on first request. Elsewhere settings_ is tested for null, so a world that never asks
  // for settings opens no database.
  if (!settings_) {
    settings_ = std::make_unique<SettingsStore>();
    settings_->Open(DataPaths::PersistentDataPath() / "settings.db");
  }
  return *settings_;
}

// ---- objects --------------------------------------------------------------------------------------------------

void World::Adopt(std::unique_ptr<GameObject> object, Scene* scene, Transform* parent) {
  GameObject& go = *object;
  go.world_ = this;
  // Given out before any activation, because the update lists take the sequence number on both Add
  // and Remove.
  for (auto& c : go.components_) c->sequence_ = NextSequence();
  // The index the object is about to occupy, which lets FreeMarked find it without a search.
  go.worldSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  NoteFindableChange();
  if (parent) {
    // A parent decides the scene, and the scene argument is then ignored. AttachChild only links,
    // so no callbacks run inside Adopt.
    go.scene_ = parent->gameObject()->scene();
    parent->AttachChild(go.transform_);
  } else {
    go.scene_ = scene;
    if (scene) scene->roots_.push_back(&go);
  }
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  // While a scene is being built, new objects go into it and not into the active one.
  Scene* scene = scenes_->BuildingScene() ? scenes_->BuildingScene() : scenes_->GetActiveScene();
  Adopt(std::move(object), scene, parent);
  RefreshActive(*raw);
  return raw;
}

GameObject* World::CreateTemplate(std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  // With neither scene nor parent, RefreshActive can never find it active, so its components are
  // not awoken; it serves as a source for Instantiate.
  Adopt(std::move(object), nullptr, nullptr);
  return raw;
}

namespace {
void CollectHierarchy(const GameObject& go, std::vector<const GameObject*>& out) {
  out.push_back(&go);
  for (const Transform* child : go.transform()->children()) CollectHierarchy(*child->gameObject(), out);
}
}  // namespace

GameObject* World::Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
  std::vector<const GameObject*> sources;
  CollectHierarchy(source, sources);

  std::unordered_map<ObjectId, ObjectId> map;
  ObjectRegistry& registry = ObjectRegistry::Instance();
  for (const GameObject* go : sources) {
    // All ids are reserved before anything is copied. If a component on A refers to its child B,
    // copying A's Ref already yields the id of B's copy, although that copy does not exist yet.
    map.emplace(go->id(), registry.Reserve());
    for (const auto& c : go->components()) map.emplace(c->id(), registry.Reserve());
  }

  std::vector<std::unique_ptr<GameObject>> copies;
  copies.reserve(sources.size());
  {
    // Limited to this block, so Ref copies made later, for instance by an Awake, are not remapped.
    CloneContext context(map);
    for (const GameObject* go : sources) {
      auto copy = std::make_unique<GameObject>(*go);
      // Component 0 is not cloned here; the code below relies on the GameObject copy constructor
      // having provided the copy's transform.
      for (std::size_t i = 1; i < go->components().size(); ++i) {
        const Component& c = *go->components()[i];
        std::unique_ptr<Component> cloned = c.cloner_ ? c.cloner_(c) : nullptr;
        if (!cloned) {
          Log::Error("Instantiate: component {} on '{}' cannot be copied", typeid(c).name(), go->name());
          // Gives back the id reserved for this component. References to it among the copies were
          // remapped to that id and read null.
          registry.Release(map.at(c.id()));
          continue;
        }
        cloned->gameObject_ = copy.get();
        cloned->typeKey_ = c.typeKey_;  // the cloner makes the source's own type
        copy->components_.push_back(std::move(cloned));
      }
      copies.push_back(std::move(copy));
    }
  }

  // Rebuild the hierarchy: sources are in depth-first order, so every parent precedes its children.
  std::unordered_map<const GameObject*, GameObject*> copyOf;
  for (std::size_t i = 0; i < sources.size(); ++i) copyOf.emplace(sources[i], copies[i].get());
  GameObject* root = copies[0].get();
  root->SetName(source.name() + "(Clone)");
  Scene* scene = scenes_->BuildingScene() ? scenes_->BuildingScene() : scenes_->GetActiveScene();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    GameObject* copy = copies[i].get();
    Transform* copyParent = nullptr;
    // For i > 0 the source's parent is itself in the list, so the lookup cannot miss.
    if (i > 0) copyParent = copyOf.at(sources[i]->transform()->parent()->gameObject())->transform();
    // Only the root is given a scene; Adopt takes the others' scene from their parent, adopted
    // earlier in this loop.
    Adopt(std::move(copies[i]), i == 0 ? scene : nullptr, copyParent);
    (void)copy;
  }
  // Attaching keeps the local transform (or the world one) by itself. It may also wake the copy, whose Awake or
  // OnEnable can move or reparent it: nothing here writes the transform again after that.
  if (parent) root->transform()->SetParent(parent, worldPositionStays);
  SetSceneRecursive(*root, parent ? parent->gameObject()->scene() : scene);
  RefreshActive(*root);
  return root;
}

GameObject* World::Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* copy = Instantiate(source, parent, false);
  copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

void World::SetSceneRecursive(GameObject& object, Scene* scene) {
  object.scene_ = scene;
  for (Transform* child : object.transform()->children()) SetSceneRecursive(*child->gameObject(), scene);
}

void World::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->destroyPending_) return;
  if (delaySeconds > 0.f) {
    // Not marked as pending, so an immediate Destroy can still overtake it. The deadline is in
    // scaled game time: a delay of 2 at time 10 falls due at 12, and a time scale of 0 holds it
    // back.
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + static_cast<double>(delaySeconds)});
    return;
  }
  // Checked after the delay branch, so a delayed request for a Transform is refused when it falls
  // due.
  if (ObjectCast<Transform>(object)) {
    Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
    return;
  }
  object->destroyPending_ = true;
  destroyQueue_.push_back(Ref<Object>(object));
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Scenes list roots only, so a call on a child moves its whole hierarchy.
  GameObject* root = object->transform()->root()->gameObject();
  if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping '{}' instead", root->name());
  Scene* ddol = scenes_->DontDestroyOnLoadScene();
  if (root->scene() == ddol || root->IsTemplate()) return;
  std::erase(root->scene()->roots_, root);
  ddol->roots_.push_back(root);
  SetSceneRecursive(*root, ddol);
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& go : objects_) {
    // Slots freed earlier in the frame are null until compaction. Among equal names the object
    // adopted first wins.
    if (go && go->activeInHierarchy() && !go->IsDestroyPending() && go->name() == name) return go.get();
  }
  return nullptr;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& g) {
    return g && !g->IsTemplate();
  }));
}

// ---- lifecycle ------------------------------------------------------------------------------------------------

void World::RefreshActive(GameObject& go) {
  const Transform* parent = go.transform()->parent();
  // Active needs the object's own flag, no pending destruction, and an active parent or, for a
  // root, a loaded scene. A root without a scene is therefore never active.
  const bool should = go.activeSelf_ && !go.destroyPending_ &&
                      (parent ? parent->gameObject()->activeInHierarchy_ : (go.scene_ && go.scene_->loaded_));
  // Children depend on this object only through activeInHierarchy_, so an unchanged value ends the
  // recursion.
  if (should == go.activeInHierarchy_) return;
  // Stored before the callbacks, so they see the new state and a nested refresh does not repeat
  // the change.
  go.activeInHierarchy_ = should;
  NoteFindableChange();
  // Waking goes from the object down to its children; going inactive runs the other way, children
  // first.
  if (should) {
    // Index loops: a callback may add components or children while we walk.
    for (std::size_t i = 0; i < go.components_.size(); ++i) RefreshComponent(*go.components_[i]);
    for (std::size_t i = 0; i < go.transform()->children().size(); ++i)
      RefreshActive(*go.transform()->children()[i]->gameObject());
  } else {
    for (std::size_t i = 0; i < go.transform()->children().size(); ++i)
      RefreshActive(*go.transform()->children()[i]->gameObject());
    for (std::size_t i = 0; i < go.components_.size(); ++i) RefreshComponent(*go.components_[i]);
  }
}

void World::RefreshComponent(Component& c) {
  GameObject& go = *c.gameObject_;
  if (!go.activeInHierarchy_ || c.destroyPending_) {
    if (c.enabledState_) DisableComponent(c);
    return;
  }
  if (!c.awoken_) {
    // Set before the call so that a refresh triggered from inside Awake cannot run it twice.
    c.awoken_ = true;
    c.Awake();
    if (!go.activeInHierarchy_ || c.destroyPending_) return;  // Awake deactivated or destroyed it
  }
  // Awake has run even for a component that is switched off; only OnEnable depends on its own
  // flag.
  const bool should = c.IsEnabledSelf();
  if (should && !c.enabledState_) {
    EnableComponent(c);
  } else if (!should && c.enabledState_) {
    DisableComponent(c);
  }
}

void World::EnableComponent(Component& c) {
  // Set first so that a nested refresh does not enable it twice, and so that OnEnable switching it
  // off shows up in the check below.
  c.enabledState_ = true;
  c.OnEnable();
  if (!c.enabledState_) return;  // OnEnable disabled it again
  // Start runs once per component, so enabling it again later queues nothing once it has started.
  if (!c.started_) pendingStarts_.push_back(&c);
  if (!(c.scheduleOptOut_ & Component::kNoFixedUpdate)) fixedUpdates_.Add(&c, c.sequence_);
  if (!(c.scheduleOptOut_ & Component::kNoUpdate)) updates_.Add(&c, c.sequence_);
  if (!(c.scheduleOptOut_ & Component::kNoLateUpdate)) lateUpdates_.Add(&c, c.sequence_);
}

void World::DisableComponent(Component& c) {
  c.enabledState_ = false;
  fixedUpdates_.Remove(&c, c.sequence_);
  updates_.Remove(&c, c.sequence_);
  lateUpdates_.Remove(&c, c.sequence_);
  // Blanked, not erased, because FlushStarts may be walking this list by index and erasing would
  // shift the entries still to come.
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), &c, static_cast<Component*>(nullptr));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) routines_.StopAllOf(behaviour);
  c.OnDisable();
}

void World::FlushStarts() {
  // Components enabled by a Start join this same flush: Start always precedes the first update.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    // A component switched off and on again before its Start has one blanked entry and one new
    // one; started_ guards against a second Start.
    if (!c || c->started_ || !c->enabledState_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

// ---- destruction ----------------------------------------------------------------------------------------------

void World::CollectDestroyCallbacks(GameObject& go, std::vector<Component*>& disable, std::vector<Component*>& destroy) {
  // Children are collected before their parent, so their callbacks come first.
  for (Transform* child : go.transform()->children()) CollectDestroyCallbacks(*child->gameObject(), disable, destroy);
  for (auto& c : go.components_) {
    if (c->enabledState_) disable.push_back(c.get());
    // A component that never ran Awake gets no OnDestroy either.
    if (c->awoken_) destroy.push_back(c.get());
  }
}

void World::DestroyNow(GameObject& go) {
  go.destroyPending_ = true;
  std::vector<Component*> disable, destroy;
  // Both lists are gathered before any callback runs, because callbacks may change the hierarchy
  // being walked.
  CollectDestroyCallbacks(go, disable, destroy);
  for (Component* c : disable) {
    // An earlier OnDisable in this loop may already have disabled it.
    if (c->enabledState_) DisableComponent(*c);
  }
  // Comes after all OnDisable calls, so no component in the hierarchy is torn down while another
  // still awaits its OnDisable.
  for (Component* c : destroy) c->OnDestroy();
  FreeMarked(go);
}

void World::FreeMarked(GameObject& go) {
  // Children first; the root leaves its parent (or scene) before it is freed.
  while (!go.transform()->children().empty()) FreeMarked(*go.transform()->children().back()->gameObject());
  if (Transform* parent = go.transform()->parent()) {
    parent->DetachChild(go.transform());
  } else if (go.scene_) {
    std::erase(go.scene_->roots_, &go);
  }
  for (auto& c : go.components_) {
    if (c->enabledState_) DisableComponent(*c);
    // Repeated although DisableComponent does it, because OnDisable or OnDestroy may have started
    // new routines since.
    if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) routines_.StopAllOf(behaviour);
  }
  // Adopt and CompactObjects keep the slot; the search only guards against an object this world does not hold.
  std::size_t slot = go.worldSlot_;
  if (slot >= objects_.size() || objects_[slot].get() != &go) {
    slot = static_cast<std::size_t>(std::find_if(objects_.begin(), objects_.end(),
                                                 [&go](const auto& g) { return g.get() == &go; }) -
                                    objects_.begin());
  }
  if (slot < objects_.size()) {
    // Frees the object, so go must not be touched afterwards. The slot stays as a null hole, which
    // keeps the other objects' worldSlot_ values right.
    objects_[slot].reset();
    objectHoles_ = true;
  }
}

void World::DestroyNow(Component& c) {
  GameObject& go = *c.gameObject_;
  // From here on RefreshComponent will not enable it again, whatever the callbacks do.
  c.destroyPending_ = true;
  if (c.enabledState_) DisableComponent(c);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) routines_.StopAllOf(behaviour);
  if (c.awoken_) c.OnDestroy();
  auto& list = go.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      // Frees the component and invalidates the iterator, so the loop has to end here.
      list.erase(it);
      break;
    }
  }
}

void World::ProcessDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].at <= time_.time) {
      Object* object = delayedDestroys_[i].object.get();
      // The last entry fills the gap and i stays put so that it is tested next: if A is due in [A,
      // B, C], the list becomes [C, B]. The object was read first, as its entry is overwritten.
      delayedDestroys_[i] = delayedDestroys_.back();
      delayedDestroys_.pop_back();
      Destroy(object);
    } else {
      ++i;
    }
  }
}

void World::ProcessDestroys() {
  // OnDestroy may destroy more: keep going until the queue is empty.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    Object* object = destroyQueue_[i].get();
    // Already freed, for example a child queued separately whose parent was destroyed earlier in
    // this loop.
    if (!object) continue;
    if (auto* go = ObjectCast<GameObject>(object)) {
      RefreshActive(*go);  // a marked object is no longer active: OnDisable runs through the normal path
      DestroyNow(*go);
    } else if (auto* c = ObjectCast<Component>(object)) {
      DestroyNow(*c);
    } else {
      Log::Warning("Destroy ignored for '{}': assets live as long as the asset database", object->name());
      // The asset stays alive, so the mark set by Destroy is taken back.
      object->destroyPending_ = false;
    }
  }
  destroyQueue_.clear();
  CompactObjects();
}

void World::CompactObjects() {
  if (!objectHoles_) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g == nullptr; });
  // Removal keeps the order but shifts objects down: [A, null, C] becomes [A, C], and C's slot
  // goes from 2 to 1.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
  objectHoles_ = false;
}

// ---- the frame ------------------------------------------------------------------------------------------------

void World::RunFixedSteps() {
  const double step = time_.fixedDeltaTime;
  // The small tolerance keeps rounding from delaying a step that is due. With a step of 0.02, an
  // accumulated 0.05 runs two steps and carries about 0.01 into the next frame.
  while (fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    // Done for each step, since the walk below skips components that have not started and a
    // previous step may have enabled new ones.
    FlushStarts();
    time_.inFixedTimeStep = true;
    time_.fixedTime += step;
    fixedUpdates_.Walk([this](Component* c) {
      if (!c->started_ || !c->enabledState_) return;
      c->FixedUpdate();
      // Read after the call, so a component that opts out during its own FixedUpdate is dropped
      // from the list at once.
      if (c->scheduleOptOut_ & Component::kNoFixedUpdate) fixedUpdates_.Remove(c, c->sequence_);
    });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(time_.fixedDeltaTime);
    // A second pass, so that every system has finished its step before the first one delivers
    // callbacks.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStepCallbacks();
    routines_.RunFixedUpdateWaits();
    time_.inFixedTimeStep = false;
  }
}


void World::Tick() {
  World* outer = current_;
  // Makes World::Current() mean this world during its own frame, even if another is current
  // outside; the last line of Tick restores that one.
  current_ = this;

  clock_->BeginFrame();
  const double now = clock_->Now();
  // A clock that steps backwards counts as no time passing.
  const double unscaled = std::max(0.0, now - lastRealTime_);
  lastRealTime_ = now;
  // Limits how far one frame can move the game: with a maximum of 0.1, a 3 second stall advances
  // it by 0.1 times the time scale, while unscaledDeltaTime still reports 3.
  const double clamped = std::min(unscaled, static_cast<double>(time_.maximumDeltaTime));
  const double scaled = clamped * static_cast<double>(time_.timeScale);

  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(unscaled);
  time_.deltaTime = static_cast<float>(scaled);
  time_.unscaledTime = now;
  time_.time += scaled;
  time_.realtimeSinceStartup = now;

  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

  // At a time scale of 0 nothing accumulates, so fixed steps stop while Update still runs with a
  // deltaTime of 0.
  fixedAccumulator_ += scaled;
  RunFixedSteps();

  // Needed even after the fixed steps, which may not have run this frame or may have enabled
  // components in their last step.
  FlushStarts();
  updates_.Walk([this](Component* c) {
    if (!c->started_ || !c->enabledState_) return;
    c->Update();
    if (c->scheduleOptOut_ & Component::kNoUpdate) updates_.Remove(c, c->sequence_);
  });
  routines_.RunFrameWaits();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnTweens();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimators();
  lateUpdates_.Walk([this](Component* c) {
    if (!c->started_ || !c->enabledState_) return;
    c->LateUpdate();
    if (c->scheduleOptOut_ & Component::kNoLateUpdate) lateUpdates_.Remove(c, c->sequence_);
  });
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnCameraRig();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
  routines_.RunEndOfFrameWaits();

  // Runs before ProcessDestroys so that objects whose delay has expired are freed in this same
  // frame.
  ProcessDelayedDestroys();
  ProcessDestroys();
  scenes_->ProcessLoads();
  ProcessDestroys();  // what activation unloaded
  // Driven by real time, so a paused or slowed game does not hold it up.
  if (settings_) settings_->Tick(time_.realtimeSinceStartup);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();

  current_ = outer;
}

void World::RunFrames(int frames) {
  // Quit takes effect between frames: the frame that requests it still runs to its end.
  for (int i = 0; i < frames && !quitRequested_; ++i) Tick();
}

void World::RunSeconds(double simulatedSeconds) {
  auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get());
  const double frame = virtualClock ? virtualClock->FrameSeconds() : VirtualClock::kDefaultFrameSeconds;
  // Rounded to the nearest frame, as a quotient just below a whole number would lose one when
  // truncated: 1 second at 1/60 gives 60 frames. Without a virtual clock the default frame length
  // is assumed.
  RunFrames(static_cast<int>(std::llround(simulatedSeconds / frame)));
}

// ---- application ----------------------------------------------------------------------------------------------

void World::ForEachLiveComponent(void (*fn)(Component&, bool), bool value) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go || !go->activeInHierarchy()) continue;
    for (std::size_t j = 0; j < go->components_.size(); ++j) {
      Component& c = *go->components_[j];
      // Tested right before each call, since an earlier callback may have disabled this component.
      if (c.enabledState_) fn(c, value);
    }
  }
}

void World::SetApplicationPaused(bool paused) {
  ForEachLiveComponent([](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationPause(paused);
  // Saved last, so values written by the pause callbacks are included.
  if (paused && settings_) settings_->Save();
}

void World::SetApplicationFocus(bool focused) {
  ForEachLiveComponent([](Component& c, bool v) { c.OnApplicationFocus(v); }, focused);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationFocus(focused);
  if (!focused && settings_) settings_->Save();
}

void World::Quit() {
  if (quitRequested_) return;
  // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once instead of
  // recursing.
  quitRequested_ = true;
  ForEachLiveComponent([](Component& c, bool) { c.OnApplicationQuit(); }, true);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationQuit();
  if (settings_) settings_->Save();
}

}  // namespace engine
