/*
 * Lends audio sources and takes them back, reusing the one returned last before making another.
 * One list holds the idle sources, the other those made, idle or lent, and the number in use is
 * the difference of their counts. Both hold references that read as null once their object is
 * destroyed, so lookups and counts skip such entries and a release prunes them.
 */
#include "framework/audio/AudioSourcePool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace crag {

AudioSourcePool::AudioSourcePool(engine::GameObject* base, engine::Transform* parent, bool collectionCheck,
                                 int defaultCapacity, int maxSize)
    : baseSource(base), parentTransform(parent), checkCollection(collectionCheck), maxKept(std::max(maxSize, 0)) {
  // maxKept is already clamped to 0 or more, so the larger of the two is never negative and the
  // cast cannot wrap. The defaults 10 and 20 reserve room for 20.
  inactive.reserve(static_cast<std::size_t>(std::max(defaultCapacity, maxKept)));
}

AudioSourcePool::AudioSourcePool(const AudioSourcePool& other)
    : baseSource(other.baseSource),
      parentTransform(other.parentTransform),
      checkCollection(other.checkCollection),
      maxKept(other.maxKept) {}

AudioSourcePool& AudioSourcePool::operator=(const AudioSourcePool& other) {
  if (this != &other) {
    Clear();
    baseSource = other.baseSource;
    parentTransform = other.parentTransform;
    checkCollection = other.checkCollection;
    maxKept = other.maxKept;
    // Clear destroys only the idle sources. Those still lent out live on and merely drop out of
    // this pool's counts.
    made.clear();
  }
  return *this;
}

// Returns a source that is not yet in the idle list; Get activates it. Null means there is no
// current world.
engine::AudioSource* AudioSourcePool::Create() {
  engine::World* world = engine::World::TryCurrent();
  if (world == nullptr) return nullptr;
  engine::AudioSource* source = nullptr;
  if (engine::GameObject* base = baseSource.get()) {
    engine::GameObject* copy = world->Instantiate(*base, parentTransform.get());
    source = copy->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
      engine::Log::Error("Effect source template '{}' holds no AudioSource; adding one", base->name());
      source = copy->AddComponent<engine::AudioSource>();
      source->SetPlayOnAwake(false);
    }
  } else {
    if (!warnedNoBase) {
      warnedNoBase = true;
      engine::Log::Warning("No effect source template set; effects play on plain sources");
    }
    engine::GameObject* go = world->CreateGameObject("SfxSource", parentTransform.get());
    // Deactivated before the source is added, so play-on-awake is already off when Get activates
    // the object.
    go->SetActive(false);
    source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
  }
  ++created;
  made.emplace_back(source);
  return source;
}

void AudioSourcePool::Prune() {
  std::erase_if(inactive, [](const engine::Ref<engine::AudioSource>& s) { return s.get() == nullptr; });
  std::erase_if(made, [](const engine::Ref<engine::AudioSource>& s) { return s.get() == nullptr; });
}

engine::AudioSource* AudioSourcePool::Get() {
  engine::AudioSource* source = nullptr;
  // A kept source may have been destroyed meanwhile; its entry is popped and the next one tried.
  // Only when the list runs out is a new source made.
  while (source == nullptr && !inactive.empty()) {
    source = inactive.back().get();
    inactive.pop_back();
  }
  if (source == nullptr) source = Create();
  if (source != nullptr) source->gameObject()->SetActive(true);
  return source;
}

void AudioSourcePool::Release(engine::AudioSource* source) {
  if (source == nullptr) return;
  const auto isSource = [source](const engine::Ref<engine::AudioSource>& s) { return s.get() == source; };
  // Without this check a source released twice would sit in the list twice, and two Get calls
  // could lend it to two players.
  if (checkCollection && std::any_of(inactive.begin(), inactive.end(), isSource)) {
    engine::Log::Error("Effect source '{}' was released to the pool twice; ignored", source->gameObject()->name());
    return;
  }
  // Dead entries must go first, or they would take up room in the size test below.
  Prune();
  // With a limit of 20, a release that finds 19 idle sources is kept and one that finds 20 is
  // destroyed. A limit of 0 keeps none.
  if (static_cast<int>(inactive.size()) < maxKept) {
    source->gameObject()->SetActive(false);
    inactive.emplace_back(source);
    return;
  }
  // Dropped from the list at once, so the counts do not depend on when the destruction takes
  // effect.
  std::erase_if(made, isSource);
  engine::Destroy(source->gameObject());
}

void AudioSourcePool::Clear() {
  for (const engine::Ref<engine::AudioSource>& kept : inactive) {
    if (engine::AudioSource* source = kept.get()) {
      std::erase_if(made, [source](const engine::Ref<engine::AudioSource>& s) { return s.get() == source; });
      engine::Destroy(source->gameObject());
    }
  }
  inactive.clear();
}

int AudioSourcePool::CountAll() const {
  return static_cast<int>(std::count_if(made.begin(), made.end(), [](const auto& s) { return s.get() != nullptr; }));
}

int AudioSourcePool::CountInactive() const {
  return static_cast<int>(
      std::count_if(inactive.begin(), inactive.end(), [](const auto& s) { return s.get() != nullptr; }));
}

}  // namespace crag
