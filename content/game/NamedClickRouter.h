#pragma once
// Presses the on-screen UI element named by a scripted "ui-click" (crag --input), through the same pointer path a
// tap takes: a hidden or inactive element is not pressed (one warning line).

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"

namespace crag {

class NamedClickRouter : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription clicks;
};

}  // namespace crag
