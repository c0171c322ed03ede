#pragma once
// Small builders shared by the run's screen templates.

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace crag {

class NorvaneScreen;

namespace runkit {

inline constexpr float RunPanelAlpha = 0.55f;

engine::Color Hex(const char* hex);
// A popping screen (fade + scale in, fade out); returns its panel.
engine::Transform* PopScreen(engine::GameObject& root, std::string_view name, int sortOrder, bool dimmed);
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                    engine::Vector2 box, bool bold = false);
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, engine::Color color,
                       engine::Vector2 at, engine::Vector2 size = {220.f, 64.f});
engine::Image* RunPanel(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at = {});
// The live template of a registered screen name.
NorvaneScreen* TemplateOf(std::string_view name);

}  // namespace runkit
}  // namespace crag
