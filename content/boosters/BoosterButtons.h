#pragma once
// The three booster buttons of the run HUD: jump and nitro stacked above the gas pedal, skip above the brake
// pedal. Each is a round button whose visuals (hidden in a player's first two runs) carry the booster's colour
// and name, its count, a dark dial that shows the remaining lock or boost, and a pulsing ring shown while it acts
// (or, for the skip, while it is offered).

namespace engine {
class Transform;
}

namespace crag {

class JumpBoosterInGame;
class NitroBoosterInGame;
class SkipBoosterInGame;

struct BoosterButtons {
  JumpBoosterInGame* jump = nullptr;
  NitroBoosterInGame* nitro = nullptr;
  SkipBoosterInGame* skip = nullptr;
};

BoosterButtons BuildBoosterButtons(engine::Transform* hud);

}  // namespace crag
