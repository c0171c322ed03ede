/*
 * Wraps UIFactory so that the run's screens share one look. PopScreen prepares the root and
 * returns the panel, and Label, Button and RunPanel then create widgets under a given parent,
 * place them and return them for further wiring.
 */
#include "content/runscreens/RunScreenKit.h"

#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"

namespace crag::runkit {

// Text that can't be parsed gives white instead of an error, so a mistyped colour shows up as a
// white widget.
engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(engine::Color::white()); }

engine::Transform* PopScreen(engine::GameObject& root, std::string_view name, int sortOrder, bool dimmed) {
  NorvaneScreenTweenAnimation* animation = SetUpTweenScreen(root, std::string(name), sortOrder,
                                                            {"screen_fade_in", "screen_scale_in"},
                                                            {"screen_fade_out"}, true);
  // The returned panel is the transform the animation targets, so what callers build under it
  // takes part in the screen's animation.
  engine::Transform* panel = animation->targetTransform.get();
  // Created before the caller adds anything, so it comes ahead of the card among the panel's
  // children and is drawn behind it. Its size is far beyond the layout's so that the edges stay
  // out of view.
  if (dimmed) engine::UIFactory::CreateImage("Dim", panel, engine::Color(0.f, 0.f, 0.f, 0.45f), {4000.f, 4000.f});
  return panel;
}

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size, engine::Vector2 at,
                    engine::Vector2 box, bool bold) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, engine::Color::white(),
                                                      engine::TextAnchor::MiddleCenter, box);
  label->SetOutline(engine::Color(0.f, 0.f, 0.f, 0.6f), 1.5f);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

engine::Button* Button(const char* name, engine::Transform* parent, const char* label, engine::Color color,
                       engine::Vector2 at, engine::Vector2 size) {
  engine::Button* button = engine::UIFactory::CreateButton(name, parent, label, size, color);
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return button;
}

engine::Image* RunPanel(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  engine::Image* panel =
      engine::UIFactory::CreatePanel(name, parent, engine::Color(0.f, 0.f, 0.f, RunPanelAlpha), size);
  panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return panel;
}

NorvaneScreen* TemplateOf(std::string_view name) {
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(name);
  // Null means either no template of that name or a root without a NorvaneScreen; callers can't
  // tell which.
  return root ? root->GetComponent<NorvaneScreen>() : nullptr;
}

}  // namespace crag::runkit
