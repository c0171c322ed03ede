#pragma once
// The garage's vehicle carousel: one card per vehicle under a snapping scroll view, laid out for the viewport,
// and the carousel's continuous position published for the showroom every frame. Snapping onto an owned vehicle
// selects it; the step buttons move one card from wherever the view stands (also after a swipe).
//
// The cards are made once; their data (and with it their showroom models) is filled one frame later by a
// routine on the game-flow hub, which outlives the carousel, so the fill completes even if the garage hides.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class Camera;
class Canvas;
class HorizontalLayoutGroup;
}  // namespace engine

namespace crag {

class SnapScrollViewScript;
class SoundPlayerSO;
class VehicleOnUI;
class VehicleResourceData;

class VehicleUIController : public engine::Behaviour {
 public:
  void IncreaseCarIndex();
  void DecreaseCarIndex();
  void OnPlayerSelectedHandler(int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  [[nodiscard]] const std::vector<engine::Ref<VehicleOnUI>>& VehicleCards() const { return vehicleCards; }
  [[nodiscard]] int CurrentIndex() const { return currentIndex; }
  [[nodiscard]] float ContentWidth() const { return contentWidth; }

  // Designer data.
  engine::Ref<VehicleResourceData> _vehicleResourceData;
  engine::Ref<VehicleOnUI> vehicleCardTemplate;
  float viewPortVehicleWidthMultiplier = 3.f;
  int viewPortVehicleAmount = 3;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  engine::Ref<SnapScrollViewScript> snapScrollViewScript;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<SoundPlayerSO> universalButtonSound;

 private:
  void Layout();
  void CreateCards();
  void Step(int delta);
  [[nodiscard]] int VehicleCount() const;

  int currentIndex = 0;
  float contentWidth = 0.f;
  float viewportWidth = 0.f;
  std::vector<engine::Ref<VehicleOnUI>> vehicleCards;
  bool isInitialized = false;
  engine::Subscription snapListener;
};

}  // namespace crag
