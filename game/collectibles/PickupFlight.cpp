/*
 * Runs two tween chains side by side on the pickup's transform: hop then arrival for the position,
 * punch then shrink for the scale. Each chain lasts flyDuration in total and ends in its own
 * callback, so callers should not rely on which of the two fires first.
 */
#include "game/collectibles/PickupFlight.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/vehicle/carController.h"

namespace crag {
namespace {

// Falls back from the car's own body reference to a component lookup, then to zero, which simply
// removes the lead from the targets.
engine::Vector3 VelocityOf(const carController& car) {
  const engine::Rigidbody* body = car.rb.get();
  if (!body) body = car.GetComponent<engine::Rigidbody>();
  return body ? body->velocity() : engine::Vector3::zero();
}

}  // namespace

// A pickup at (0, 1, 50), vehicleY 2 and velocity (0, 0, 20) give (3, 5, 52).
engine::Vector3 PickupFlight::HopTarget(engine::Vector3 pickup, float vehicleY, engine::Vector3 velocity) {
  return {pickup.x + 3.f + velocity.x / 10.f, vehicleY + 3.f + velocity.y / 10.f, pickup.z + velocity.z / 10.f};
}

engine::Vector3 PickupFlight::ArrivalTarget(engine::Vector3 vehicle, engine::Vector3 vehicleUp,
                                            engine::Vector3 pickupRight, engine::Vector3 velocity) {
  return vehicle + 3.f * vehicleUp + 3.f * pickupRight + velocity / 10.f;
}

void PickupFlight::Launch(engine::Transform& pickup, const carController& car, float flyDuration,
                          Callbacks callbacks) {
  engine::Transform* t = &pickup;
  const engine::Ref<const carController> vehicle(&car);
  const engine::Vector3 hop = HopTarget(t->position(), car.transform()->position().y, VelocityOf(car));
  std::function<void()> arrive = std::move(callbacks.onArrive);

  engine::DOMove(t, hop, flyDuration / 3.f).OnComplete([t, vehicle, flyDuration, arrive] {
    // Read where the vehicle is now; a vehicle gone meanwhile leaves the pickup where it is.
    engine::Vector3 target = t->position();
    if (const carController* c = vehicle.get()) {
      const engine::Transform* v = c->transform();
      target = ArrivalTarget(v->position(), v->up(), t->right(), VelocityOf(*c));
    }
    engine::DOMove(t, target, flyDuration * 2.f / 3.f).OnComplete(arrive);
  });

  const engine::Vector3 scale = t->localScale();
  std::function<void()> shrunk = std::move(callbacks.onShrunk);
  // Punch and shrink take half the flight each: 0.2 s and 0.2 s for a flight of 0.4 s.
  engine::DOPunchScale(t, scale * 0.5f, flyDuration * 0.5f, 2, 1.f).OnComplete([t, flyDuration, shrunk] {
    engine::Tween shrink = engine::DOScale(t, engine::Vector3::zero(), flyDuration * 0.5f);
    // Diamonds pass an empty onShrunk, so it is attached only when set.
    if (shrunk) shrink.OnComplete(shrunk);
  });
}

}  // namespace crag
