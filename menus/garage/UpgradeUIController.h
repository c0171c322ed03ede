#pragma once
// The garage's upgrade tab: one card per upgrade row of the selected vehicle, each row priced from the remote
// "Vehicle_Upgrade_Prices" ([vehicle][row][level]). It rebuilds the cards when another vehicle is selected,
// follows the least-upgraded row and, once the player has failed five runs since the last upgrade purchase,
// offers that row for a rewarded ad. Its close button goes back to the vehicle tab.
//
// Beyond the plain design: a missing or short remote price list leaves the asset's prices on the rows it does not
// cover (one warning per screen); a vehicle index outside the list is clamped; the cards are made for the most
// rows any vehicle has and a card without a row is hidden; every build leaves ad mode on every card, so only the
// current least-upgraded card can carry the offer.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/resources/VehicleResourceData.h"
#include "menus/garage/UpgradeOnUI.h"
#include "engine/event/Subscription.h"

namespace crag {


class UpgradeUIController : public engine::Behaviour {
 public:
  static constexpr std::string_view PricesKey = "Vehicle_Upgrade_Prices";
  static constexpr int FailsBeforeOffer = 5;
  static constexpr int OfferLevelLimit = 9;  // rows at this level or above never get the offer

  void CloseScreen();
  void HandlePlayerSelected(int vehicleIndex);
  void BuildUpgrades(int vehicleIndex);
  void TrackLeastUpgraded();
  void UpdateFreeUpgradeOffer();

  [[nodiscard]] const std::vector<engine::Ref<UpgradeOnUI>>& UpgradeCards() const { return upgradeCards; }
  [[nodiscard]] UpgradeOnUI* LeastUpgradedCard() const { return leastUpgradedCard.get(); }
  [[nodiscard]] int VehicleIndex() const { return builtVehicle; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Designer data.
  engine::Ref<VehicleResourceData> vehicleData;
  engine::Ref<UpgradeOnUI> upgradeCardTemplate;
  engine::Ref<engine::Transform> cardParent;  // where the cards go; the screen's own transform when unset

 private:
  void MakeCards();
  [[nodiscard]] int ClampedVehicle(int vehicleIndex) const;

  std::vector<engine::Ref<UpgradeOnUI>> upgradeCards;
  engine::Ref<UpgradeOnUI> leastUpgradedCard;
  bool isTracking = false;
  bool warnedPrices = false;
  int builtVehicle = -1;
  engine::Subscription playerSelectedListener;
  engine::Subscription leastUpgradedListener;
};

}  // namespace crag
