#pragma once
// Builds the standard widgets as small hierarchies in the house style (rounded panels, the bundled font), the
// way content recipes and tests make screens. Every function returns the widget's main component; its parts
// are children named as below, so recipes can restyle them.
//
//   Canvas        a screen-space canvas with a 960x540 "expand" scaler
//   Button        Image (rounded) + child "Text"
//   Toggle        "Background" Image + its child "Checkmark" Image, + "Label" Text
//   Slider        "Background", "Fill Area"/"Fill", "Handle Slide Area"/"Handle"
//   ScrollView    "Viewport" (RectMask) / "Content"
//   Dropdown      Image + "Label" Text + "Arrow" Text

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextTypes.h"

namespace engine {

class Button;
class Canvas;
class Dropdown;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

class UIFactory {
 public:
  static constexpr int kPanelRadius = 16;
  static constexpr int kButtonRadius = 12;

  static Canvas* CreateCanvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
  // An empty UI object (centred anchors, size 100x100).
  static RectTransform* CreateRect(std::string name, Transform* parent, Vector2 size = {100.f, 100.f});
  static Image* CreateImage(std::string name, Transform* parent, Color color, Vector2 size = {100.f, 100.f});
  // A rounded, sliced panel.
  static Image* CreatePanel(std::string name, Transform* parent, Color color, Vector2 size = {400.f, 300.f},
                            int radius = kPanelRadius);
  static Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize = 24,
                          Color color = Color::white(), TextAnchor alignment = TextAnchor::MiddleCenter,
                          Vector2 size = {200.f, 40.f});
  static Button* CreateButton(std::string name, Transform* parent, std::string label, Vector2 size = {200.f, 60.f},
                              Color color = {0.298f, 0.686f, 0.314f, 1.f});
  static Toggle* CreateToggle(std::string name, Transform* parent, std::string label, Vector2 size = {200.f, 40.f});
  static Slider* CreateSlider(std::string name, Transform* parent, Vector2 size = {300.f, 30.f});
  static ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 size, bool vertical = true);
  static Dropdown* CreateDropdown(std::string name, Transform* parent, Vector2 size = {240.f, 50.f});
};

}  // namespace engine
