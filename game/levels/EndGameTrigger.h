#pragma once
// The box trigger at a segment's end: the vehicle's sensor (tagged "ignoreSensor") passing it advances the level
// chain, once per segment; the trigger then switches itself and its box off.

#include <string_view>

#include "engine/core/Behaviour.h"

namespace crag {

class EndGameTrigger : public engine::Behaviour {
 public:
  static constexpr std::string_view SensorTag = "ignoreSensor";

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace crag
