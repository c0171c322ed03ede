/*
 * Assembles widgets from game objects made in the current World, so one must exist before any
 * call. The builders stack: CreateRect makes the object, CreateImage and CreateText add a graphic
 * to it, CreatePanel rounds the image, and the larger widgets combine these as children. The
 * behaviour component is added once the parts exist and is then handed references to them.
 * Returned pointers are for access; the factory keeps no record of what it made.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISprites.h"

namespace engine {

namespace {
// RectTransform::Of adds the component when it is missing, which lets CreateRect use the result of
// GetComponent without a null check.
GameObject* NewObject(std::string name, Transform* parent) {
  GameObject* go = World::Current().CreateGameObject(std::move(name), parent);
  RectTransform::Of(go);
  return go;
}
}  // namespace

Canvas* UIFactory::CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
  GameObject* go = World::Current().CreateGameObject(std::move(name), parent);
  RectTransform::Of(go);
  go->AddComponent<CanvasScaler>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

RectTransform* UIFactory::CreateRect(std::string name, Transform* parent, Vector2 size) {
  RectTransform* rt = NewObject(std::move(name), parent)->GetComponent<RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

Image* UIFactory::CreateImage(std::string name, Transform* parent, Color color, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  auto* image = rt->gameObject()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Image* UIFactory::CreatePanel(std::string name, Transform* parent, Color color, Vector2 size, int radius) {
  Image* image = CreateImage(std::move(name), parent, color, size);
  image->SetSprite(UISprites::RoundedRect(radius));
  image->SetType(Image::Type::Sliced);
  return image;
}

Text* UIFactory::CreateText(std::string name, Transform* parent, std::string text, int fontSize, Color color,
                            TextAnchor alignment, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(alignment);
  return t;
}

Button* UIFactory::CreateButton(std::string name, Transform* parent, std::string label, Vector2 size, Color color) {
  Image* image = CreatePanel(std::move(name), parent, color, size, kButtonRadius);
  GameObject* go = image->gameObject();
  auto* button = go->AddComponent<Button>();
  // The panel image doubles as the graphic that shows the button's state, so a restyle should keep
  // this image or set another target.
  button->SetTargetGraphic(image);
  Text* text = CreateText("Text", go->transform(), std::move(label), 26, Color::white(), TextAnchor::MiddleCenter);
  text->SetFontStyle(FontStyle::Bold);
  // Stretching to the parent replaces the default size from CreateText, so the label follows later
  // changes of the button's size.
  text->rectTransform()->Stretch();
  // Pointer hits pass through the label to the image that carries the Button.
  text->SetRaycastTarget(false);
  return button;
}

Toggle* UIFactory::CreateToggle(std::string name, Transform* parent, std::string label, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  GameObject* go = rt->gameObject();
  // The box is a square as high as the widget. With the default height of 40 it is 40x40, its
  // centre lies 20 from the left edge, the check mark is 24x24 and the label starts at 50.
  const float box = size.y;
  Image* background = CreatePanel("Background", go->transform(), Color::white(), {box, box}, 8);
  background->rectTransform()->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  background->rectTransform()->SetAnchoredPosition({box * 0.5f, 0.f});
  Image* check = CreatePanel("Checkmark", background->transform(), {0.298f, 0.686f, 0.314f, 1.f},
                             {box * 0.6f, box * 0.6f}, 5);
  check->SetRaycastTarget(false);
  Text* text = CreateText("Label", go->transform(), std::move(label), 22, Color::white(), TextAnchor::MiddleLeft);
  text->rectTransform()->Stretch({box + 10.f, 0.f}, {0.f, 0.f});  // a tap on the label toggles too
  auto* toggle = go->AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  // A new toggle is off, and SetGraphic applies the state at once, so the check mark starts out
  // hidden.
  toggle->SetGraphic(check);
  return toggle;
}

Slider* UIFactory::CreateSlider(std::string name, Transform* parent, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  GameObject* go = rt->gameObject();
  // For the default 300x30 the radius is 15 and the bar's corner radius is 7, as the cast drops
  // the half of 7.5.
  const float radius = size.y * 0.5f;
  Image* background = CreatePanel("Background", go->transform(), {0.f, 0.f, 0.f, 0.35f}, size,
                                  static_cast<int>(radius * 0.5f));
  // Insets of a quarter of the height at top and bottom leave a bar half as high as the widget: 15
  // of 30, centred.
  background->rectTransform()->Stretch({0.f, size.y * 0.25f}, {0.f, -size.y * 0.25f});
  RectTransform* fillArea = CreateRect("Fill Area", go->transform());
  // The area is inset by 7.5 at each end and the fill below overhangs it by the same 7.5, so a
  // fill that spans the whole area reaches both ends of the bar. Change the two values together.
  fillArea->Stretch({radius * 0.5f, size.y * 0.25f}, {-radius * 0.5f, -size.y * 0.25f});
  Image* fill = CreatePanel("Fill", fillArea->transform(), {0.298f, 0.686f, 0.314f, 1.f}, {0.f, 0.f},
                            static_cast<int>(radius * 0.5f));
  fill->rectTransform()->Stretch({-radius * 0.5f, 0.f}, {radius * 0.5f, 0.f});
  fill->SetRaycastTarget(false);
  RectTransform* handleArea = CreateRect("Handle Slide Area", go->transform());
  // Inset by half the handle's width, since the handle is as wide as the slider is high. A 30 wide
  // handle centred on either end of the area then stops flush with the slider's edge.
  handleArea->Stretch({radius, 0.f}, {-radius, 0.f});
  Image* handle = CreateImage("Handle", handleArea->transform(), Color::white(), {size.y, 0.f});
  handle->SetSprite(UISprites::Disc(64));
  handle->rectTransform()->SetSizeDelta({size.y, 0.f});
  auto* slider = go->AddComponent<Slider>();
  slider->SetFillRect(fill->rectTransform());
  slider->SetHandleRect(handle->rectTransform());
  slider->SetTargetGraphic(handle);
  return slider;
}

ScrollRect* UIFactory::CreateScrollView(std::string name, Transform* parent, Vector2 size, bool vertical) {
  Image* background = CreatePanel(std::move(name), parent, {0.f, 0.f, 0.f, 0.3f}, size);
  GameObject* go = background->gameObject();
  RectTransform* viewport = CreateRect("Viewport", go->transform());
  // The viewport fills the background, and its RectMask limits what shows of the content, which is
  // longer than the viewport.
  viewport->Stretch();
  viewport->gameObject()->AddComponent<RectMask>();
  RectTransform* content = CreateRect("Content", viewport->transform());
  if (vertical) {
    // Anchored along the top edge with the pivot there too, so a change of height moves the bottom
    // edge only. The zero width delta keeps the content as wide as the viewport; a 300x200 view
    // starts with content of 300x400.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.5f, 1.f});
    content->SetSizeDelta({0.f, size.y * 2.f});
  } else {
    // The same scheme turned sideways: fixed to the left edge, growing to the right, as high as
    // the viewport and at first twice its width.
    content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    content->SetPivot({0.f, 0.5f});
    content->SetSizeDelta({size.x * 2.f, 0.f});
  }
  // Set after the anchors and pivot, so that zero puts the pivot on the anchored edge and the view
  // starts at the beginning of the content.
  content->SetAnchoredPosition({0.f, 0.f});
  auto* scroll = go->AddComponent<ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  return scroll;
}

Dropdown* UIFactory::CreateDropdown(std::string name, Transform* parent, Vector2 size) {
  Image* image = CreatePanel(std::move(name), parent, Color::white(), size, kButtonRadius);
  GameObject* go = image->gameObject();
  Text* label = CreateText("Label", go->transform(), "", 22, {0.196f, 0.196f, 0.196f, 1.f}, TextAnchor::MiddleLeft);
  // The 40 on the right makes room for the arrow, which is 30 wide and centred 22 from that edge,
  // so it covers 7 to 37. In the default width of 240 the label ends at 200 and the arrow starts
  // at 203.
  label->rectTransform()->Stretch({14.f, 0.f}, {-40.f, 0.f});
  label->SetRaycastTarget(false);
  Text* arrow = CreateText("Arrow", go->transform(), "v", 22, {0.196f, 0.196f, 0.196f, 1.f}, TextAnchor::MiddleCenter,
                           {30.f, 30.f});
  arrow->rectTransform()->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
  arrow->rectTransform()->SetAnchoredPosition({-22.f, 0.f});
  arrow->SetRaycastTarget(false);
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(image);
  dropdown->SetCaptionText(label);
  return dropdown;
}

}  // namespace engine
