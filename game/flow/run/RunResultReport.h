#pragma once
// The run's results as facts of the run report (`crag --report`): written when a run fails and again when it is
// left, so the report at exit holds the last run's distance, best, pickups, fail cause and segment position.
//
// Keys: distance_m and best_distance_m (whole metres), coins, diamonds and fuel_collected (this run's), fail_cause
// (the FailCause name), level_index (the sequence position of the segment the vehicle was on) and coin_balance
// (the stored coins after the run), stage_index (the stage the run was played on).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "game/flow/FailCause.h"

namespace crag {

class DistanceMeter;
class HighScore;

class RunResultReport : public engine::Behaviour {
 public:
  engine::Ref<DistanceMeter> distanceMeter;
  engine::Ref<HighScore> highScore;

  // Everything but the fail cause, which only a fail sets.
  void Publish();
  void PublishFailCause(FailCause cause);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::SubscriptionSet listeners;
};

}  // namespace crag
