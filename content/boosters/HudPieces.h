#pragma once
// Small builders the run extras' HUD shares (reference resolution 960 x 540).

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace crag::hud {

inline constexpr float kMargin = 18.f;
inline constexpr float kPedalSize = 150.f;
inline const engine::Color kPanel{0.f, 0.f, 0.f, 0.55f};

[[nodiscard]] engine::Color Hex(const char* hex);
// Anchored at `anchor` of the parent with the same pivot, `offset` inwards from there.
engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 offset);
engine::RectTransform* RectOf(engine::Component* component);
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size, engine::Color color,
                    engine::Vector2 box);
engine::Image* Disc(const char* name, engine::Transform* parent, engine::Color color, float diameter);
// An animator on `object` playing assets/anim/<controller>.json on real time (it runs while the game crawls).
void Animate(engine::GameObject* object, const char* controller);

}  // namespace crag::hud
