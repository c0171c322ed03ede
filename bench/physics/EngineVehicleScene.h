/*
 * HillData makes the ground as plain arrays, so that a scene without the engine can be built on
 * the very same triangles, and BuildHill wraps them in a collider. EngineScene sets up the world,
 * the car and its wheels; each Step is one world tick on a virtual clock that advances by kStep.
 * The drive force comes from the Driver behaviour on the car during the fixed update, so callers
 * only step the scene and read the distance.
 */
#pragma once
// The vehicle-sized scene both vehicle benches drive through the engine's physics layer: a 300 kg body, two
// 25 kg wheel bodies on sprung joints, four ground rays and a drive force, on a 6,000-triangle hill. The physics
// bench runs it against the same scene in raw Bullet, the vehicle bench against the whole vehicle template.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Clock.h"

namespace crag::bench {

inline constexpr float kStep = 0.02f;
// Over kHillLength this makes each segment 1 m long.
inline constexpr int kHillSegments = 3000;  // two triangles each
inline constexpr float kHillLength = 3000.f;
inline constexpr float kHalfWidth = 6.f;
// Ray origins along the body's length, in its local space.
inline constexpr float kRayZ[4] = {-1.2f, -0.4f, 0.4f, 1.2f};
inline constexpr float kDriveForce = 2500.f;

// Waves 2 m high either side of a steady climb of 3 m per 100 m; one wave is about 69 m long (2 pi
// times 11).
inline float HillHeight(float z) { return 2.f * std::sin(z / 11.f) + 0.03f * z; }

inline void HillData(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles) {
  // Runs to kHillSegments inclusive, because n segments need n + 1 rows of two vertices: 6,002 in
  // all.
  for (int i = 0; i <= kHillSegments; ++i) {
    const float z = kHillLength * static_cast<float>(i) / kHillSegments;
    vertices.push_back({-kHalfWidth, HillHeight(z), z});
    vertices.push_back({kHalfWidth, HillHeight(z), z});
  }
  for (int i = 0; i < kHillSegments; ++i) {
    // Row i holds its left vertex at 2i and its right one at 2i + 1. Segment 1 has a0 = 2, b0 = 3,
    // a1 = 4, b1 = 5 and gives the triangles (2, 4, 3) and (3, 4, 5). Both wind the same way, with
    // a cross product that points up; keep that order when changing this.
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
}

inline void BuildHill(engine::World& world) {
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  HillData(vertices, triangles);
  world.CreateGameObject("hill")->AddComponent<engine::MeshCollider>()->SetSharedMesh(
      std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles)));
}


class Driver final : public engine::Behaviour {
 public:
  // All four rays are cast on every step, even once one has hit, because their cost is part of the
  // measurement. The mask 1u selects layer 0 alone, so the rays ignore the car and wheels on layer
  // 8. The force is the same for one hit as for four.
  void FixedUpdate() override {
    int grounded = 0;
    for (float z : kRayZ) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(transform()->TransformPoint({0.f, 0.f, z}), -transform()->up(), hit, 2.5f,
                                   engine::LayerMask(1u))) {
        ++grounded;
      }
    }
    if (grounded > 0) GetComponent<engine::Rigidbody>()->AddForce(transform()->forward() * kDriveForce);
  }
};

// Leaves movement along y and z and pitch about x, so the vehicle stays in the hill's lengthwise
// plane.
inline engine::RigidbodyConstraints Planar() {
  return engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
         engine::RigidbodyConstraints::FreezeRotationZ;
}

struct EngineScene {
  std::unique_ptr<engine::World> world;
  engine::Rigidbody* body = nullptr;

  EngineScene() {
    world = std::make_unique<engine::World>(std::make_unique<engine::VirtualClock>(kStep));
    // The car and wheels share layer 8 and overlap: a wheel's top is at -0.2 in car space, the
    // box's underside at -0.25. Without this they would push each other apart.
    engine::Physics::IgnoreLayerCollision(8, 8);
    BuildHill(*world);

    engine::GameObject* car = world->CreateGameObject("car");
    car->transform()->SetPosition({0.f, 3.f, 5.f});
    car->SetLayer(8);
    car->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 0.5f, 3.f});
    body = car->AddComponent<engine::Rigidbody>();
    body->SetMass(300.f);
    body->SetCenterOfMass({0.f, -0.2f, 0.1f});
    // A threshold of zero is meant to keep the body awake, so that a slow stretch does not make
    // steps cheaper.
    body->SetSleepThreshold(0.f);
    body->SetConstraints(Planar());
    car->AddComponent<Driver>();
    for (float z : {-1.3f, 1.3f}) {
      engine::GameObject* wheel = world->CreateGameObject("wheel");
      // With the car at (0, 3, 5) the wheels start at (0, 2.4, 3.7) and (0, 2.4, 6.3).
      wheel->transform()->SetPosition(car->transform()->TransformPoint({0.f, -0.6f, z}));
      wheel->SetLayer(8);
      wheel->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
      auto* rb = wheel->AddComponent<engine::Rigidbody>();
      rb->SetMass(25.f);
      rb->SetMaxAngularVelocity(150.f);
      rb->SetSleepThreshold(0.f);
      rb->SetConstraints(Planar());
      rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
      auto* joint = wheel->AddComponent<engine::ConfigurableJoint>();
      joint->SetConnectedBody(body);
      // Sideways and lengthwise movement is locked and y may travel 0.25 either way, as a
      // suspension. The angular x motion is not set here, since that is the axis the wheel rolls
      // about.
      joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetYMotion(engine::ConfigurableJointMotion::Limited);
      joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetLinearLimit({0.25f, 0.f, 0.f});
      joint->SetYDrive({30000.f, 1500.f, 1e6f});
    }
  }
  void Step() { world->Tick(); }
  // The 5 is the car's starting z, so the distance begins at zero.
  [[nodiscard]] float Distance() const { return body->transform()->position().z - 5.f; }
};

}  // namespace crag::bench
