#pragma once
// Presses the on-screen UI element named by a scripted "ui-click" (crag --input), through the same pointer path a
// tap takes: a hidden or inactive element is not pressed (one warning line).
//
// A target "screen:<name>" instead loads the registered screen template of that name through the screen manager
// (shown at once): screenshot scripts use it to open a screen that has no button in the build they run on.

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"

namespace crag {

class NamedClickRouter : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static constexpr std::string_view ScreenPrefix = "screen:";
  // True when the named screen template exists and the screen manager loaded it.
  static bool OpenScreen(std::string_view templateName);

 private:
  engine::Subscription clicks;
};

}  // namespace crag
