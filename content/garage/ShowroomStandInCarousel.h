#pragma once
// Until the garage's vehicle carousel screen ("VehicleScreen") is among the templates, this stands in for it: it
// makes one vehicle card per vehicle (the cards make the showroom models with their locks and buy buttons, and
// sell through the purchase pop-up), and the left and right arrow keys glide the carousel position from one
// model to the next. When the carousel screen is registered it does nothing at all.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace crag {

class NorvaneScreen;
class SoundPlayerSO;
class VehicleResourceData;

class ShowroomStandInCarousel : public engine::Behaviour {
 public:
  static constexpr float GlidePerSecond = 4.f;  // carousel positions per second

  void Start() override;
  void Update() override;

  // Designer data.
  std::string carouselScreen = "VehicleScreen";  // the screen whose template switches the stand-in off
  engine::Ref<VehicleResourceData> vehicles;
  engine::Ref<NorvaneScreen> purchasePopUp;
  engine::Ref<SoundPlayerSO> purchaseSound;

 private:
  engine::Routine FillCards();

  bool standingIn = false;
  int targetIndex = 0;
};

}  // namespace crag
