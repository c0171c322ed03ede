#pragma once
// Small builders shared by the garage's screen templates (the garage look: light cards, dark text).

#include <string>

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
inline constexpr const char* LockedColor = "#90A4AE";

// A solid light card.
engine::Image* Card(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at);
// Dark text on a light card.
engine::Text* Ink(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                  engine::Vector2 box, bool bold = false);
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
