#pragma once
// The gas lesson: the game slows to the tutorial's crawl, the gas pedal is held for the player and its hint shows;
// after gasButtonEnableDelay real seconds the on-screen gas button appears, whose press lets the game run at full
// speed while this zone is active.

#include "game/tutorial/TutorialTriggerBase.h"

namespace crag {

class GasTutorialTrigger : public TutorialTriggerBase {
 public:
  float savedFullSpeed = 0.f;
  float gasButtonEnableDelay = 0.f;  // real seconds

  void Activate() override;
  void Deactivate() override;
  void ShowGasButton();
};

}  // namespace crag
