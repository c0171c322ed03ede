/*
 * Forwards float statistic changes to an image's fill amount, unscaled, while the component is
 * enabled. The id filter in HandleStatChanged compares against the number of resourceType, and
 * statListener keeps the subscription until OnDisable.
 */
#include "framework/ui/UIFillResource.h"

#include "framework/ui/IPlayerStats.h"

namespace crag {

void UIFillResource::OnEnable() {
  if (statValueType != StatValueType::Float) return;
  if (IPlayerStats* stats = IPlayerStats::Find()) {
    statListener = stats->OnPlayerStatsChanged_Float.Subscribe([this](int id, float v) { HandleStatChanged(id, v); },
                                                               Key());
  }
}

void UIFillResource::OnDisable() { statListener.reset(); }

void UIFillResource::HandleStatChanged(int id, float value) {
  if (id != static_cast<int>(resourceType)) return;
  if (engine::Image* image = fillImage.get()) image->SetFillAmount(value);
}

}  // namespace crag
