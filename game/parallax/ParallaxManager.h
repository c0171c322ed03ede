#pragma once
// Shows the selected stage's backdrop during a run: its children are the stages' backdrops, child i for stage
// index i. The backdrop appears 0.9 s (game time) after the run starts and goes at once when the run ends or
// restarts; a run left before the 0.9 s are up shows nothing.

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"

namespace crag {

class ParallaxManager : public engine::Behaviour {
 public:
  static constexpr float ShowDelay = 0.9f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowBackdropRoutine();
  void ShowBackdrop();
  void HideBackdrop();
  [[nodiscard]] static int SelectedStageIndex();

  engine::RoutineHandle showRoutine;
  bool reportedMissingBackdrop = false;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
