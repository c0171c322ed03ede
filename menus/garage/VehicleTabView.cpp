/*
 * Polls the cards each frame and touches the widgets only when something shown has changed. Each
 * class remembers what it last showed and compares it with the card's present state; enabling
 * resets that memory. The two actions go through CentredCard, so a tap applies to the card the
 * view is heading for at that moment, and they test ownership again instead of relying on which
 * button is visible.
 */
#include "menus/garage/VehicleTabView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/VehicleOnUI.h"
#include "menus/garage/VehicleUIController.h"

namespace crag {
namespace {

// Skips an unset object and one already in the wanted state.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get(); b && b->gameObject()->activeSelf() != shown) b->gameObject()->SetActive(shown);
}

}  // namespace

// No ownership value equals -1, so the next Update with a card refreshes it.
void VehicleCardView::OnEnable() { shownOwned = -1; }

void VehicleCardView::Update() {
  const VehicleOnUI* c = card.get();
  if (!c) return;
  const VehicleResourceVO& config = c->VehicleConfig();
  const int owned = c->CheckResource() ? 1 : 0;
  if (owned == shownOwned && config._resourceName == shownName) return;
  shownOwned = owned;
  shownName = config._resourceName;
  if (engine::Text* name = nameText.get()) name->SetText(shownName);
  if (engine::Text* price = priceText.get()) price->SetText(std::to_string(config._resourcePrice));
  // An unfilled card that is not owned shows neither look.
  Show(lockedLook, owned == 0 && !shownName.empty());
  Show(ownedLook, owned == 1);
}

VehicleOnUI* VehicleTabActions::CentredCard() const {
  const VehicleUIController* c = carousel.get();
  const SnapScrollViewScript* v = view.get();
  if (!c || !v) return nullptr;
  const int index = v->TargetIndex();
  const auto& cards = c->VehicleCards();
  // An index outside the list, as any is while the list is empty, gives null rather than a bad
  // read.
  return index >= 0 && index < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(index)].get() : nullptr;
}

void VehicleTabActions::BuyCentredVehicle() {
  VehicleOnUI* card = CentredCard();
  if (card && !card->CheckResource()) card->PurchaseButton();
}

void VehicleTabActions::SelectCentredVehicle() {
  VehicleOnUI* card = CentredCard();
  if (card && card->CheckResource()) {
    // Selecting only announces the index; the badge follows once Update finds currentPlayer equal
    // to it.
    if (CragScreenController* flow = CragScreenController::Instance()) flow->OnPlayerSelected.Invoke(card->VehicleIndex());
  }
}

void VehicleTabActions::OnEnable() {
  shown = Shown::Nothing;
  shownIndex = -1;
}

void VehicleTabActions::Update() {
  const VehicleOnUI* card = CentredCard();
  const CragScreenController* flow = CragScreenController::Instance();
  Shown next = Shown::Nothing;
  if (card && !card->VehicleConfig()._resourceName.empty()) {
    if (!card->CheckResource()) {
      next = Shown::Buy;
    } else {
      next = flow && flow->currentPlayer == card->VehicleIndex() ? Shown::Selected : Shown::Select;
    }
  }
  const int index = card ? card->VehicleIndex() : -1;
  // The index is compared too: moving from one unowned vehicle to another keeps the Buy state but
  // needs a new price.
  if (next == shown && index == shownIndex) return;
  shown = next;
  shownIndex = index;
  ShowButton(buyButton, next == Shown::Buy);
  ShowButton(selectButton, next == Shown::Select);
  Show(selectedBadge, next == Shown::Selected);
  if (engine::Text* price = buyPriceText.get(); price && card && next == Shown::Buy) {
    price->SetText("BUY  " + std::to_string(card->VehicleConfig()._resourcePrice));
  }
  if (engine::Button* buy = buyButton.get(); buy && card) buy->SetInteractable(card->CheckPurchasable());
}

}  // namespace crag
