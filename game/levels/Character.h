#pragma once
// The driver's head: when its collider hits the ground the run fails (DriverDown), once per enable. Contacts
// with bodies on layers other than "Default" (the vehicle's own parts) and with triggers do not count.
// Disabling the driver puts it back where it sat and stops its body, ready for the next run.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace crag {

class Character : public engine::Behaviour {
 public:
  // ---- designer values ----
  engine::Ref<engine::Transform> character;
  engine::Ref<engine::Collider> collider;

  [[nodiscard]] bool IsColliding() const { return isColliding; }
  [[nodiscard]] bool HasFailed() const { return hasFailed; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  std::string characterName;
  engine::Vector3 initialLocalPosition{};
  engine::Ref<engine::Rigidbody> body;
  int defaultLayer = 0;
  bool hasFailed = false;
  bool isColliding = false;
};

}  // namespace crag
