/*
 * Hands out prebuilt objects by keeping two structures side by side: a queue of idle objects for
 * each sample, and a selection list of sample indices that decides which queue is used next.
 * GetFromPool draws an index from the list and takes an object from that queue; PutBackToPool
 * returns the object to its queue and its index to the end of the list. Objects that are out sit
 * in the registry under their identifier, which is how a returned or copied object is traced to
 * its sample. PopulatePool has to run first, since the queues and the list start empty.
 */
#include "samples/pool/GameObjectPool.h"

#include <algorithm>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace crag::samples {
namespace {

CreatedObjectRegistry::Key KeyOf(const engine::GameObject& object) { return object.id().Key(); }

}  // namespace

// Runs before PopulatePool changes anything, so a refused configuration leaves the current queues
// and list as they were. A single weight of 0 passes as long as the sum is positive, and the order
// is checked only when it is in use.
bool GameObjectPool::Refuses(const PoolOrderVO& data) const {
  int sum = 0;
  for (const Sample& sample : data.sampleList) {
    if (sample.Frequency < 0) {
      engine::Log::Error("Pool refused: sample '{}' has the negative weight {}", sample.templateName, sample.Frequency);
      return true;
    }
    if (!engine::AssetDatabase::HasTemplate(sample.templateName)) {
      engine::Log::Error("Pool refused: sample '{}' names no template", sample.templateName);
      return true;
    }
    sum += sample.Frequency;
  }
  if (sum <= 0) {
    engine::Log::Error("Pool refused: its sample weights are all zero");
    return true;
  }
  if (data.sampleAmount < 0) {
    engine::Log::Error("Pool refused: the negative sample amount {}", data.sampleAmount);
    return true;
  }
  if (data.usePoolOrder) {
    for (const PoolStringIntPair& entry : data.poolOrder) {
      if (entry.Id < 0 || static_cast<std::size_t>(entry.Id) >= data.sampleList.size()) {
        engine::Log::Error("Pool refused: its order names sample {}, which does not exist", entry.Id);
        return true;
      }
    }
  }
  return false;
}

void GameObjectPool::PopulatePool() {
  if (!poolData) return;
  const PoolOrderVO& data = poolData->data;
  if (Refuses(data)) return;
  frequencySum_ = 0;
  for (const Sample& sample : data.sampleList) frequencySum_ += sample.Frequency;
  inUseCounts_.clear();
  if (data.sampleAmount * frequencySum_ >= kLargePoolSize) engine::Log::Warning("Pool size over 200 objects ");

  poolQueues_.clear();
  _poolLoop.clear();
  _poolLoop.reserve(static_cast<std::size_t>(frequencySum_));
  engine::Transform* parent = poolParent.get();
  for (int k = 0; k < static_cast<int>(data.sampleList.size()); ++k) {
    const Sample& sample = data.sampleList[static_cast<std::size_t>(k)];
    inUseCounts_[k] = 0;
    // In random mode, weights 3 and 1 with an amount of 2 make 6 and 2 objects, and the list holds
    // six 0s and two 1s: sample 0 comes first with a chance of 6 in 8. In ordered mode the weight
    // alone is the count.
    const int count = data.usePoolOrder ? sample.Frequency : data.sampleAmount * sample.Frequency;
    std::deque<engine::Ref<engine::GameObject>>& queue = poolQueues_[k];
    const engine::GameObject* source = engine::AssetDatabase::GetTemplate(sample.templateName);
    for (int i = 0; i < count; ++i) {
      _poolLoop.push_back(k);
      engine::GameObject* object = engine::Instantiate(*source, parent);
      object->SetActive(false);
      queue.emplace_back(object);
    }
  }
  // The loop above filed the indices grouped by sample; ordered mode needs them in the configured
  // sequence, so 0, 1, 0 replaces 0, 0, 1.
  if (data.usePoolOrder) {
    _poolLoop.clear();
    for (const PoolStringIntPair& entry : data.poolOrder) _poolLoop.push_back(entry.Id);
  }
}

// Takes from the front while returned objects join at the back, so the object idle longest is
// reused first. Null means an unknown sample or no living object left.
engine::GameObject* GameObjectPool::TakeFromQueue(int sample) {
  auto it = poolQueues_.find(sample);
  if (it == poolQueues_.end()) return nullptr;
  while (!it->second.empty()) {
    engine::GameObject* object = it->second.front().get();
    it->second.pop_front();
    if (object) return object;  // an object destroyed by someone else is simply gone from the pool
  }
  return nullptr;
}

