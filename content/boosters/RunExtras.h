#pragma once
// The run's extras in the game scene: the booster buttons, the bonus texts and the tutorial on the plain HUD, the
// vehicle's engine sound, and what the vehicles and the tutorial segment carry (bonus tracking and dirt on each
// vehicle, the lesson zones on the tutorial segment).
//
// Call BuildRunExtras from the game scene's recipe with the HUD's root (so the extras fade with it), after the
// hub, the vehicle loader and the HUD exist (the buttons and the engine sound hear the loader from the start, and
// the HUD's pedals are handed the tutorial); call AddVehicleRunExtras for every vehicle template and
// AddTutorialZones on the tutorial segment's template.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag {

class JumpBoosterInGame;
class MultiplierTextAnimator;
class NitroBoosterInGame;
class SkipBoosterInGame;
class TutorialController;
class VehicleSoundController;
class carController;

struct RunExtras {
  JumpBoosterInGame* jump = nullptr;
  NitroBoosterInGame* nitro = nullptr;
  SkipBoosterInGame* skip = nullptr;
  MultiplierTextAnimator* bonusTexts = nullptr;
  TutorialController* tutorial = nullptr;
  VehicleSoundController* engineSound = nullptr;
};

// `hiddenDuringTutorial`: HUD parts the tutorial hides while it runs (its own boosters are added to them).
RunExtras BuildRunExtras(engine::Transform* hud, std::vector<engine::Ref<engine::GameObject>> hiddenDuringTutorial = {});

// On a vehicle template's root (after its carController and wheels): air-time and flip bonuses, and the stage's
// dirt on every wheel.
void AddVehicleRunExtras(engine::GameObject& vehicleRoot, carController& car);

// On the tutorial segment's template: the gas zone where the run starts, the lean zone before the big hump, the exit
// zone near its end.
void AddTutorialZones(engine::GameObject& tutorialLevelRoot);

}  // namespace crag
