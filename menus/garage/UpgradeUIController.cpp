/*
 * Turns the selected vehicle's upgrade data into cards and keeps one of them as the candidate for
 * the ad offer. Enabling the screen or selecting a vehicle runs BuildUpgrades and then
 * TrackLeastUpgraded; that order matters, because tracking reads the levels and the active state
 * that building sets. Update then only compares saved fail counts and switches the candidate's ad
 * mode.
 */
#include "menus/garage/UpgradeUIController.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/UpgradeResourceData.h"
#include "framework/resources/VehicleResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/GaragePrices.h"
#include "menus/garage/GarageTabLink.h"
#include "menus/garage/UpgradeOnUI.h"

namespace crag {

void UpgradeUIController::CloseScreen() { GarageTabLink::LoadChosenScreen(GarageTabLink::VehicleTab); }

void UpgradeUIController::OnEnable() {
  CragScreenController* flow = CragScreenController::Instance();
  if (flow) {
    playerSelectedListener = flow->OnPlayerSelected.Subscribe([this](int index) { HandlePlayerSelected(index); }, Key());
  }
  // Without a flow controller the first vehicle is shown.
  BuildUpgrades(flow ? flow->currentPlayer : 0);
  TrackLeastUpgraded();
}

void UpgradeUIController::OnDisable() { playerSelectedListener.reset(); }

void UpgradeUIController::Update() { UpdateFreeUpgradeOffer(); }

void UpgradeUIController::HandlePlayerSelected(int vehicleIndex) {
  BuildUpgrades(vehicleIndex);
  TrackLeastUpgraded();
}

// Returns -1 only when there are no vehicles, which callers must test before indexing. With 4
// vehicles, index 7 becomes 3 and -2 becomes 0.
int UpgradeUIController::ClampedVehicle(int vehicleIndex) const {
  const int count = vehicleData ? static_cast<int>(vehicleData->_vehicleConfigs.size()) : 0;
  return count == 0 ? -1 : std::clamp(vehicleIndex, 0, count - 1);
}

// Fills the list once, and later vehicles reuse it. Vehicles with 3, 5 and 4 rows give 5 cards, so
// card r can stand for row r of whichever vehicle is shown.
void UpgradeUIController::MakeCards() {
  if (!upgradeCards.empty() || !upgradeCardTemplate || !vehicleData) return;
  std::size_t rows = 0;
  for (const VehicleResourceVO& vehicle : vehicleData->_vehicleConfigs) {
    if (const UpgradeResourceData* data = vehicle.UpgradeData()) rows = std::max(rows, data->_upgradeConfigs.size());
  }
  engine::Transform* parent = cardParent ? cardParent.get() : transform();
  for (std::size_t r = 0; r < rows; ++r) {
    engine::GameObject* copy = engine::Instantiate(*upgradeCardTemplate->gameObject(), parent);
    copy->SetActive(true);
    upgradeCards.emplace_back(copy->GetComponent<UpgradeOnUI>());
  }
}

void UpgradeUIController::BuildUpgrades(int vehicleIndex) {
  const int vehicle = ClampedVehicle(vehicleIndex);
  if (vehicle < 0) return;
  UpgradeResourceData* rows = vehicleData->_vehicleConfigs[static_cast<std::size_t>(vehicle)].UpgradeData();
  if (!rows) return;
  MakeCards();
  builtVehicle = vehicle;
  rows->PrefixRowNames();  // already done at load; kept for rows made in code
  // Prices go into the rows before the loop below hands those rows to the cards.
  const std::vector<std::string> kept = GaragePrices::ApplyUpgradePrices(
      RemoteConfigController::GetJson<GaragePrices::UpgradeTable>(PricesKey), vehicle, *rows);
  if (!kept.empty() && !warnedPrices) {
    warnedPrices = true;
    engine::Log::Warning("{}: no usable remote prices for {} row(s) of vehicle {} (first '{}'); their own prices stay",
                         PricesKey, kept.size(), vehicle, kept.front());
  }
  for (std::size_t r = 0; r < upgradeCards.size(); ++r) {
    UpgradeOnUI* card = upgradeCards[r].get();
    if (!card) continue;
    const bool hasRow = r < rows->_upgradeConfigs.size();
    // A surplus card is hidden rather than destroyed, so that a later vehicle with more rows can
    // use it; TrackLeastUpgraded skips hidden cards.
    card->gameObject()->SetActive(hasRow);
    if (hasRow) card->SetUpgradeData(rows->_upgradeConfigs[r]);  // also leaves ad mode
  }
}

void UpgradeUIController::TrackLeastUpgraded() {
  UpgradeOnUI* chosen = nullptr;
  int best = INT_MAX;
  for (const engine::Ref<UpgradeOnUI>& ref : upgradeCards) {
    UpgradeOnUI* card = ref.get();
    if (!card || !card->gameObject()->activeSelf()) continue;
    // The strict comparison lets the first card win a tie: levels 2, 1, 1 choose the second card.
    if (card->UpgradeLevel() < best) {
      best = card->UpgradeLevel();
      chosen = card;
    }
  }
  if (!chosen) return;
  // The old candidate leaves ad mode here because UpdateFreeUpgradeOffer touches only the current
  // one and would not clear it.
  if (UpgradeOnUI* previous = leastUpgradedCard.get(); previous && previous != chosen) previous->CancelAdMode();
  // Chosen again after that card's next purchase (the card tells its listeners once).
  leastUpgradedListener = chosen->OnPurchaseUpgrade.Subscribe([this] { TrackLeastUpgraded(); }, Key());
  leastUpgradedCard = chosen;
  isTracking = true;
}

void UpgradeUIController::UpdateFreeUpgradeOffer() {
  if (!isTracking) return;
  UpgradeOnUI* card = leastUpgradedCard.get();
  if (!card) return;
  const int failsSinceUpgrade =
      SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0) -
      SaveLoadController::GetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, 0);
  // With 12 fails saved now and 7 at the last purchase the difference is 5, so the offer appears;
  // at level 9 it does not, whatever the difference.
  if (failsSinceUpgrade >= FailsBeforeOffer && card->UpgradeLevel() < OfferLevelLimit) {
    card->SetAdMode();
  } else {
    card->CancelAdMode();
  }
}

}  // namespace crag
