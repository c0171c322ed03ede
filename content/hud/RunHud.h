#pragma once
// The plain in-run HUD's root: shows the HUD from a run's start until the player goes back to the garage, hidden
// in the garage. It only fades the HUD (its canvas group): the meters, pedals and gauges under it stay enabled
// for the whole game, so they hear every run event and the fuel tank always finds its gauge.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class CanvasGroup;
}

namespace crag {

class RunHud : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasGroup> group;

  void SetShown(bool shown);
  [[nodiscard]] bool IsShown() const { return shown; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool shown = false;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
