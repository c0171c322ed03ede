#pragma once
// An image whose fill follows a float player statistic. The statistic is picked by the number of `resourceType`
// (Coin 0 follows stat 0, the theme high score). Nothing is shown until the statistic next changes: an image
// enabled after the last change keeps its authored fill. Int statistics are not followed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourceType.h"
#include "framework/ui/StatValueType.h"

namespace crag {

class UIFillResource : public engine::Behaviour {
 public:
  ResourceType resourceType = ResourceType::Coin;
  StatValueType statValueType = StatValueType::Float;
  engine::Ref<engine::Image> fillImage;

  void HandleStatChanged(int id, float value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription statListener;
};

}  // namespace crag
