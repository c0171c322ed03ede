#pragma once
// One stage on the stage tab: its picture and name, the locked look with its price until it is owned, the
// player's best distance there with the selected vehicle and the next checkpoint still to reach. Buying pays the
// price, selects the stage for the next run and rewards 100 diamonds.
//
// Beyond the plain design: a stage already owned (or one whose purchase animation still runs) is never bought
// again, so the diamond reward cannot be collected twice; the purchase selects the stage through the theme
// controller, which also stores "stage_index"; a stage index outside the checkpoint list shows no checkpoint.
// Once every checkpoint of a stage is reached, the card says so ("ALL DONE").
//
// Buttons (names scripted input can press): "BuyStage<index + 1>Button" (e.g. "BuyStage2Button" for the second
// stage), named when the stage data arrives.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/StageBonusSO.h"
#include "framework/resources/NorvaneResource.h"
#include "framework/resources/StageResourceVO.h"

namespace crag {


class StageOnUI : public NorvaneResource {
 public:
  static constexpr int DiamondReward = 100;
  static constexpr std::string_view AllReachedText = "ALL DONE";

  // The theme a stage's results are stored under: 1 "Desert", 2 "Winter", 3 "Road", every other index "Default".
  [[nodiscard]] static std::string_view ThemeOf(int stageIndex);
  // "PlayerStats" + theme + "0" (the theme high score) + "Vehicle" + vehicle index.
  [[nodiscard]] static std::string BestResultKey(int stageIndex, int vehicleIndex);

  void SetStageData(const StageResourceVO& entry, int index);
  void PurchaseButton();
  void SetStagePurchaseRoutine();
  void FinishStagePurchaseRoutine();
  void CloseScreen();
  void RefreshStageStats();

  [[nodiscard]] int StageIndex() const { return stageIndex; }
  [[nodiscard]] engine::Animator* StageAnimator() const { return stageAnimator.get(); }

  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Animator> stageAnimator;
  engine::Ref<engine::Image> _stageImage;
  engine::Ref<engine::Image> _lockedStageImage;
  engine::Ref<engine::Text> _stageText;
  engine::Ref<engine::Text> _stagePriceText;
  engine::Ref<engine::Text> _stageTextLocked;
  engine::Ref<engine::GameObject> lockedGrayScaleImage;
  engine::Ref<engine::GameObject> lockedFrame;
  engine::Ref<engine::GameObject> LockedGroup;
  engine::Ref<engine::GameObject> activeGroup;
  engine::Ref<engine::GameObject> defaultFrame;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> inactiveButton;
  engine::Ref<engine::GameObject> overlayWaveImage;
  engine::Ref<engine::Animator> diamondRewardAnimator;
  engine::Ref<engine::Text> highScoreText;
  engine::Ref<engine::Text> nextCheckpointText;
  std::vector<engine::Ref<StageBonusSO>> stageBonusSoList;  // by stage index

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override;

 private:
  void RefreshNextCheckpoint();

  int stageIndex = 0;
  engine::Ref<StageBonusSO> stageBonus;
  const StageBonusVO* nextBonus = nullptr;
  int achievementIndex = 0;
  std::string nextCheckpointDistance;
  bool purchaseRoutineRunning = false;
};

}  // namespace crag
