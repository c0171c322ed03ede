#pragma once
// The garage's small notices. Each sits on a screen object with its NorvaneScreen, reacts once per tap while it
// is shown (its listeners come and go with the screen) and unloads its own screen when dismissed:
//   NewBoosterScreen             the picture of a booster just given; closing it opens the garage's booster tab
//   UnlockedScreenController     something has unlocked; either button opens the configured garage tab
//   GeneralTextScreenController  a title and a text with a continue button

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace crag {

class NorvaneScreen;
class SoundPlayerSO;

class NewBoosterScreen : public engine::Behaviour {
 public:
  // boosterNumber counts from 1; a number without a picture leaves the picture as it was. amount is not shown.
  void SetNewBoosterScreen(int boosterNumber, int amount);
  void CloseAndOpenBoosterTab();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  std::vector<std::shared_ptr<engine::Sprite>> boosterSprites;
  engine::Ref<engine::Image> boosterImage;
  engine::Ref<engine::Button> closeButton;

 private:
  engine::Ref<NorvaneScreen> screen;
  engine::ListenerId closeListener = 0;
};

class UnlockedScreenController : public engine::Behaviour {
 public:
  void GoToDestination();

  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Button> destinationButton;
  engine::Ref<engine::Button> closeButton;
  int destinationScreenIndex = 0;
  engine::Ref<SoundPlayerSO> universalButtonSound;

 private:
  engine::Ref<NorvaneScreen> screen;
  engine::ListenerId destinationListener = 0, closeListener = 0;
};

class GeneralTextScreenController : public engine::Behaviour {
 public:
  void SetDisplayText(const std::string& text);
  void SetTitleText(const std::string& text);  // nothing without a title label
  void HideScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Button> continueButton;
  engine::Ref<engine::Text> generalText;
  engine::Ref<engine::Text> titleText;

 private:
  engine::Ref<NorvaneScreen> screen;
  engine::ListenerId continueListener = 0;
};

}  // namespace crag
