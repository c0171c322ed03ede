#pragma once
// A pool of scene objects made up front from weighted samples. Every object is created by PopulatePool, inactive
// under `poolParent`; GetFromPool then hands one out, at random with each pooled object equally likely (which
// weights the samples by the objects they have left) or in the configured fixed order. Objects handed out are
// registered until PutBackToPool takes them back; with `autoLoop` an empty pool first takes back the oldest-slot
// object that is out. The pool neither activates nor places what it hands out.
//
// A configuration whose weights are all zero, or that has a negative weight or amount, an order entry naming no
// sample or a sample without a template, is refused with one error line. A pool that has nothing to hand out
// returns null with a warning, instead of inventing an object.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "samples/pool/CreatedObjectRegistry.h"
#include "samples/pool/PoolConfigSO.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag::samples {

class GameObjectPool final : public engine::Behaviour {
 public:
  static constexpr int kLargePoolSize = 200;
  static constexpr std::uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;

  PoolConfigSO* poolData = nullptr;
  engine::Ref<engine::Transform> poolParent;

  void PopulatePool();
  engine::GameObject* GetFromPool();
  engine::GameObject* GetACopyOfObject(engine::GameObject* source);
  void PutBackToPool(engine::GameObject* object);
  void ClearPool() { _poolLoop.clear(); }
  [[nodiscard]] bool IsPoolEmpty() const { return _poolLoop.empty(); }

  // The pool draws from its own generator, so a run with the same seed hands out the same objects.
  void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

  [[nodiscard]] int frequencySum() const { return frequencySum_; }
  [[nodiscard]] const std::vector<int>& selectionList() const { return _poolLoop; }
  [[nodiscard]] int InUseCount(int sample) const;
  [[nodiscard]] std::size_t QueuedCount(int sample) const;
  [[nodiscard]] std::size_t OutCount() const { return createdObjects_.Count(); }
  // The sample an object that is out belongs to; -1 when it is not out.
  [[nodiscard]] int SampleOf(const engine::GameObject* object) const;

 private:
  [[nodiscard]] bool Refuses(const PoolOrderVO& data) const;
  engine::GameObject* TakeFromQueue(int sample);
  void Register(engine::GameObject* object, int sample);

  int frequencySum_ = 0;
  std::map<int, std::deque<engine::Ref<engine::GameObject>>> poolQueues_;
  std::map<int, int> inUseCounts_;
  std::vector<int> _poolLoop;  // one entry per object that may come out next
  CreatedObjectRegistry createdObjects_;
  engine::Random random_{kDefaultSeed};
};

}  // namespace crag::samples
