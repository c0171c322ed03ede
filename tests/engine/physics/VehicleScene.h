/*
 * Build creates the whole scene in the world it is given and returns plain pointers to the parts a
 * test watches, so the struct owns nothing and its pointers last only as long as the world's
 * objects. Wheel hangs each wheel on the car and needs the car's position and Rigidbody to be set
 * up first, while Planar supplies the same frozen axes to car, wheels and crate. Once stepped,
 * RayDriver looks for ground and pushes the car, and CallbackCounter tallies the contacts the car
 * object hears about.
 */
#pragma once
// A small driving scene for whole-step tests: a hill of triangles, a body with an offset centre of mass and two
// wheels on sprung, limited joints, all frozen to the y-z plane, a driver that casts four rays each fixed step
// and pushes, a pickup trigger and a crate to hit.

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {

// Casts four rays down from the body each step and drives while at least one finds ground close by.
class RayDriver final : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    auto* body = GetComponent<engine::Rigidbody>();
    // Reset each step, so grounded is 0 to 4 for the latest step. lastHeight is not reset: it
    // keeps the last hit while airborne, and with several hits the frontmost ray wins.
    grounded = 0;
    for (float z : {-1.2f, -0.4f, 0.4f, 1.2f}) {
      engine::RaycastHit hit;
      // The rays start inside the car's own box. The car and wheels are on layer 8, which the mask
      // leaves out, so they cannot count as ground.
      if (engine::Physics::Raycast(transform()->TransformPoint({0.f, 0.f, z}), -transform()->up(), hit, 2.f, mask)) {
        ++grounded;
        lastHeight = hit.point.y;
      }
    }
    // One push of 1800 N however many rays hit. It acts at local y -0.3, 0.1 m below the centre of
    // mass at -0.2, so it also lifts the nose with about 180 N m.
    if (grounded > 0) body->AddForceAtPosition(transform()->forward() * 1800.f, transform()->TransformPoint({0.f, -0.3f, 0.f}));
  }
  engine::LayerMask mask = engine::LayerMask(1u);  // the ground layer only
  int grounded = 0;
  float lastHeight = 0.f;
};

// Counts callbacks without allocating.
class CallbackCounter final : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider*) override { ++enters; }
  void OnTriggerStay(engine::Collider*) override { ++stays; }
  void OnTriggerExit(engine::Collider*) override { ++exits; }
  void OnCollisionEnter(const engine::Collision& c) override { enters += c.contactCount() > 0 ? 1 : 0; }
  // Adds contact points, not steps: a two-point collision kept for three steps adds 6, a trigger
  // kept as long adds 3.
  void OnCollisionStay(const engine::Collision& c) override { stays += c.contactCount(); }
  void OnCollisionExit(const engine::Collision&) override { ++exits; }
  int enters = 0, stays = 0, exits = 0;
};

struct VehicleScene {
  engine::Rigidbody* body = nullptr;
  engine::Rigidbody* rear = nullptr;
  engine::Rigidbody* front = nullptr;
  engine::Rigidbody* crate = nullptr;
  RayDriver* driver = nullptr;
  CallbackCounter* counter = nullptr;

  static constexpr int kVehicleLayer = 8;

  static VehicleScene Build(engine::World& world, int hillSegments = 600) {
    VehicleScene s;
    // The wheels overlap the car's box: a wheel's top is at local y -0.6 + 0.4 = -0.2, above the
    // box's underside at -0.25. Without this they would push against the body they are jointed to.
    engine::Physics::IgnoreLayerCollision(kVehicleLayer, kVehicleLayer);
    auto hill = ProfileMesh(hillSegments, 600.f, 8.f, [](float z) { return 2.f * std::sin(z / 11.f) + 0.05f * z; });
    engine::GameObject* ground = world.CreateGameObject("hill");
    ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(hill);

    engine::GameObject* car = world.CreateGameObject("car");
    car->transform()->SetPosition({0.f, 3.5f, 5.f});
    car->SetLayer(kVehicleLayer);
    car->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 0.5f, 3.f});
    s.body = car->AddComponent<engine::Rigidbody>();
    s.body->SetMass(300.f);
    s.body->SetCenterOfMass({0.f, -0.2f, 0.1f});
    s.body->SetSleepThreshold(0.f);
    s.body->SetConstraints(Planar());
    s.counter = car->AddComponent<CallbackCounter>();
    s.driver = car->AddComponent<RayDriver>();
    // The wheels are separate objects with their own bodies, not children of the car, and take
    // their place and joint from it, so this follows the car's position and Rigidbody.
    s.rear = Wheel(world, car, {0.f, -0.6f, -1.3f});
    s.front = Wheel(world, car, {0.f, -0.6f, 1.3f});

    engine::GameObject* pickup = world.CreateGameObject("pickup");
    // The height formula gives about 1.05 at z = 40, so the sphere's lowest point, y = 2, hangs
    // about 0.95 m above the hill, low enough for the car body to pass through.
    pickup->transform()->SetPosition({0.f, 4.f, 40.f});
    auto* zone = pickup->AddComponent<engine::SphereCollider>();
    zone->SetRadius(2.f);
    zone->SetIsTrigger(true);

    engine::GameObject* box = world.CreateGameObject("crate");
    box->transform()->SetPosition({0.f, 5.f, 25.f});
    box->AddComponent<engine::BoxCollider>();
    s.crate = box->AddComponent<engine::Rigidbody>();
    s.crate->SetMass(20.f);
    s.crate->SetConstraints(Planar());
    return s;
  }

  // Leaves movement in y and z and rotation about x, which is the car's pitch and the wheels'
  // roll.
  static engine::RigidbodyConstraints Planar() {
    return engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
           engine::RigidbodyConstraints::FreezeRotationZ;
  }

  static engine::Rigidbody* Wheel(engine::World& world, engine::GameObject* car, engine::Vector3 local) {
    engine::GameObject* wheel = world.CreateGameObject("wheel");
    wheel->transform()->SetPosition(car->transform()->TransformPoint(local));
    wheel->SetLayer(kVehicleLayer);
    wheel->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
    auto* rb = wheel->AddComponent<engine::Rigidbody>();
    rb->SetMass(25.f);
    // With a 0.4 m radius, 150 rad/s allows rolling at up to 60 m/s before the clamp holds the
    // wheel back.
    rb->SetMaxAngularVelocity(150.f);
    rb->SetSleepThreshold(0.f);
    rb->SetConstraints(Planar());
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* joint = wheel->AddComponent<engine::ConfigurableJoint>();
    joint->SetConnectedBody(car->GetComponent<engine::Rigidbody>());
    joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetYMotion(engine::ConfigurableJointMotion::Limited);
    joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
    // Angular x is the one motion not set here, as the wheel rolls about it.
    joint->SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
    joint->SetLinearLimit({0.25f, 0.f, 0.f});
    joint->SetLinearLimitSpring({60000.f, 3000.f});
    // The drive is the suspension. Half the 300 kg car is about 1470 N per wheel, which 30000 N/m
    // carries with roughly 0.05 m of sag, well inside the 0.25 m limit where the stiffer limit
    // spring takes over.
    joint->SetYDrive({30000.f, 1500.f, 1e6f});
    return rb;
  }
};

}  // namespace crag::testing
