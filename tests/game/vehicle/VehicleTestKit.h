#pragma once
// Vehicle test scenes: a world that runs exactly one 0.02 s fixed step per frame, the game's vehicle templates, and
// the test track: flat from z = -30 to 30, a 15 degree climb to z = 70, a short plateau, and at z = 85 a drop back
// to the flat, which runs on to z = 300. The track is a triangle mesh 10 units wide.

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

inline constexpr float kStep = 0.02f;
inline constexpr float kClimbStart = 30.f;
inline constexpr float kClimbEnd = 70.f;
inline constexpr float kDropAt = 85.f;
inline const float kClimbSlope = std::tan(15.f * engine::Mathf::Deg2Rad);
inline const float kPlateauHeight = (kClimbEnd - kClimbStart) * kClimbSlope;

// Height of the track surface at z (the upper side at the drop).
inline float TrackHeight(float z) {
  if (z < kClimbStart) return 0.f;
  if (z < kClimbEnd) return (z - kClimbStart) * kClimbSlope;
  if (z <= kDropAt) return kPlateauHeight;
  return 0.f;
}

// The profile as a strip of quads across x in [-5, 5], faces up, at most one unit long each.
inline std::shared_ptr<engine::PhysicsMesh> TrackMesh() {
  std::vector<engine::Vector2> profile;
  for (float z = -30.f; z < kDropAt; z += 1.f) profile.push_back({z, TrackHeight(z)});
  profile.push_back({kDropAt, kPlateauHeight});
  profile.push_back({kDropAt + 0.01f, 0.f});
  for (float z = kDropAt + 1.f; z <= 300.f; z += 1.f) profile.push_back({z, 0.f});
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  for (const engine::Vector2& p : profile) {
    vertices.push_back({-5.f, p.y, p.x});
    vertices.push_back({5.f, p.y, p.x});
  }
  for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
  return std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles));
}

class VehicleTest : public EngineTest {
 protected:
  VehicleTest() {
    clock().SetFrameSeconds(kStep);
    RegisterVehicleTemplates();
  }

  void Steps(int n) { Frames(n); }

  engine::MeshCollider* BuildTrack() {
    auto* collider = world().CreateGameObject("Track")->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(TrackMesh());
    return collider;
  }

  // The vehicle template placed with its wheels just above the track at z.
  carController* Spawn(std::string_view name, float z = 0.f, float lift = 0.2f) {
    engine::GameObject* source = engine::AssetDatabase::GetTemplate(name);
    const auto* probe = source->GetComponent<carController>();
    float below = 0.f;
    for (const auto& wheel : probe->wheelControllers) {
      below = std::max(below, -wheel->transform()->localPosition().y + wheel->radius());
    }
    engine::GameObject* car =
        world().Instantiate(*source, engine::Vector3(0.f, TrackHeight(z) + below + lift, z), engine::Quaternion::identity());
    car->SetActive(true);
    return car->GetComponent<carController>();
  }

  static engine::Rigidbody& Body(carController& car) { return *car.GetComponent<engine::Rigidbody>(); }
  static int Touching(const carController& car) {
    int n = 0;
    for (const auto& wheel : car.wheelControllers) n += wheel->hasHit ? 1 : 0;
    return n;
  }
};

}  // namespace crag::testing
