/*
 * Keeps one vehicle's card, its model and its purchase pop-up in step. SetVehicleData fills the
 * card and creates the model, whose button leads to PurchaseButton; that opens the pop-up and
 * hands it functions which return to PopupPurchase or OnPurchasePopUpClosed. Resource amounts
 * reach the lock through ResourceUpdateOperations, which also redecorates a pop-up still held in
 * openPurchasePopUp. Apart from selling, the card checks at each game end whether the upgrade
 * screen is due.
 */
#include "menus/garage/VehicleOnUI.h"

#include "engine/anim/Animator.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/levels/GameProgressController.h"
#include "menus/garage/BoosterRewardOnUI.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/OnModelCarScript.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

OnModelCarScript* VehicleOnUI::ModelScript() const { return modelScript.get(); }
engine::GameObject* VehicleOnUI::VehicleLock() const { return _vehicleLock.get(); }
CarPurchasePopUpScreen* VehicleOnUI::OpenPurchasePopUp() const { return openPurchasePopUp.get(); }

void VehicleOnUI::Awake() {
  if (CragController* hub = CragController::Instance()) {
    gameEndListener = hub->OnGameEnd.Subscribe([this] { CheckScreenProgress(); }, Key());
  }
}

void VehicleOnUI::SetVehicleData(const VehicleResourceVO& vehicle, int index) {
  vehicleConfig = vehicle;
  config = vehicle;
  vehicleDescription = vehicle.description;
  // The model is created once; later calls refresh the name, price and index on the same copy.
  if (!vehicleObject && !vehicle.vehicleTemplate.empty()) {
    if (const engine::GameObject* model = engine::AssetDatabase::GetTemplate(vehicle.vehicleTemplate)) {
      engine::GameObject* copy = engine::Instantiate(*model, transform());  // registers with the showroom
      copy->transform()->SetLocalScale({1.f, 1.f, 1.f});
      vehicleObject = copy;
      modelScript = copy->GetComponent<OnModelCarScript>();
    }
  }
  if (modelScript) {
    modelScript->SetName(vehicle._resourceName);
    if (modelScript->vehicleLock) {
      _vehicleLock = modelScript->vehicleLock;
      _vehiclePriceText = modelScript->_vehiclePriceText;
    }
  }
  if (_vehiclePriceText) _vehiclePriceText->SetText(std::to_string(vehicle._resourcePrice));
  vehicleIndex = index;
  // A non-zero id means the listener is already there; adding it on each call would run
  // PurchaseButton several times per tap.
  if (modelScript && modelScript->PurchaseButton && purchaseButtonListener == 0) {
    purchaseButtonListener = modelScript->PurchaseButton->onClick.AddListener([this] { PurchaseButton(); });
  }
  // Comes last because it needs the model, the lock and the button that the lines above set up.
  ResourceUpdateOperations(GetResource());
}

void VehicleOnUI::ResourceUpdateOperations(int amount) {
  if (!modelScript) return;
  // A predefined vehicle counts as unlocked even at amount 0.
  if (amount > 0 || config._isPredefined) {
    if (_vehicleLock) _vehicleLock->SetActive(false);
  } else {
    OnPurchaseTypeResourceChanged();
  }
}

void VehicleOnUI::OnPurchaseTypeResourceChanged() {
  if (!modelScript) return;
  if (modelScript->PurchaseButton) modelScript->PurchaseButton->SetInteractable(true);
  // An open pop-up is decorated again, so that its purchasable state follows the change.
  if (CarPurchasePopUpScreen* popUp = openPurchasePopUp.get()) Decorate(*popUp);
}

void VehicleOnUI::Decorate(CarPurchasePopUpScreen& popUp) {
  popUp.DecorateScreen([this] { PopupPurchase(); }, [this] { OnPurchasePopUpClosed(); }, CheckPurchasable(),
                       config._resourcePrice, _vehicleLock.get(), config._resourceName, vehicleDescription);
}

