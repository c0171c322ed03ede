#pragma once
// Small builders shared by the garage's screen templates, its menu and its tabs (the garage look: solid light cards
// with dark text, coloured buttons with white bold captions, coin and diamond badges).

#include <string>
#include <string_view>

#include "content/runscreens/RunScreenKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace crag::garagekit {

inline constexpr const char* CardColor = "#F5F7FA";
inline constexpr const char* InkColor = "#263238";
inline constexpr const char* SoftInkColor = "#546E7A";
inline constexpr const char* CoinColor = "#FFC107";
inline constexpr const char* DiamondColor = "#26C6DA";
inline constexpr const char* GoColor = "#4CAF50";
inline constexpr const char* RedColor = "#E53935";
inline constexpr const char* LockedColor = "#90A4AE";

engine::Color Hex(const char* hex);
// A tab screen (fades and scales in) and its light main card; returns the card.
engine::Transform* TabScreen(engine::GameObject& root, std::string_view name, int sortOrder, engine::Vector2 cardSize,
                             const char* title);

// A solid light card.
engine::Image* Card(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at);
// Dark text on a light card.
engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold = false, const char* color = InkColor);
// A coloured button with a white bold caption sized to the button.
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, const char* color,
                       engine::Vector2 at, engine::Vector2 size);
engine::Image* Panel(const char* name, engine::Transform* parent, const char* color, engine::Vector2 size,
                     engine::Vector2 at, int radius = 14);
// A round close button in the card's top right corner.
engine::Button* CloseButton(const char* name, engine::Transform* card, engine::Vector2 cardSize);
// A coin or diamond dot followed by a white bold amount, centred in `width`; returns the amount text.
engine::Text* PriceBadge(engine::Transform* parent, const char* currencyColor, float width, int size);
// A button whose click calls the component's method (kept through copies of the template).
template <class T>
engine::Button* Button(const char* name, engine::Transform* parent, const char* label, engine::Color color,
                       engine::Vector2 at, engine::Vector2 size, T* target, void (T::*method)()) {
  engine::Button* button = runkit::Button(name, parent, label, color, at, size);
  button->onClick.AddPersistentListener(target, method, name);
  return button;
}
// A rounded badge with a coloured disc and a total of one currency that counts when it changes.
void CurrencyBadge(const char* name, engine::Transform* parent, engine::Vector2 at, bool coins);

// Registration of the single templates (GarageScreens::Register calls them).
void RegisterGarageMenuTemplate();
void RegisterVehicleScreenTemplate();
void RegisterNoticeTemplates();

}  // namespace crag::garagekit
