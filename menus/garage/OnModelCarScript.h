#pragma once
// The root of a vehicle's showroom model: its world-space canvas (name, price, lock, purchase button and the
// booster-gift display, used by its vehicle card), its spot and animation, and the renderer with its garage
// material. Each time it becomes active it registers with the showroom.
//
// The model starts under its card in the carousel; the first registration takes its index from the card's
// place and the vehicle count from the carousel, then moves the model into the showroom row. Later
// registrations (the model switched off and on) keep that index and count, since the model then no longer
// stands under its card.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menus/garage/GarageCarVO.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class GameObject;
class Renderer;
class Text;
}  // namespace engine

namespace crag {

class OnModelCarScript : public engine::Behaviour {
 public:
  void SetName(const std::string& name);
  [[nodiscard]] engine::GameObject* GetBoosterRewardOnUI() const;
  // Makes the model the current vehicle without saving it; for scene bindings.
  void SelectVehicleByClick();
  // Designer tool: lifts the meshes by half the height of their span (from the ground line), as measured from
  // each mesh's world bounds and its local x scale. Nothing in the game calls it.
  void PlaceToZero();

  void OnEnable() override;

  [[nodiscard]] const std::shared_ptr<GarageCarVO>& CarRecord() const { return garageCarVO; }

  // Designer data.
  engine::Ref<engine::Button> PurchaseButton;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> vehicleLock;
  engine::Ref<engine::Text> _vehiclePriceText;
  engine::Ref<engine::GameObject> carSpot;
  engine::Ref<engine::Animator> carAnimator;
  engine::Ref<engine::GameObject> meshParent;
  engine::Ref<engine::Renderer> garageMatRenderer;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> boosterRewardOnUIObject;

 private:
  void Register();
  void MakeOwnGarageMaterial();

  std::shared_ptr<GarageCarVO> garageCarVO;
  int modelCount = 0;
};

}  // namespace crag
