#pragma once
// Greys a button out or brings it back: caption white or grey, picture opaque or at a quarter alpha (its colour
// kept), and, for the Interactable pair, the button's own interactable flag. Missing parts are skipped.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace crag {

class ButtonActivator : public engine::Behaviour {
 public:
  static constexpr float DisabledImageAlpha = 0.25f;
  static constexpr float DisabledTextGrey = 0.5f;

  void EnableButtonInteractable();
  void DisableButtonInteractable();
  void EnableButtonContents();
  void DisableButtonContents();
  // The pairs above chosen by a flag.
  void SetButtonInteractable(bool enabled) { enabled ? EnableButtonInteractable() : DisableButtonInteractable(); }
  void SetButtonContents(bool enabled) { enabled ? EnableButtonContents() : DisableButtonContents(); }

  engine::Ref<engine::Image> _buttonImage;
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::Button> _button;
};

}  // namespace crag
