#pragma once
// Small builders shared by the garage's tab screens: solid light cards with dark text, coloured buttons with
// white bold captions, a coin or diamond price badge.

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

namespace crag::garagekit {

inline constexpr const char* CardColor = "#F5F7FA";
inline constexpr const char* InkColor = "#263238";
inline constexpr const char* SoftInkColor = "#607D8B";
inline constexpr const char* GreenColor = "#4CAF50";
inline constexpr const char* RedColor = "#E53935";
inline constexpr const char* CoinColor = "#FFC107";
inline constexpr const char* DiamondColor = "#26C6DA";
inline constexpr const char* LockedColor = "#90A4AE";

engine::Color Hex(const char* hex);
// A tab screen (fades and scales in) and its light main card; returns the card.
engine::Transform* TabScreen(engine::GameObject& root, std::string_view name, int sortOrder, engine::Vector2 cardSize,
                             const char* title);
engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold = false, const char* color = InkColor);
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, const char* color,
                       engine::Vector2 at, engine::Vector2 size);
engine::Image* Panel(const char* name, engine::Transform* parent, const char* color, engine::Vector2 size,
                     engine::Vector2 at, int radius = 14);
// A round close button in the card's top right corner.
engine::Button* CloseButton(const char* name, engine::Transform* card, engine::Vector2 cardSize);
// A coin or diamond dot followed by a white bold amount, centred in `width`; returns the amount text.
engine::Text* PriceBadge(engine::Transform* parent, const char* currencyColor, float width, int size);

}  // namespace crag::garagekit