void VehicleOnUI::PurchaseButton() {
  ScreenManager* screens = ScreenManager::Instance();
  NorvaneScreen* loaded = screens && purchasePopUp ? screens->LoadScreen(purchasePopUp.get(), true, false, 0.f) : nullptr;
  auto* popUp = dynamic_cast<CarPurchasePopUpScreen*>(loaded);
  if (GarageObjectHelper* showroom = GarageObjectHelper::Instance()) showroom->SetPurchaseTarget();
  // Hidden while the pop-up is up; OnPurchasePopUpClosed brings it back if the vehicle is still
  // not owned.
  if (_vehicleLock) _vehicleLock->SetActive(false);
  if (!popUp) return;
  Decorate(*popUp);
  openPurchasePopUp = popUp;
}

void VehicleOnUI::OnPurchasePopUpClosed() {
  openPurchasePopUp = nullptr;
  // After a sale the lock is left alone: CheckResource would now be true, and hiding the lock
  // would cut off the animation PopupPurchase started.
  if (!isPurchased && _vehicleLock) _vehicleLock->SetActive(!CheckResource());
}

void VehicleOnUI::PopupPurchase() {
  // Cleared before Purchase, so that a resource change during the sale cannot decorate the pop-up
  // again.
  openPurchasePopUp = nullptr;
  if (CheckResource()) return;  // owned already (a stale button or a repeated tap): nothing more to pay
  const bool ok = Purchase();
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(purchaseSound.get());
  if (!ok) return;
  isPurchased = true;
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  const int coins = resources ? resources->GetResource(ResourceType::Coin) : 0;
  // The lock was hidden when the pop-up opened; it has to be active again to be seen in the unlock
  // animation triggered on its parent.
  if (_vehicleLock) {
    _vehicleLock->SetActive(true);
    engine::Transform* lockParent = _vehicleLock->transform()->parent();
    if (auto* animator = lockParent ? lockParent->GetComponent<engine::Animator>() : nullptr) {
      animator->SetTrigger(LockPurchaseTrigger);
    }
  }
  if (CragScreenController* flow = CragScreenController::Instance()) flow->OnPlayerSelected.Invoke(vehicleIndex);
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    // The balance was read after the payment, so adding the price gives the amount before it: 500
    // left at a price of 1500 reports 2000 and 500.
    analytics->BuyVehicle(static_cast<float>(coins + config._resourcePrice), static_cast<float>(coins), vehicleIndex,
                          config._resourceName);
  }
  engine::GameObject* giftObject = modelScript ? modelScript->GetBoosterRewardOnUI() : nullptr;
  boosterRewardOnUI = giftObject ? giftObject->GetComponent<BoosterRewardOnUI>() : nullptr;
  if (boosterRewardOnUI) boosterRewardOnUI->GiftBooster();
}

void VehicleOnUI::CheckScreenProgress() {
  GameProgressController* progress = GameProgressController::Instance();
  if (!progress || !UpgradeScreen) return;
  if (progress->GetProgress(UpgradeScreen->Name()) > 0) return;
  int unlockAt = RemoteConfigController::GetInt("Upgrade_Unlock_Progress");
  if (unlockAt == -1) unlockAt = 1;
  // With an unlock value of 3, a saved count of 1 gives 2 and waits, while 2 gives 3 and unlocks.
  if (SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0) + 1 < unlockAt) return;
  // Progress above 0 makes the check at the top return on later runs, and in other cards with the
  // same UpgradeScreen, so the unlock screen is not queued again.
  progress->UpdateProgress(UpgradeScreen->Name(), 1);
  if (ScreenManager* screens = ScreenManager::Instance(); screens && unlockedUpgradeScreen) {
    screens->LoadScreenWithDelay(unlockedUpgradeScreen.get(), 0.3f, true);
  }
}

}  // namespace crag
