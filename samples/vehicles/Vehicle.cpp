/*
 * Drives one vehicle from the mouse and the digit keys. Awake finds the body, which Start needs to
 * build the first strategy; Update then picks a target, swaps the strategy if asked and lets it
 * move the body until it arrives. The target and the moving flag live here and not in the
 * strategy, so a new kind carries on with a trip already under way.
 */
#include "samples/vehicles/Vehicle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/saveload/SaveLoadController.h"
#include "samples/vehicles/VehicleStrategies.h"

namespace crag::samples {
namespace {

using engine::KeyCode;

}  // namespace

// The model reference stays empty along with the strategy; if it were copied, the copy's first
// SelectVehicle would destroy the original's model.
Vehicle::Vehicle(const Vehicle& other)
    : engine::Behaviour(other),
      coinText(other.coinText),
      diamondText(other.diamondText),
      target_(other.target_),
      isMoving_(other.isMoving_),
      body_(other.body_) {}

engine::GameObject* Vehicle::modelInstance() const { return modelInstance_.get(); }

void Vehicle::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

void Vehicle::Start() {
  target_ = transform()->position();
  ShowStoredCounts();
  SelectVehicle(std::make_unique<Car>(body_.get(), 1.f, 1.f));
}

void Vehicle::ShowStoredCounts() {
  if (engine::Text* text = coinText.get()) text->SetText(std::to_string(SaveLoadController::GetInt(kCoinsKey, 0)));
  if (engine::Text* text = diamondText.get()) {
    text->SetText(std::to_string(SaveLoadController::GetInt(kDiamondsKey, 0)));
  }
}

void Vehicle::SelectVehicle(std::unique_ptr<IVehicle> strategy) {
  if (engine::GameObject* shown = modelInstance_.get()) engine::Destroy(shown);
  modelInstance_ = nullptr;
  currentStrategy_ = std::move(strategy);
  if (!currentStrategy_) return;
  // No template: the strategy still moves the vehicle, it just shows no model.
  if (const engine::GameObject* model = currentStrategy_->GetModel()) {
    modelInstance_ = engine::Instantiate(*model, transform());
  }
}

void Vehicle::ResetCounters() {
  SaveLoadController::SetInt(kCoinsKey, 0);
  SaveLoadController::SetInt(kDiamondsKey, 0);
  ShowStoredCounts();
}

void Vehicle::Update() {
  // The mouse is read only while the vehicle stands still, so a trip can't be redirected midway.
  // If the ray hits nothing, the earlier target stays and the arrival test below ends the move.
  if (!isMoving_ && engine::Input::GetMouseButton(0)) {
    if (engine::Camera* camera = engine::Camera::main()) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit)) target_ = hit.point;
    }
    isMoving_ = true;
  }

  // The first of the digit keys 1 to 4 that went down this frame picks the kind.
  engine::Rigidbody* body = body_.get();
  if (engine::Input::GetKeyDown(KeyCode::Alpha1)) {
    SelectVehicle(std::make_unique<Car>(body, 3.f, 2.f));
  } else if (engine::Input::GetKeyDown(KeyCode::Alpha2)) {
    SelectVehicle(std::make_unique<Drone>(body, 10.f, 5.f));
  } else if (engine::Input::GetKeyDown(KeyCode::Alpha3)) {
    SelectVehicle(std::make_unique<Hovercraft>(body, 5.f, 3.f));
  } else if (engine::Input::GetKeyDown(KeyCode::Alpha4)) {
    SelectVehicle(std::make_unique<Ship>(body, 1.f, 1.f));
  }

  if (isMoving_ && currentStrategy_) {
    currentStrategy_->Move(target_);
    const engine::Vector3 position = transform()->position();
    // Exact equality can be reached because the last step assigns the target's x and z instead of
    // adding to the position. Height is left out: the move ends at 0, whatever the target's
    // height.
    if (position.x == target_.x && position.z == target_.z) isMoving_ = false;
  }
}

}  // namespace crag::samples
