/*
 * Builds one card per booster, follows which one is selected and routes the purchase and ad
 * buttons to that card's handlers. A selection arrives in HandleBoosterSelected, which stores the
 * handlers, updates the texts and saves the choice. Buying or earning a booster selects the card
 * again, which refreshes what the screen holds. A finished ad switches the ad button off, and
 * Update switches it back on once network, cooldown and ad supply allow. Enabling the tab may also
 * grant a gift tied to the play count.
 */
#include "menus/garage/BoosterUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/BoosterResourceData.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "menus/garage/BoosterOnUI.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/GarageTabLink.h"
#include "menus/garage/NoticeScreens.h"
#include "services/ads/CragAdController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/network/NetworkController.h"

namespace crag {
namespace {

ButtonActivator* ActivatorOf(const engine::Ref<engine::Button>& button) {
  return button ? button->GetComponent<ButtonActivator>() : nullptr;
}

}  // namespace

void BoosterUIController::OnEnable() {
  BuildCards();
  // On later enables BuildCards returns at once, so this is what sends the selected card's state
  // to the screen again.
  if (BoosterOnUI* selected = selectedBooster.get()) selected->SelectBooster();
  if (CragController* hub = CragController::Instance()) {
    gameStartListener = hub->OnGameStart.Subscribe([this] { giftShown = false; }, Key());
  }
  // giftShown is set only when a gift is given, so a check that finds nothing runs again at the
  // next enable. After a gift, the check waits until a game start is heard.
  if (!giftShown) CheckBoosterGift();
}

void BoosterUIController::OnDisable() { gameStartListener.reset(); }

void BoosterUIController::BuildCards() {
  // The flag is set only once data and template are both there, so a tab enabled without them
  // tries again next time.
  if (built || !_boosterResourceData || !boosterCardTemplate) return;
  built = true;
  const CragController* hub = CragController::Instance();
  engine::Transform* parent = cardParent ? cardParent.get() : transform();
  for (const BoosterResourceVO& entry : _boosterResourceData->_boosterConfigs) {
    engine::GameObject* copy = engine::Instantiate(*boosterCardTemplate->gameObject(), parent);
    copy->SetActive(true);
    auto* card = copy->GetComponent<BoosterOnUI>();
    card->SetBoosterData(entry);
    // Subscribed before the remembered booster is selected, because SelectBooster returns early
    // without listeners and the screen would not learn of the choice.
    cardListeners += card->OnBoosterSelected.Subscribe([this](const BoosterSelectVO& vo) { HandleBoosterSelected(vo); }, Key());
    if (hub && entry._resourceName == hub->SelectedBoosterID()) card->SelectBooster();
    // Subscribed after that first selection, which therefore sends no interactable event here;
    // HandleBoosterSelected takes the button's state from the record instead.
    cardListeners += card->OnButtonInteractableChanged.Subscribe([this](bool on) { SetPurchaseButtonInteractable(on); }, Key());
    cards.emplace_back(card);
  }
}

void BoosterUIController::HandleBoosterSelected(const BoosterSelectVO& vo) {
  BoosterOnUI* previous = selectedBooster.get();
  // Selecting the same card again skips the deselect, so its frame and animation are not reset.
  if (previous && previous != vo.Card.get()) previous->DeselectBooster();
  selectedPurchaseHandler = vo.PurchaseHandler;
  selectedRewardHandler = vo.RewardHandler;
  if (purchaseButton) purchaseButton->SetInteractable(vo.IsPurchasable);
  if (boosterDescriptionText) boosterDescriptionText->SetText(vo.Description);
  selectedBooster = vo.Card;
  if (purchaseButtonText) purchaseButtonText->SetText(std::to_string(vo.Price));
  BoosterOnUI* card = vo.Card.get();
  if (!card) return;
  // The hub's copy is what BuildCards compares names with; the saved one is written along with it.
  if (CragController* hub = CragController::Instance()) hub->SetSelectedBoosterID(card->BoosterName());
  SaveLoadController::SetString(CustomSaveParameters::SelectedBoosterId, card->BoosterName());
}

void BoosterUIController::SetPurchaseButtonInteractable(bool interactable) {
  if (ButtonActivator* activator = ActivatorOf(purchaseButton)) activator->SetButtonInteractable(interactable);
}

void BoosterUIController::PurchaseButton() {
  if (selectedPurchaseHandler && selectedPurchaseHandler()) {
    // Selecting the card again brings a new purchasable state to the button after the price has
    // been paid.
    if (BoosterOnUI* selected = selectedBooster.get()) selected->SelectBooster();
  }
}

void BoosterUIController::CloseScreen() { GarageTabLink::LoadChosenScreen(GarageTabLink::VehicleTab); }

void BoosterUIController::WatchAdButton() {
  if (!NetworkController::IsOnline()) {
    // Being offline only switches the button off and arms the wait. The cooldown mark stays as it
    // was, so no new cooldown starts.
    DisableWatchAdButton();
    return;
  }
  CragAdController* ads = CragAdController::Instance();
  if (!ads) return;
  ads->ShowRewarded(false);
  if (!ads->IsRewardedAvailable()) return;
  adResultListener = ads->OnRewardedAdResultChanged.Subscribe([this](AdResult r) { OnRewardedAdResult(r); }, Key());
}

void BoosterUIController::OnRewardedAdResult(AdResult result) {
  switch (result) {
    case AdResult::Initialize:
    case AdResult::Loaded:
    case AdResult::Opening:
      // These results do not end the ad: returning here keeps the subscription and starts no
      // cooldown, so the final result can still arrive.
      engine::Log::Info("{}", UnexpectedResultMessage);
      return;
    case AdResult::Rewarded:
      GrantAdBooster();
      break;
    default:
      // The remaining results give no booster but start the cooldown just the same.
      break;
  }
  watchAdMarkTime = GameTime::Time();  // the cooldown runs from the ad, not from the last test
  DisableWatchAdButton();
}

void BoosterUIController::GrantAdBooster() {
  // The handler is read when the ad ends, so the booster goes to the card selected then, not to
  // the one selected at the tap.
  if (!selectedRewardHandler) return;
  selectedRewardHandler(1);
  if (BoosterOnUI* selected = selectedBooster.get()) selected->SelectBooster();
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) analytics->MainMenuRewardedSeen("Booster");
}

