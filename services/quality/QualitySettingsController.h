#pragma once
// The start-up step that scores the device and sets the quality level. It runs after the remote configuration
// has settled and finishes within its Run. Without its configuration asset it finishes at once (one warning) and
// the engine's level stands.

#include "engine/core/Behaviour.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class GameQualityConfigSO;

class QualitySettingsController : public engine::Behaviour, public ISequenceOrder {
 public:
  void Run() override;
  [[nodiscard]] bool IsFinished() override;

  GameQualityConfigSO* _qualityConfigSO = nullptr;  // an asset; not owned
};

}  // namespace crag
