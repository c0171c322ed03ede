/*
 * Thin helpers over the engine's UI factory that give HUD elements one common look and way of
 * placement. They return the element they made or moved, so a caller can go on adjusting it or
 * pass it through RectOf to Place.
 */
#include "content/boosters/HudPieces.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"

namespace crag::hud {

// A string that cannot be parsed gives white instead of an error, so a mistyped colour shows up
// only on screen.
engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(engine::Color::white()); }

engine::RectTransform* RectOf(engine::Component* component) { return engine::RectTransform::Of(component->gameObject()); }

engine::RectTransform* Place(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 offset) {
  // Equal minimum and maximum anchors pin the rect to one point, so its size does not stretch with
  // the parent. Inwards from a right or top edge therefore means a negative offset.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::Text* Label(const char* name, engine::Transform* parent, std::string text, int size, engine::Color color,
                    engine::Vector2 box) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, color,
                                                      engine::TextAnchor::MiddleCenter, box);
  label->SetOutline(engine::Color(0.f, 0.f, 0.f, 0.7f), 1.5f);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetRaycastTarget(false);
  return label;
}

engine::Image* Disc(const char* name, engine::Transform* parent, engine::Color color, float diameter) {
  engine::Image* disc = engine::UIFactory::CreateImage(name, parent, color, {diameter, diameter});
  // The sprite size drops any fraction of the diameter, while the rect keeps it. Raycasts are left
  // as the factory set them, so callers switch them off themselves.
  disc->SetSprite(engine::UISprites::Disc(static_cast<int>(diameter)));
  return disc;
}

void Animate(engine::GameObject* object, const char* controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  animator->SetController(engine::AnimatorControllerLoader::Load(controller));
}

}  // namespace crag::hud
