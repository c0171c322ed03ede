#pragma once
// One vehicle's card in the garage carousel. It creates the vehicle's showroom model, shows its price and lock,
// and sells the vehicle through the purchase pop-up: a successful purchase pays the price, selects the vehicle
// (saved as "vehicle_index"), reports "buyVehicle" and hands out the model's booster gift. A vehicle that is
// already owned is never bought again.

#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/UIEvent.h"
#include "framework/resources/NorvaneResource.h"
#include "framework/resources/VehicleResourceVO.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace crag {

class BoosterRewardOnUI;
class CarPurchasePopUpScreen;
class NorvaneScreen;
class OnModelCarScript;
class SoundPlayerSO;

class VehicleOnUI : public NorvaneResource {
 public:
  static constexpr std::string_view LockPurchaseTrigger = "OnPurchase";

  void SetVehicleData(const VehicleResourceVO& vehicle, int index);
  void PurchaseButton();
  void PopupPurchase();
  void OnPurchasePopUpClosed();
  // Each time a run ends: unlocks the upgrade tab once enough runs have been played.
  void CheckScreenProgress();

  void Awake() override;

  [[nodiscard]] const VehicleResourceVO& VehicleConfig() const { return vehicleConfig; }
  [[nodiscard]] int VehicleIndex() const { return vehicleIndex; }
  [[nodiscard]] OnModelCarScript* ModelScript() const;
  [[nodiscard]] engine::GameObject* VehicleLock() const;
  [[nodiscard]] CarPurchasePopUpScreen* OpenPurchasePopUp() const;

  // Designer data.
  engine::Ref<NorvaneScreen> purchasePopUp;
  engine::Ref<NorvaneScreen> UpgradeScreen;
  engine::Ref<NorvaneScreen> unlockedUpgradeScreen;
  engine::Ref<SoundPlayerSO> purchaseSound;

 protected:
  void ResourceUpdateOperations(int amount) override;
  void OnPurchaseTypeResourceChanged() override;

 private:
  void Decorate(CarPurchasePopUpScreen& popUp);

  VehicleResourceVO vehicleConfig;
  engine::Ref<engine::GameObject> vehicleObject;
  engine::Ref<engine::Text> _vehiclePriceText;
  engine::Ref<engine::GameObject> _vehicleLock;
  int vehicleIndex = 0;
  engine::Ref<OnModelCarScript> modelScript;
  engine::Ref<BoosterRewardOnUI> boosterRewardOnUI;
  std::string vehicleDescription;
  engine::Ref<CarPurchasePopUpScreen> openPurchasePopUp;
  bool isPurchased = false;
  engine::ListenerId purchaseButtonListener = 0;
  engine::Subscription gameEndListener;  // on the hub, which outlives the card: gone with the card
};

}  // namespace crag
