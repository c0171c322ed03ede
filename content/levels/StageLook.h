#pragma once
// The colours of a stage's ground, its back band and its bridges (shared/design LOOK.md), by theme name.

#include <string_view>

#include "engine/math/Color32.h"

namespace crag {

struct StageLook {
  engine::Color32 lip;        // grass, sand, snow or asphalt along the top
  engine::Color32 body;       // the ground below
  engine::Color32 backLip;    // the lower-contrast band behind the track
  engine::Color32 backBody;
  engine::Color32 deckTop;    // bridge decks
  engine::Color32 deckBody;
  engine::Color32 post;       // bridge posts and rails
  bool rails = false;         // city bridges have railings

  // "Default" for a theme it does not know.
  [[nodiscard]] static StageLook For(std::string_view theme);
};

}  // namespace crag
