/*
 * Polls the bonus controller on each update and rewrites the label only when the number changes,
 * showing zero while there is no controller.
 */
#include "content/hud/RunCounterText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/BonusController.h"

namespace crag {

void RunCounterText::Update() {
  const BonusController* bonus = BonusController::Instance();
  const int value = !bonus ? 0 : counter == Counter::Coins ? bonus->Coin() : bonus->Diamond();
  // The field starts at -1, so a first value of zero still gets written.
  if (value == shown) return;
  shown = value;
  if (engine::Text* label = text.get()) label->SetText(std::to_string(value));
}

}  // namespace crag
