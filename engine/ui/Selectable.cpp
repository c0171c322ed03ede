/*
 * Tracks pointer, selection and interactability flags and turns them into one visual state for a
 * target graphic. The event handlers and setters change a flag or setting and then call
 * EvaluateAndTransition, which derives the state and skips the work if it is already shown.
 * DoStateTransition applies the look and is virtual, so a subclass can replace it. Enabling and
 * disabling also register and clear the widget in its rect's slots.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Pointer, selection and shown-state flags are not copied: they describe the source object's
// situation, and OnEnable sets up the copy's own.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      targetGraphic_(other.targetGraphic_) {}

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    // A widget that can no longer be used gives up the selection, but only if it holds it, so
    // another object's selection is untouched.
    if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == gameObject()) {
      events->SetSelectedGameObject(nullptr);
    }
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  // The state itself has not changed, so the instant flag is what forces the new look to be
  // applied. The other appearance setters rely on the same thing.
  EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(SpriteState state) {
  spriteState_ = std::move(state);
  EvaluateAndTransition(true);
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  EvaluateAndTransition(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::Select() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of these tests is the priority: disabled beats pressed, pressed beats selected, and
  // selected beats highlighted. A selected widget therefore shows no highlight under the pointer.
  if (!interactable_ || !groupsAllow_ || !CanvasGroup::AllowsInteraction(gameObject())) return SelectionState::Disabled;
  // Both flags are needed, so sliding off while holding the button drops the pressed look and
  // sliding back restores it.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the widget cannot interact. The state still reads Disabled, but turns to
  // Pressed if interaction is allowed while the button is held over it.
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::OnEnable() {
  rectTransform()->slots().selectable = this;
  // OnDisable cleared the flag, and the selection may have moved since, so it is read afresh from
  // the event system.
  if (EventSystem* events = EventSystem::current()) hasSelection_ = events->currentSelectedGameObject() == gameObject();
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  // The slot is cleared only if it still points here, so another selectable registered on the same
  // rect is kept.
  if (RectTransform* rt = rectTransform(); rt && rt->slots().selectable == this) rt->slots().selectable = nullptr;
  pointerInside_ = false;
  pointerDown_ = false;
  hasSelection_ = false;
  // Called directly rather than through EvaluateAndTransition, so the graphic returns to its
  // normal look at once, even if the widget is not interactable.
  DoStateTransition(SelectionState::Normal, true);
  hasShownState_ = false;
}

void Selectable::SetGroupsAllowInteraction(bool allowed) {
  if (groupsAllow_ == allowed) return;
  groupsAllow_ = allowed;
  EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  const SelectionState state = currentSelectionState();
  // An instant request goes through even when the state is unchanged; otherwise repeated events
  // would restart the fade.
  if (hasShownState_ && state == shownState_ && !instant) return;
  shownState_ = state;
  hasShownState_ = true;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* graphic = targetGraphic();
  if (graphic == nullptr) return;
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color tint = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
      }
      graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.f : colors_.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap: {
      auto* img = dynamic_cast<Image*>(graphic);
      // Swapping needs an Image; any other kind of graphic is left unchanged.
      if (img == nullptr) break;
      std::shared_ptr<Sprite> sprite;
      switch (state) {
        // The pointer stays null, so the image is given no state sprite. A state whose sprite was
        // not set ends the same way.
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: sprite = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: sprite = spriteState_.pressedSprite; break;
        case SelectionState::Selected: sprite = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: sprite = spriteState_.disabledSprite; break;
      }
      // The state's sprite shows over the image's own, which game code stays free to change.
      img->SetOverrideSprite(std::move(sprite));
      break;
    }
  }
}

}  // namespace engine
