#pragma once
// A HUD number that follows one of the run's counters (coins or diamonds collected in this run).

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace crag {

class RunCounterText : public engine::Behaviour {
 public:
  enum class Counter : std::uint8_t { Coins, Diamonds };

  Counter counter = Counter::Coins;
  engine::Ref<engine::Text> text;

  void Update() override;

 private:
  int shown = -1;
};

}  // namespace crag
