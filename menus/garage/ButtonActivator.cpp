/*
 * Switches a button's look and, through the Interactable pair, its interactable flag; the Contents
 * pair changes the look alone and leaves that flag as it was.
 */
#include "menus/garage/ButtonActivator.h"

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace crag {

void ButtonActivator::EnableButtonInteractable() {
  if (_button) _button->SetInteractable(true);
  EnableButtonContents();
}

void ButtonActivator::DisableButtonInteractable() {
  if (_button) _button->SetInteractable(false);
  DisableButtonContents();
}

void ButtonActivator::EnableButtonContents() {
  if (_buttonText) _buttonText->SetColor(engine::Color(1.f, 1.f, 1.f, 1.f));
  if (_buttonImage) {
    // The present colour is read back and only its alpha replaced, so the picture's tint survives
    // repeated switching.
    engine::Color c = _buttonImage->color();
    c.a = 1.f;
    _buttonImage->SetColor(c);
  }
}

void ButtonActivator::DisableButtonContents() {
  if (_buttonText) _buttonText->SetColor(engine::Color(DisabledTextGrey, DisabledTextGrey, DisabledTextGrey, 1.f));
  if (_buttonImage) {
    engine::Color c = _buttonImage->color();
    c.a = DisabledImageAlpha;
    _buttonImage->SetColor(c);
  }
}

}  // namespace crag
