#pragma once
// The effect sources the audio controller lends to playing sound players. Each source is a copy of a template
// object holding an AudioSource, made under the owner's transform. Get activates a kept source or makes a new one
// (there is no cap on sources in use: the mixer's voice limit decides what is heard); Release deactivates it and
// keeps it, up to maxSize kept, destroying the rest.
//
// The collection check refuses, with one error line, a Release of a source the pool already holds, so one source
// is never lent to two players. Sources destroyed from outside (a scene change) simply drop out.

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag {

class AudioSourcePool {
 public:
  static constexpr int kDefaultCapacity = 10;
  static constexpr int kMaxSize = 20;

  AudioSourcePool() = default;
  // `base` is copied for each new source; without one a plain object with a silent-on-awake source is made.
  AudioSourcePool(engine::GameObject* base, engine::Transform* parent, bool collectionCheck = true,
                  int defaultCapacity = kDefaultCapacity, int maxSize = kMaxSize);
  // A copy is an empty pool with the same settings: sources belong to one owner.
  AudioSourcePool(const AudioSourcePool& other);
  AudioSourcePool& operator=(const AudioSourcePool& other);

  // Null only when no source could be made (no world).
  [[nodiscard]] engine::AudioSource* Get();
  void Release(engine::AudioSource* source);
  // Destroys every kept source.
  void Clear();

  [[nodiscard]] int CountAll() const;       // made and not yet destroyed
  [[nodiscard]] int CountInactive() const;  // kept in the pool
  [[nodiscard]] int CountActive() const { return CountAll() - CountInactive(); }
  [[nodiscard]] int CountCreated() const { return created; }
  [[nodiscard]] int maxSize() const { return maxKept; }

 private:
  [[nodiscard]] engine::AudioSource* Create();
  void Prune();

  engine::Ref<engine::GameObject> baseSource;
  engine::Ref<engine::Transform> parentTransform;
  bool checkCollection = true;
  int maxKept = kMaxSize;
  std::vector<engine::Ref<engine::AudioSource>> inactive;
  std::vector<engine::Ref<engine::AudioSource>> made;  // every source this pool made and has not destroyed
  int created = 0;
  bool warnedNoBase = false;
};

}  // namespace crag
