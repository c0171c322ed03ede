/*
 * Draws one stage card from its config and the saved results, and carries out the purchase of that
 * stage. SetStageData supplies the config and index that the redraws read; a card enabled before
 * that works with index 0. Ownership changes arrive through ResourceUpdateOperations, which swaps
 * the locked and owned looks, while the statistics are read again whenever the card is enabled.
 * SetStagePurchaseRoutine and FinishStagePurchaseRoutine bracket a phase in which
 * purchaseRoutineRunning holds back a redraw and blocks another purchase.
 */
#include "menus/garage/StageOnUI.h"

#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/PlayerStats.h"
#include "game/flow/ThemeController.h"
#include "game/levels/StageBonusSO.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/GarageTabLink.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {
namespace {

constexpr std::string_view PurchaseTrigger = "OnPurchase";
constexpr std::string_view RewardTrigger = "OnStagePurchase";

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The range test has to come before the array access: -1 and 4 both fall back to "Default", while
// 2 gives "Winter".
std::string_view StageOnUI::ThemeOf(int stageIndex) {
  constexpr std::array<std::string_view, 4> themes{"Default", "Desert", "Winter", "Road"};
  return stageIndex >= 1 && stageIndex < static_cast<int>(themes.size()) ? themes[static_cast<std::size_t>(stageIndex)]
                                                                         : themes[0];
}

// Stage 2 with vehicle 3 gives the prefix followed by "Winter0Vehicle3". Results are looked up by
// this exact text, so changing any part of it hides the results already saved.
std::string StageOnUI::BestResultKey(int stageIndex, int vehicleIndex) {
  return std::string(PlayerStats::KeyPrefix) + std::string(ThemeOf(stageIndex)) + "0Vehicle" +
         std::to_string(vehicleIndex);
}

// The config and index are stored before the two redraws at the end, because those read the
// members and not the parameters.
void StageOnUI::SetStageData(const StageResourceVO& entry, int index) {
  config = entry;
  stageIndex = index;
  if (_stageText) _stageText->SetText(entry._resourceName);
  if (_stageTextLocked) _stageTextLocked->SetText(entry._resourceName);
  if (_stagePriceText) _stagePriceText->SetText(std::to_string(entry._resourcePrice));
  if (purchaseButton) purchaseButton->gameObject()->SetName("BuyStage" + std::to_string(index + 1) + "Button");
  ResourceUpdateOperations(GetResource());
  RefreshStageStats();
}

void StageOnUI::OnEnable() {
  NorvaneResource::OnEnable();
  RefreshStageStats();
  // Drops a reward trigger that is still pending, so the reward animation does not play just
  // because the card is shown again.
  if (diamondRewardAnimator) diamondRewardAnimator->ResetTrigger(RewardTrigger);
}

void StageOnUI::OnDisable() {
  NorvaneResource::OnDisable();
  if (diamondRewardAnimator) diamondRewardAnimator->ResetTrigger(RewardTrigger);
}

void StageOnUI::ResourceUpdateOperations(int total) {
  // An update that arrives during the purchase routine is used up here: it clears the flag and
  // leaves the locked look and the wave overlay in place. The next update draws normally.
  if (purchaseRoutineRunning) {
    purchaseRoutineRunning = false;
    return;
  }
  Show(overlayWaveImage, false);
  // A predefined stage counts as owned even when its stored amount is 0.
  const bool owned = total > 0 || config._isPredefined;
  Show(defaultFrame, owned);
  Show(lockedGrayScaleImage, !owned);
  Show(lockedFrame, !owned);
  Show(activeGroup, owned);
  Show(LockedGroup, !owned);
  if (!owned) OnPurchaseTypeResourceChanged();
}

void StageOnUI::OnPurchaseTypeResourceChanged() {
  const bool affordable = CheckPurchasable();
  if (ButtonActivator* activator = purchaseButton ? purchaseButton->GetComponent<ButtonActivator>() : nullptr) {
    activator->SetButtonContents(affordable);
  }
  Show(inactiveButton, !affordable);
}

void StageOnUI::RefreshStageStats() {
  const CragScreenController* flow = CragScreenController::Instance();
  const float best = SaveLoadController::GetFloat(BestResultKey(stageIndex, flow ? flow->currentPlayer : 0), 0.f);
  // Fractions are cut off, not rounded: 153.8 shows 153, and 0.9 becomes 0 and shows the dash used
  // for no result.
  const auto whole = static_cast<long long>(std::trunc(best));
  if (highScoreText) highScoreText->SetText(whole == 0 ? std::string("-") : std::to_string(whole));
  RefreshNextCheckpoint();
}

void StageOnUI::RefreshNextCheckpoint() {
  const bool known = stageIndex >= 0 && static_cast<std::size_t>(stageIndex) < stageBonusSoList.size();
  stageBonus = known ? stageBonusSoList[static_cast<std::size_t>(stageIndex)] : engine::Ref<StageBonusSO>();
  if (!stageBonus) return;
  achievementIndex =
      SaveLoadController::GetInt(std::string(CustomSaveParameters::StageAchievementIndex) + std::to_string(stageIndex), 0);
  nextBonus = stageBonus->GetBonus(achievementIndex);
  // A null bonus means that all are reached only if the index is at or past the count: with 5
  // bonuses, a stored index of 5 shows the finished text. A null at a lower index leaves the text
  // as it is.
  if (!nextBonus) {
    if (nextCheckpointText && achievementIndex >= stageBonus->BonusCount()) {
      nextCheckpointText->SetText(std::string(AllReachedText));
    }
    return;
  }
  nextCheckpointDistance = nextBonus->Distance();
  if (nextCheckpointText) nextCheckpointText->SetText(nextCheckpointDistance);
}

void StageOnUI::PurchaseButton() {
  // Owned already, or its purchase still settling: a repeated tap must not pay or reward a second time.
  if (CheckResource() || purchaseRoutineRunning) return;
  if (!Purchase()) return;
  if (stageAnimator) stageAnimator->SetTrigger(PurchaseTrigger);
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  // Read after the payment, so the balance before it is rebuilt by adding the price: 700 coins
  // left after a price of 300 are reported as 1000 before and 700 after.
  const int coinsAfter = resources ? resources->GetResource(ResourceType::Coin) : 0;
  const int price = config._resourcePrice;
  // Through the theme controller: the stage becomes the next run's and "stage_index" is stored with it.
  if (ThemeController* themes = ThemeController::Instance()) themes->ChooseStage(stageIndex, 0, 0);
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->BuyStage(config._resourceName, stageIndex, static_cast<float>(coinsAfter + price),
                        static_cast<float>(coinsAfter));
  }
  if (NorvaneResourceManager* manager = NorvaneResourceManager::Instance()) {
    manager->SaveResource(ResourceType::Diamond, DiamondReward);
  }
  if (diamondRewardAnimator) diamondRewardAnimator->SetTrigger(RewardTrigger);
}

// Keeps the locked group visible under the wave overlay until FinishStagePurchaseRoutine runs.
void StageOnUI::SetStagePurchaseRoutine() {
  Show(inactiveButton, false);
  purchaseRoutineRunning = true;
  Show(LockedGroup, true);
  Show(overlayWaveImage, true);
}

void StageOnUI::FinishStagePurchaseRoutine() {
  // Must be cleared before the redraw below, which would otherwise take the early return and leave
  // the card looking locked.
  purchaseRoutineRunning = false;
  Show(overlayWaveImage, false);
  Show(LockedGroup, false);
  ResourceUpdateOperations(GetResource());
}

void StageOnUI::CloseScreen() { GarageTabLink::LoadChosenScreen(GarageTabLink::VehicleTab); }

}  // namespace crag
