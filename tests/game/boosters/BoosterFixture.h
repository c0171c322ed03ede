#pragma once
// A run for the boosters: the hub, run counters and resources, the game camera's controller, the vehicle loader's
// announcement, and a vehicle on flat ground, in a world that runs one 0.02 s fixed step per frame. Each booster
// sits on a button object with its count label, fill and animation objects, wired before it wakes.

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class BoosterFixture : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;

  BoosterFixture() {
    clock().SetFrameSeconds(kStep);
    RegisterVehicleTemplates();
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    counters = world().CreateGameObject("BonusController")->AddComponent<BonusController>();
    resources = world().CreateGameObject("NorvaneResourceManager")->AddComponent<NorvaneResourceManager>();
    camera = world().CreateGameObject("CameraRig")->AddComponent<NorvaneCameraController>();
    loader = world().CreateGameObject("VehicleLoader")->AddComponent<VehicleLoader>();
    canvas = engine::UIFactory::CreateCanvas("Hud");

    world().CreateGameObject("Ground")->AddComponent<engine::MeshCollider>()->SetSharedMesh(FlatGround());
  }

  // Flat ground 10 wide from z = -100 to 300, in 2 m quads like a track (rays far from the middle of one huge
  // box miss it now and then).
  static std::shared_ptr<engine::PhysicsMesh> FlatGround() {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= 200; ++i) {
      const float z = -100.f + 2.f * static_cast<float>(i);
      vertices.push_back({-5.f, 0.f, z});
      vertices.push_back({5.f, 0.f, z});
      if (i == 0) continue;
      const int a0 = 2 * i - 2, b0 = 2 * i - 1, a1 = 2 * i, b1 = 2 * i + 1;
      triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
    }
    return std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles));
  }

  // The vehicle (the jeep unless named) resting on the ground at z, with its moves, announced as the vehicle in use.
  carController* SpawnVehicle(float z = 0.f, std::string_view templateName = JeepTemplate) {
    const engine::GameObject* source = engine::AssetDatabase::GetTemplate(templateName);
    float below = 0.f;  // from the root down to the lowest tyre
    for (const auto& wheel : source->GetComponent<carController>()->wheelControllers) {
      below = std::max(below, wheel->radius() - wheel->transform()->localPosition().y);
    }
    engine::GameObject* made =
        world().Instantiate(*source, engine::Vector3(0.f, below + 0.1f, z), engine::Quaternion::identity());
    made->SetActive(true);
    vehicle = made->GetComponent<carController>();
    if (!CarSpecialMoves::Of(vehicle)) made->AddComponent<CarSpecialMoves>();
    Frames(60);  // settle on the ground
    loader->OnVehicleLoad.Invoke(vehicle);
    return vehicle;
  }

  // A button object holding a booster of type T, wired by `wire` before it wakes.
  template <class T, class Wire>
  T* MakeButton(const char* name, Wire wire) {
    engine::Button* button = engine::UIFactory::CreateButton(name, canvas->transform(), name);
    engine::GameObject* go = button->gameObject();
    go->SetActive(false);
    T* booster = go->AddComponent<T>();
    wire(*booster, go->transform());
    go->SetActive(true);
    return booster;
  }

  static void SetPlays(int plays) { SaveLoadController::SetInt("Play_Count", plays); }
  static void SetCount(std::string_view key, int count) { SaveLoadController::SetInt(key, count); }
  [[nodiscard]] static int Count(std::string_view key) { return SaveLoadController::GetInt(key, 0); }
  [[nodiscard]] engine::Rigidbody& Body() const { return *vehicle->GetComponent<engine::Rigidbody>(); }

  CragController* hub = nullptr;
  BonusController* counters = nullptr;
  NorvaneResourceManager* resources = nullptr;
  NorvaneCameraController* camera = nullptr;
  VehicleLoader* loader = nullptr;
  engine::Canvas* canvas = nullptr;
  carController* vehicle = nullptr;
};

}  // namespace crag::testing
