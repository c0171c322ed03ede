#pragma once
// Scene helpers of the pool sample: the shelf that lays the shown objects out in rows (the pool's driver puts
// each one at the shelf's origin), and the card that shows what the pool holds.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace crag::samples {

class GameObjectPool;

class PoolSampleShelf final : public engine::Behaviour {
 public:
  static constexpr int kPerRow = 6;
  static constexpr float kSpacing = 1.3f;

  engine::Ref<GameObjectPool> pool;
  engine::Ref<engine::Text> status;

  void LateUpdate() override;

 private:
  int shownCount_ = -1;
  int pooledCount_ = -1;
};

}  // namespace crag::samples
