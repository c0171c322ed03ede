#pragma once
// Stand-in for the services' quality controller, until the services subsystem's quality selection
// replaces it: only what a run start needs (the directional light on, 60 frames a second).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace crag {

class CustomQualityController : public engine::Behaviour {
 public:
  static constexpr int RunFrameRate = 60;

  // The stored controller, else the one found in the loaded scenes (then stored); null when there is none.
  [[nodiscard]] static CustomQualityController* Instance();

  // Switches the scene's directional light on (the wired one, else the first found, inactive ones included)
  // and sets the target frame rate to 60.
  void EnableDirectionalLight();

  engine::Ref<engine::Light> directionalLight;  // scene wiring; optional

 private:
  static inline engine::Ref<CustomQualityController> instance;
};

}  // namespace crag
