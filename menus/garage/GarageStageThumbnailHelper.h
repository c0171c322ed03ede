#pragma once
// The selected stage's picture in the garage. It shows the stage's garage thumbnail when it becomes active and
// whenever a stage is selected, and stores the selected stage under "stage_index".
//
// Stage records name their thumbnail; `spriteByName` finds the picture (the garage's sprite set). A stage index
// outside the stage list, or a picture that cannot be found, leaves the image as it was.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace crag {

class StageResourceData;

class GarageStageThumbnailHelper : public engine::Behaviour {
 public:
  using SpriteLookup = std::function<std::shared_ptr<engine::Sprite>(const std::string& name)>;

  void HandleStageSelected(int stageIndex);

  void OnEnable() override;
  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Image> stageThumbnailImage;
  engine::Ref<StageResourceData> stageResourceData;
  SpriteLookup spriteByName;

 private:
  void ShowThumbnail(int stageIndex);

  engine::Subscription stageListener;
};

}  // namespace crag
