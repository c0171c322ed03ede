/*
 * Runs the configuration asset's device scoring as one loading step; without an asset it counts as
 * finished, so the sequence is not held up.
 */
#include "services/quality/QualitySettingsController.h"

#include "engine/log/Log.h"
#include "services/quality/GameQualityConfigSO.h"

namespace crag {

void QualitySettingsController::Run() {
  if (!_qualityConfigSO) {
    engine::Log::Warning("Quality selection has no configuration; the quality level is left as it is");
    return;
  }
  _qualityConfigSO->CalculateDevicesScore();
}

bool QualitySettingsController::IsFinished() { return !_qualityConfigSO || _qualityConfigSO->ScoreCalculated(); }

}  // namespace crag
