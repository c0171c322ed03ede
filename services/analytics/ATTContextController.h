#pragma once
// The tracking-consent start-up step. The game ships on Android, where no consent prompt exists: the step does
// nothing and is finished at once. (The platform's prompt is engine::TrackingConsent, for a platform that has one.)

#include "engine/core/Behaviour.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class ATTContextController : public engine::Behaviour, public ISequenceOrder {
 public:
  void Run() override {}
  [[nodiscard]] bool IsFinished() override { return true; }
};

}  // namespace crag
