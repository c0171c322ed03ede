#pragma once
// Stand-in for the fail screen until the menus arrive: why the run ended and the counters, with a retry button
// (a new run) and a garage button (back to the garage). Like the real one, it reports the run's end to the analytics
// ("stageFail" or "stageRestart", then the boosters left) before the run is counted, and closes itself before it
// asks the hub.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace crag {

class NorvaneScreen;

class PlaceholderFailScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> summary;

  void OnRetryClicked();
  void OnGarageClicked();
  void OnEnable() override;

 private:
  void Close();
  void ReportRunEnd(bool restart);
};

}  // namespace crag
