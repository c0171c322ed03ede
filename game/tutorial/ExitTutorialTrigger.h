#pragma once
// The end of the tutorial segment: the tutorial is finished for good, time runs at 1 again, the hidden objects
// come back, the tutorial's own object goes and the hub hears the tutorial end.

#include "game/tutorial/TutorialTriggerBase.h"

namespace crag {

class ExitTutorialTrigger : public TutorialTriggerBase {
 public:
  void Activate() override;
  void Deactivate() override {}
};

}  // namespace crag