void GameObjectPool::Register(engine::GameObject* object, int sample) {
  createdObjects_.Set(KeyOf(*object), CreatedObject(sample, object));
}

engine::GameObject* GameObjectPool::GetFromPool() {
  if (!poolData) return nullptr;
  const PoolOrderVO& data = poolData->data;
  // Taking an object back also puts its index into the list, which gives the draw below something
  // to find.
  if (data.autoLoop && _poolLoop.empty()) {
    if (const CreatedObject* oldest = createdObjects_.First()) PutBackToPool(oldest->object.get());
  }
  if (_poolLoop.empty()) {
    engine::Log::Warning("Pool has nothing left to hand out");
    return nullptr;
  }
  // Ordered mode takes the front entry, and returned indices join at the back, so objects put back
  // come round again after the rest of the order.
  const int position = data.usePoolOrder ? 0 : random_.Range(0, static_cast<int>(_poolLoop.size()));
  const int k = _poolLoop[static_cast<std::size_t>(position)];
  const bool known = k >= 0 && static_cast<std::size_t>(k) < data.sampleList.size();  // the asset may have changed
  const int limit = !known ? 0 : data.usePoolOrder ? data.sampleList[static_cast<std::size_t>(k)].Frequency : data.sampleAmount;
  engine::GameObject* object = InUseCount(k) < limit ? TakeFromQueue(k) : nullptr;
  // The entry goes even when no object came out, so the next call does not meet the same entry
  // again.
  _poolLoop.erase(_poolLoop.begin() + position);
  if (!object) {
    engine::Log::Warning("Pool has no object of sample {} to hand out", k);
    return nullptr;
  }
  Register(object, k);
  return object;
}

// The copy is another pooled object of the same sample, not a clone of the source's present state.
// The source must still be out, because its sample is found through the registry.
engine::GameObject* GameObjectPool::GetACopyOfObject(engine::GameObject* source) {
  const CreatedObject* entry = source ? createdObjects_.Find(KeyOf(*source)) : nullptr;
  if (!entry || !poolData) {
    engine::Log::Warning("Pool can only copy an object it handed out");
    return nullptr;
  }
  // Read now, because taking an object back below may remove this very entry when the source is
  // the sample's first one out.
  const int k = entry->Index;
  if (poolData->data.autoLoop && QueuedCount(k) == 0) {
    if (const CreatedObject* oldest = createdObjects_.FirstOfSample(k)) PutBackToPool(oldest->object.get());
  }
  engine::GameObject* copy = TakeFromQueue(k);
  if (!copy) {
    engine::Log::Warning("Pool has no object of sample {} to hand out", k);
    return nullptr;
  }
  // The copy bypassed the draw, so one entry of its sample is struck from the list; otherwise a
  // later draw could land on a sample whose queue is already empty.
  if (auto it = std::find(_poolLoop.begin(), _poolLoop.end(), k); it != _poolLoop.end()) _poolLoop.erase(it);
  ++inUseCounts_[k];
  Register(copy, k);
  return copy;
}

// An object that is not registered is ignored, so putting the same one back twice cannot queue it
// twice.
void GameObjectPool::PutBackToPool(engine::GameObject* object) {
  if (!object) return;
  const CreatedObject* entry = createdObjects_.Find(KeyOf(*object));
  if (!entry) return;
  // Copied out first, since Remove destroys the entry while the index is still needed for the
  // list.
  const int k = entry->Index;
  poolQueues_[k].emplace_back(object);
  --inUseCounts_[k];
  object->SetActive(false);
  object->transform()->SetParent(poolParent.get(), true);
  createdObjects_.Remove(KeyOf(*object));
  _poolLoop.push_back(k);
}

int GameObjectPool::InUseCount(int sample) const {
  auto it = inUseCounts_.find(sample);
  return it == inUseCounts_.end() ? 0 : it->second;
}

std::size_t GameObjectPool::QueuedCount(int sample) const {
  auto it = poolQueues_.find(sample);
  return it == poolQueues_.end() ? 0 : it->second.size();
}

int GameObjectPool::SampleOf(const engine::GameObject* object) const {
  const CreatedObject* entry = object ? createdObjects_.Find(KeyOf(*object)) : nullptr;
  return entry ? entry->Index : -1;
}

}  // namespace crag::samples
