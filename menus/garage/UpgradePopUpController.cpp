/*
 * Holds the two functions it is given and, while enabled, sends its buttons through one path: a
 * click listener calls Choose, which plays the button's sound, runs its function if there is one
 * and asks the screen manager to unload the pop-up. The answered flag guards that path, and both
 * enabling and new data clear it.
 */
#include "menus/garage/UpgradePopUpController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"

namespace crag {

void UpgradePopUpController::SetUpgradePopUpData(std::shared_ptr<engine::Sprite> image, const std::string& name,
                                                 const std::string& price, Callback watchAd, Callback purchase) {
  if (upgradeImage) upgradeImage->SetSprite(std::move(image));
  if (upgradeName) upgradeName->SetText(name);
  if (upgradePrice) upgradePrice->SetText(price);
  onWatchAd = std::move(watchAd);
  onPurchase = std::move(purchase);
  answered = false;
}

void UpgradePopUpController::OnEnable() {
  answered = false;
  if (watchAdButton) {
    listeners[0] = watchAdButton->onClick.AddListener([this] { Choose(genericClickSound.get(), onWatchAd); });
  }
  if (purchaseButton) {
    listeners[1] = purchaseButton->onClick.AddListener([this] { Choose(upgradeClickSound.get(), onPurchase); });
  }
  // An empty function makes this a plain dismissal: Choose plays the sound and closes.
  if (closeButton) listeners[2] = closeButton->onClick.AddListener([this] { Choose(negativeClickSound.get(), {}); });
}

void UpgradePopUpController::OnDisable() {
  engine::Button* buttons[3] = {watchAdButton.get(), purchaseButton.get(), closeButton.get()};
  for (int i = 0; i < 3; ++i) {
    // Id 0 marks a slot without a listener, so it is reset after removal and a second disable
    // removes nothing.
    if (buttons[i] && listeners[i] != 0) buttons[i]->onClick.RemoveListener(listeners[i]);
    listeners[i] = 0;
  }
}

void UpgradePopUpController::Choose(SoundPlayerSO* sound, const Callback& action) {
  if (answered) return;
  // Set before the action, so a tap that arrives while the action or the unload runs returns
  // above.
  answered = true;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sound);
  if (action) action();
  ClosePopUp();
}

void UpgradePopUpController::ClosePopUp() {
  NorvaneScreen* own = GetComponent<NorvaneScreen>();
  ScreenManager* screens = ScreenManager::Instance();
  if (own && screens) screens->UnloadScreen(own, false);
}

}  // namespace crag
