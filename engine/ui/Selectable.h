#pragma once
// Base of the interactive widgets: interactable (its own flag and every canvas group above), a visual state
// (normal, highlighted under the pointer, pressed, selected, disabled) shown by tinting its target graphic or
// swapping its sprite, and selection through the event system (a press selects it; Select() does so from code,
// as the garage tabs do).

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1.f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.f};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1.f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition : std::uint8_t { None, ColorTint, SpriteSwap };
  enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override = default;

  [[nodiscard]] bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag, and every enabled canvas group above lets it interact.
  [[nodiscard]] bool IsInteractable() const;

  [[nodiscard]] Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  [[nodiscard]] const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  [[nodiscard]] const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(SpriteState state);
  // The graphic tinted (or whose sprite is swapped); the object's own graphic when unset.
  [[nodiscard]] Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  [[nodiscard]] Image* image() const;

  void Select();
  [[nodiscard]] SelectionState currentSelectionState() const;
  [[nodiscard]] bool isPointerInside() const { return pointerInside_; }
  [[nodiscard]] bool isPointerDown() const { return pointerDown_; }
  [[nodiscard]] bool hasSelection() const { return hasSelection_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;

  // The UI system passes down what the canvas groups above allow, once a pass.
  void SetGroupsAllowInteraction(bool allowed);

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);

 private:
  bool interactable_ = true;
  bool groupsAllow_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool hasShownState_ = false;
  SelectionState shownState_ = SelectionState::Normal;
};

}  // namespace engine
