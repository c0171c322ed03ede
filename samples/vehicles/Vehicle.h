#pragma once
// The strategy-pattern sample's driver. A click on the ground sends the vehicle there; the digit keys 1 to 4 swap
// its kind (car, drone, hovercraft, ship) by giving it a new strategy, whose model replaces the shown one. The
// two labels show the coin and diamond counts kept in the settings store under "coins" and "diamonds".

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "samples/vehicles/IVehicle.h"

namespace engine {
class GameObject;
class Rigidbody;
class Text;
}  // namespace engine

namespace crag::samples {

class Vehicle final : public engine::Behaviour {
 public:
  static constexpr const char* kCoinsKey = "coins";
  static constexpr const char* kDiamondsKey = "diamonds";

  Vehicle() = default;
  // A copy starts without a strategy of its own: its Start makes one for its own body.
  Vehicle(const Vehicle& other);

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> diamondText;

  void SelectVehicle(std::unique_ptr<IVehicle> strategy);
  // Bound to the scene's reset button.
  void ResetCounters();

  [[nodiscard]] IVehicle* currentStrategy() const { return currentStrategy_.get(); }
  [[nodiscard]] engine::GameObject* modelInstance() const;
  [[nodiscard]] engine::Vector3 target() const { return target_; }
  [[nodiscard]] bool isMoving() const { return isMoving_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowStoredCounts();

  std::unique_ptr<IVehicle> currentStrategy_;
  engine::Ref<engine::GameObject> modelInstance_;
  engine::Vector3 target_{};
  bool isMoving_ = false;
  engine::Ref<engine::Rigidbody> body_;
};

}  // namespace crag::samples
