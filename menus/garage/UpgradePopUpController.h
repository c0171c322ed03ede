#pragma once
// The pop-up an upgrade card opens to offer one upgrade for a rewarded advertisement or for its price. The card
// passes the picture, name and price text and its two functions; each button plays its sound and then acts, and
// the pop-up closes. One showing acts once: taps after the first choice (while the outro plays) do nothing.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace crag {

class SoundPlayerSO;

class UpgradePopUpController : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  void SetUpgradePopUpData(std::shared_ptr<engine::Sprite> image, const std::string& name, const std::string& price,
                           Callback watchAd, Callback purchase);

  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> upgradeImage;
  engine::Ref<engine::Text> upgradeName;
  engine::Ref<engine::Text> upgradePrice;
  engine::Ref<SoundPlayerSO> genericClickSound;
  engine::Ref<SoundPlayerSO> negativeClickSound;
  engine::Ref<SoundPlayerSO> upgradeClickSound;

 private:
  void Choose(SoundPlayerSO* sound, const Callback& action);
  void ClosePopUp();

  Callback onWatchAd;
  Callback onPurchase;
  bool answered = false;
  engine::ListenerId listeners[3] = {};
};

}  // namespace crag
