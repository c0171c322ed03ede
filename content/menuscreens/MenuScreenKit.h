#pragma once
// Small builders shared by the garage's menu screen templates (the light card look).

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace crag::menukit {

inline constexpr const char* CardColor = "#F5F7FA";
inline constexpr const char* InkColor = "#263238";
inline constexpr const char* BandColor = "#263238";

// A popping, dimmed screen with a light card of `cardSize` and a dark title band; returns the card.
engine::Transform* CardScreen(engine::GameObject& root, std::string_view name, int sortOrder,
                              engine::Vector2 cardSize, const char* title);
// Dark bold-or-plain text on the card.
engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold = false);

}  // namespace crag::menukit
