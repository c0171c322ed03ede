/*
 * Builds the list of stage cards once, then keeps the selected card, the scroll position and the
 * stage of the next run in step. On enabling, the stored stage index is clamped, given to the
 * scroll view as its target and passed to OnStageSnapped, which later snaps also go through. The
 * step buttons move the scroll view's target, or call OnStageSnapped directly when there is no
 * scroll view. currentStageIndex is the shared state: it names the card to deselect and the
 * position to step from.
 */
#include "menus/garage/StageUIController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/StageResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "game/flow/ThemeController.h"
#include "menus/garage/GaragePrices.h"
#include "menus/garage/GarageTabLink.h"
#include "menus/garage/StageOnUI.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

// For a view 900 high showing 3 cards and a list of 5, this is 900 * 6 / 2 - (300 - 1) * 4 / 2 =
// 2700 - 598 = 2102. A single card gives exactly the view height. The lower limit of 1 on
// visibleCards prevents a division by zero.
float StageUIController::ContentHeight(float viewHeight, int visibleCards, int stageCount) {
  const float h = viewHeight;
  const float k = static_cast<float>(std::max(visibleCards, 1));
  const float n = static_cast<float>(stageCount);
  return h * (n + 1.f) * 0.5f - (h / k - 1.f) * (n - 1.f) * 0.5f;
}

int StageUIController::StageCount() const {
  return _stageResourceData ? static_cast<int>(_stageResourceData->_stageConfigs.size()) : 0;
}

// With no cards the result is 0, which is not a valid index, so callers test for an empty list
// first. The inner max keeps the upper bound from falling below the lower one, which std::clamp
// requires.
int StageUIController::Clamped(int index) const {
  return std::clamp(index, 0, std::max(static_cast<int>(stageCards.size()) - 1, 0));
}

void StageUIController::CloseScreen() { GarageTabLink::LoadChosenScreen(GarageTabLink::VehicleTab); }

void StageUIController::OnEnable() {
  BuildList();
  if (stageCards.empty()) return;
  const int stored = SaveLoadController::GetInt(CustomSaveParameters::StageIndex, 0);
  const int i = Clamped(stored);
  if (i != stored) engine::Log::Warning("Stored stage_index {} is outside the {} stages; showing stage {}", stored, stageCards.size(), i);
  if (snapScrollViewScript) {
    // The target is set before subscribing, so a snap reported during this call is not handled
    // here; the direct OnStageSnapped call below makes the initial selection, with or without a
    // scroll view.
    snapScrollViewScript->SetTargetIndex(i);
    snapListener = snapScrollViewScript->OnSnap.Subscribe([this](int index) { OnStageSnapped(index); }, Key());
  }
  OnStageSnapped(i);
  if (!SaveLoadController::GetBool(OpenedFirstTimeKey, false)) {
    SaveLoadController::SetBool(OpenedFirstTimeKey, true);
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) analytics->ScreenOpened(ScreenName);
  }
}

void StageUIController::OnDisable() { snapListener.reset(); }

void StageUIController::BuildList() {
  if (built) return;
  // The list is built once per controller object; enabling the tab again reuses the cards and
  // prices.
  built = true;
  FitContentHeight();
  if (_stageResourceData) {
    // Remote prices must be in the asset before CreateStageCards runs, because each card takes its
    // own copy of the stage entry.
    const std::optional<std::vector<int>> remote = RemoteConfigController::GetIntArray(PricesKey);
    if (const int kept = GaragePrices::ApplyStagePrices(remote, *_stageResourceData); kept > 0) {
      engine::Log::Warning("{}: no remote price for {} of {} stages; their own prices stay", PricesKey, kept,
                           StageCount());
    }
    for (const StageResourceVO& stage : _stageResourceData->_stageConfigs) stagePrices.push_back(stage._resourcePrice);
  }
  if (snapScrollViewScript) snapScrollViewScript->numPoints = StageCount();
  CreateStageCards();
}

void StageUIController::FitContentHeight() {
  auto* view = snapScrollViewScript ? snapScrollViewScript->GetComponent<engine::RectTransform>() : nullptr;
  auto* own = GetComponent<engine::RectTransform>();
  // Without both rectangles, the size and spacing set in the scene stay as they are.
  if (!view || !own) return;
  own->SetSizeDelta({own->sizeDelta().x, ContentHeight(view->height(), viewPortStageAmount, StageCount())});
  if (verticalLayoutGroup) verticalLayoutGroup->spacing = 1.f;
}

void StageUIController::CreateStageCards() {
  stageCards.clear();
  if (!stageCardTemplate || !_stageResourceData) return;
  for (int i = 0; i < StageCount(); ++i) {
    engine::GameObject* copy = engine::Instantiate(*stageCardTemplate->gameObject(), transform());
    // Object names count from 1 while the index given to the card counts from 0: the first card is
    // "StageCard1" with index 0.
    copy->SetName("StageCard" + std::to_string(i + 1));
    copy->SetActive(true);
    auto* card = copy->GetComponent<StageOnUI>();
    card->SetStageData(_stageResourceData->_stageConfigs[static_cast<std::size_t>(i)], i);
    stageCards.emplace_back(card);
  }
}

void StageUIController::OnStageSnapped(int index) {
  if (stageCards.empty()) return;
  index = Clamped(index);
  // -1 means that nothing has been selected yet. Any other value was clamped when it was stored,
  // and the list is not rebuilt afterwards, so it is a valid index. Snapping to the same card
  // again fires "Deselected" and then "Selected" on it.
  if (currentStageIndex != -1) {
    if (StageOnUI* old = stageCards[static_cast<std::size_t>(currentStageIndex)].get(); old && old->StageAnimator()) {
      old->StageAnimator()->SetTrigger("Deselected");
    }
  }
  StageOnUI* card = stageCards[static_cast<std::size_t>(index)].get();
  if (card && card->CheckResource()) {
    if (ThemeController* themes = ThemeController::Instance()) themes->ChooseStage(index, 0, 0);
  }
  currentStageIndex = index;
  if (card && card->StageAnimator()) card->StageAnimator()->SetTrigger("Selected");
}

void StageUIController::NextStage() {
  if (snapScrollViewScript) {
    // currentStageIndex is left alone here; it moves once the snap is reported to OnStageSnapped.
    snapScrollViewScript->SetTargetIndex(currentStageIndex + 1);
  } else {
    OnStageSnapped(currentStageIndex + 1);
  }
}

void StageUIController::PreviousStage() {
  if (snapScrollViewScript) {
    snapScrollViewScript->SetTargetIndex(currentStageIndex - 1);
  } else {
    // From the first card this passes -1, which OnStageSnapped clamps back to 0.
    OnStageSnapped(currentStageIndex - 1);
  }
}

}  // namespace crag
