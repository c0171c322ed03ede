#pragma once
// The lean lesson, a chain of delayed steps: the game slows down; after gasDelay real seconds the brake is held
// and the strengthened lean is on (brake hints, and after gasButtonEnableDelay the brake button); after
// brakeRotationDelay game seconds the gas takes over (gas hints, and again the button later); after
// tutorialExitDelay game seconds the lesson ends.

#include "game/tutorial/TutorialTriggerBase.h"

namespace crag {

class RotationTutorialTrigger : public TutorialTriggerBase {
 public:
  float gasDelay = 0.f;              // real seconds
  float gasButtonEnableDelay = 0.f;  // real seconds
  float brakeRotationDelay = 0.f;    // game seconds
  float tutorialExitDelay = 0.f;     // game seconds

  void Activate() override;
  void Deactivate() override;
  void StartBrakeStep();
  void StartGasStep();
};

}  // namespace crag
