#pragma once
// The tutorial's hints on the run HUD: a card above each pedal (what it does on the ground and in the air), a
// "hold" hint, pointers that tap at the pedals, and over each pedal the button the player holds to let the game
// run at speed during a lesson.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag {

class TutorialController;

TutorialController* BuildTutorialHud(engine::Transform* hud, std::vector<engine::Ref<engine::GameObject>> hidden);

}  // namespace crag
