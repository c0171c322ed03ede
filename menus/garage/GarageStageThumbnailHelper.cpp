/*
 * Shows the current stage's picture on enabling and then follows selections until disabled;
 * OnDisable drops the subscription, so a stage picked while this is inactive is neither shown nor
 * stored from here.
 */
#include "menus/garage/GarageStageThumbnailHelper.h"

#include "engine/ui/Image.h"
#include "framework/resources/StageResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/ThemeController.h"

namespace crag {

void GarageStageThumbnailHelper::OnEnable() {
  ThemeController* themes = ThemeController::Instance();
  if (!themes) return;
  // Calls ShowThumbnail directly and not HandleStageSelected, because showing the current
  // selection is no reason to save it again.
  ShowThumbnail(themes->SelectedStageIndex());
  stageListener = themes->OnStageSelected.Subscribe([this](int index) { HandleStageSelected(index); }, Key());
}

void GarageStageThumbnailHelper::OnDisable() { stageListener.reset(); }

void GarageStageThumbnailHelper::HandleStageSelected(int stageIndex) {
  ShowThumbnail(stageIndex);
  SaveLoadController::SetInt(CustomSaveParameters::StageIndex, stageIndex);
}

void GarageStageThumbnailHelper::ShowThumbnail(int stageIndex) {
  if (!stageThumbnailImage || !stageResourceData || !spriteByName) return;
  const auto& stages = stageResourceData->_stageConfigs;
  // With three stages the indices 0 to 2 pass, while -1 and 3 return here.
  if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) return;
  if (auto sprite = spriteByName(stages[static_cast<std::size_t>(stageIndex)].garageThumbnail)) {
    stageThumbnailImage->SetSprite(std::move(sprite));
  }
}

}  // namespace crag
