#pragma once
// The booster gift that comes with buying a vehicle, shown on its model: a picture and a text. GiftBooster plays
// the gift animation, sizes the picture for the booster kind and adds the gift to that booster's count. An index
// outside the booster list gives nothing and says so in one log line.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace crag {

class BoosterResourceData;

class BoosterRewardOnUI : public engine::Behaviour {
 public:
  static constexpr std::string_view NoSuchBoosterMessage = "There is no such booster index in booster resource data";
  static constexpr int JumpBoosterIndex = 0;
  static constexpr int NitroBoosterIndex = 1;

  void GiftBooster();
  void Awake() override;

  // Designer data.
  engine::Ref<engine::Text> rewardTextObject;
  std::string rewardText;
  engine::Ref<engine::Image> rewardImage;
  std::shared_ptr<engine::Sprite> rewardSprite;
  std::string animatorTrigger;
  engine::Ref<engine::Animator> animator;
  int giftedBoosterAmount = 0;
  engine::Ref<BoosterResourceData> rewardBoosterResourceData;
  int rewardBoosterIndex = 0;
  engine::Vector2 jumpWidthHeight;
  engine::Vector2 nitroWidthHeight;

 private:
  int animatorTriggerHash = 0;
};

}  // namespace crag
