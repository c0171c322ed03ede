#pragma once
// The garage's stage tab: every stage as a card in a vertical list that snaps to one card at a time. Snapping
// to an owned stage makes it the stage of the next run; a locked one is shown as selected while the next run
// keeps the last owned stage. Prices come from the remote "Stage_Prices" (read once per app run). The first ever
// opening sends the screen-opened event.
//
// Beyond the plain design: the stored "stage_index" and every snapped index are clamped to the list; a missing or
// short remote price list leaves the asset's prices on the stages it does not cover (one warning).
//
// Buttons (names scripted input can press): "NextStageButton", "PreviousStageButton" (step the list),
// "CloseStageButton"; each card's "BuyStage<n>Button".

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/resources/StageResourceData.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "menus/garage/StageOnUI.h"
#include "engine/event/Subscription.h"

namespace crag {


class StageUIController : public engine::Behaviour {
 public:
  static constexpr std::string_view PricesKey = "Stage_Prices";
  static constexpr std::string_view OpenedFirstTimeKey = "stage_screen_opened_first_time";
  static constexpr std::string_view ScreenName = "StageScreen";

  // H(n + 1) / 2 - (H / k - 1)(n - 1) / 2: the list's height for n cards in a view of height H showing k.
  [[nodiscard]] static float ContentHeight(float viewHeight, int visibleCards, int stageCount);

  void CloseScreen();
  void OnStageSnapped(int index);
  void NextStage();
  void PreviousStage();

  [[nodiscard]] const std::vector<engine::Ref<StageOnUI>>& StageCards() const { return stageCards; }
  [[nodiscard]] int CurrentStageIndex() const { return currentStageIndex; }

  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  int viewPortStageAmount = 3;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
  engine::Ref<SnapScrollViewScript> snapScrollViewScript;
  engine::Ref<StageResourceData> _stageResourceData;
  engine::Ref<StageOnUI> stageCardTemplate;

 private:
  void BuildList();
  void FitContentHeight();
  void CreateStageCards();
  [[nodiscard]] int StageCount() const;
  [[nodiscard]] int Clamped(int index) const;

  std::vector<int> stagePrices;
  std::vector<engine::Ref<StageOnUI>> stageCards;
  int currentStageIndex = -1;
  bool built = false;
  engine::Subscription snapListener;
};

}  // namespace crag