void BoosterUIController::SetWatchAdInteractable(bool interactable) {
  // An activator on the button takes the change when there is one; the button itself is set only
  // without it.
  if (ButtonActivator* activator = ActivatorOf(watchAdButton)) {
    activator->SetButtonInteractable(interactable);
  } else if (watchAdButton) {
    watchAdButton->SetInteractable(interactable);
  }
}

void BoosterUIController::DisableWatchAdButton() {
  SetWatchAdInteractable(false);
  // Later ad results give nothing here until the next tap subscribes again.
  adResultListener.reset();
  waitingToEnableWatchAd = true;
}

bool BoosterUIController::IsWatchAdCooldownOver() const {
  const auto cooldown = static_cast<float>(RemoteConfigController::GetInt(WatchAdDurationKey));
  // The configured value is in the unit of GameTime::Time(). With 30 and a mark of 100, the button
  // must wait until the time is past 130; exactly 130 is still too early.
  return GameTime::Time() - watchAdMarkTime > cooldown;
}

void BoosterUIController::Update() {
  if (NetworkController::IsOnline()) TryEnableWatchAdButton();
}

void BoosterUIController::TryEnableWatchAdButton() {
  // The flag is cleared only after the button has been switched on, so a check that fails below is
  // repeated at the next Update.
  if (!waitingToEnableWatchAd) return;
  if (watchAdButton && watchAdButton->interactable()) return;
  if (!IsWatchAdCooldownOver()) return;
  const CragAdController* ads = CragAdController::Instance();
  if (!ads || !ads->IsRewardedAvailable()) return;
  SetWatchAdInteractable(true);
  waitingToEnableWatchAd = false;
}

bool BoosterUIController::CheckBoosterGift() {
  // The saved index is the next gift's position in the play counts, the amounts and the booster
  // list alike. With play counts 3, 8 and amounts 1, 2, index 1 at play count 8 gives 2 of the
  // second booster and saves index 2, which is past the end, so no further gift follows.
  const int i = SaveLoadController::GetInt(CustomSaveParameters::UnlockedBoosterIndex, 0);
  const std::optional<std::vector<int>> counts = RemoteConfigController::GetIntArray(GiftPlayCountsKey);
  if (!counts || i < 0 || static_cast<std::size_t>(i) >= counts->size()) return false;
  // The play count has to equal the entry; a higher one does not give the gift.
  if ((*counts)[static_cast<std::size_t>(i)] != SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0)) return false;
  const std::optional<std::vector<int>> amounts = RemoteConfigController::GetIntArray(GiftAmountsKey);
  const std::size_t boosters = _boosterResourceData ? _boosterResourceData->_boosterConfigs.size() : 0;
  // Tested before anything is given or saved: a short amounts list, a missing booster or an amount
  // of 0 leaves the saved index where it was.
  const bool covered = amounts && static_cast<std::size_t>(i) < amounts->size() && static_cast<std::size_t>(i) < boosters;
  if (!covered || (*amounts)[static_cast<std::size_t>(i)] <= 0) {
    engine::Log::Warning("Booster gift {} refused: {} has {} amounts and there are {} boosters", i, GiftAmountsKey,
                         amounts ? amounts->size() : 0, boosters);
    return false;
  }
  const int amount = (*amounts)[static_cast<std::size_t>(i)];
  const BoosterResourceVO& entry = _boosterResourceData->_boosterConfigs[static_cast<std::size_t>(i)];
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(entry.ResourceKey(), amount);
  }
  // Saved before the notice is loaded, so a missing notice screen does not bring the same gift
  // again.
  SaveLoadController::SetInt(CustomSaveParameters::UnlockedBoosterIndex, i + 1);
  giftShown = true;
  engine::Log::Info("Booster gift: {} x {}", amount, entry._resourceName);
  if (ScreenManager* screens = ScreenManager::Instance(); screens && newBoosterScreen) {
    NorvaneScreen* shown = screens->LoadScreen(newBoosterScreen.get(), true, false, 0.f);
    // The notice is given the booster's number counted from 1: index 0 is sent as 1.
    if (auto* notice = shown ? shown->GetComponent<NewBoosterScreen>() : nullptr) notice->SetNewBoosterScreen(i + 1, amount);
  }
  return true;
}

}  // namespace crag
