#pragma once
// The card templates of the time-manager demo: a countdown reward card (the whole card is its button; a ring
// fills down with the countdown, then offers "Claim" and "Reset") and a dated event card (title, state line
// and the time to its next change).

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace crag {

inline constexpr std::string_view RewardCardTemplate = "TimerDemoRewardCard";
inline constexpr std::string_view EventCardTemplate = "TimerDemoEventCard";

void RegisterTimerCardTemplates();

// Shows the event's dates on its card once the demo has set them ("2025-06-07 to 2025-06-09").
class EventCardDates : public engine::Behaviour {
 public:
  void Start() override;
  engine::Ref<engine::Text> label;
};

// Shows the reward's id on its card once the demo has set it.
class RewardCardCaption : public engine::Behaviour {
 public:
  void Start() override;
  engine::Ref<engine::Text> label;
};

}  // namespace crag
