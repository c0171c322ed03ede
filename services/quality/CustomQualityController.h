#pragma once
// The game scene's run lighting and frame rate, and the quality-change event. While a run is on, the directional
// light is on and the frame rate is held at 60; in the garage and after a run the light is off and the frame rate
// drops to 30 on the lower quality levels (below High). Whoever changes the quality level raises
// OnQualityChanged afterwards (RaiseQualityChanged does it when a controller exists).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"

namespace crag {

class CustomQualityController : public engine::Behaviour {
 public:
  static constexpr int RunFrameRate = 60;
  static constexpr int LowQualityFrameRate = 30;
  static constexpr int FirstHighQualityLevel = 3;  // levels from here keep 60 frames a second outside runs

  CustomQualityController() = default;
  // A copy has its own event and no subscriptions.
  CustomQualityController(const CustomQualityController& other);

  // The cached controller, else the first active one in the loaded scenes (then cached); null when there is none.
  [[nodiscard]] static CustomQualityController* Instance();
  // Invokes the controller's OnQualityChanged when there is a controller.
  static void RaiseQualityChanged();

  void EnableDirectionalLight();
  void DisableDirectionalLight();

  engine::Event<> OnQualityChanged;
  engine::Ref<engine::GameObject> fpsCounter;        // frame-counter overlay, shown on debug-panel devices
  engine::Ref<engine::GameObject> directionalLight;  // the run's light; the scene's first light when unset

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  [[nodiscard]] engine::GameObject* LightObject();

  static inline engine::Ref<CustomQualityController> instance;
  engine::Subscription gameStart;
  engine::Subscription gameEnd;
};

}  // namespace crag
