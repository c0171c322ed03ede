#pragma once
// The vehicle tab's flat face over the showroom:
//   VehicleCardView    a card's name, price and owned/locked look, refreshed when the card's data or ownership
//                      changes (the card is filled a frame after it is made, and bought later)
//   VehicleTabActions  the buy and select buttons under the carousel, acting on the vehicle the view heads for:
//                      buy opens the card's purchase pop-up for a vehicle not owned yet, select makes an owned
//                      one the current vehicle; the current one shows a badge instead

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace crag {

class SnapScrollViewScript;
class VehicleOnUI;
class VehicleUIController;

class VehicleCardView : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Update() override;

  // Designer data.
  engine::Ref<VehicleOnUI> card;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> lockedLook;  // price and padlock
  engine::Ref<engine::GameObject> ownedLook;

 private:
  std::string shownName;
  int shownOwned = -1;  // -1 before the first refresh
};

class VehicleTabActions : public engine::Behaviour {
 public:
  void BuyCentredVehicle();
  void SelectCentredVehicle();

  void OnEnable() override;
  void Update() override;

  // Designer data.
  engine::Ref<VehicleUIController> carousel;
  engine::Ref<SnapScrollViewScript> view;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Text> buyPriceText;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::GameObject> selectedBadge;

 private:
  [[nodiscard]] VehicleOnUI* CentredCard() const;
  enum class Shown { Nothing, Buy, Select, Selected };
  Shown shown = Shown::Nothing;
  int shownIndex = -1;
};

}  // namespace crag
