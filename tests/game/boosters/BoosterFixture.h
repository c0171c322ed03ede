#pragma once
// A run for the boosters: the hub, run counters and resources, the game camera's controller, the vehicle loader's
// announcement, and the jeep on flat ground, in a world that runs one 0.02 s fixed step per frame. Each booster
// sits on a button object with its count label, fill and animation objects, wired before it wakes.

#include <memory>
#include <string_view>

#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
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

    engine::GameObject* ground = world().CreateGameObject("Ground");
    ground->transform()->SetPosition({0.f, -0.5f, 100.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({10.f, 1.f, 400.f});
  }

  // The jeep resting on the ground at z, with its moves, announced as the vehicle in use.
  carController* SpawnVehicle(float z = 0.f) {
    const engine::GameObject* source = engine::AssetDatabase::GetTemplate(JeepTemplate);
    engine::GameObject* made = world().Instantiate(*source, engine::Vector3(0.f, 1.2f, z), engine::Quaternion::identity());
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
