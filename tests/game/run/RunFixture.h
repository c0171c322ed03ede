#pragma once
// A run's surroundings as the game scene builds them (hub first, then the counters, statistics, resources and a
// fuel gauge), with helpers for a test vehicle: a box body with carController, its fuel tank and its special
// moves, made from a template the way the vehicle loader makes vehicles.

#include <memory>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/PlayerStats.h"
#include "game/levels/LevelListSO.h"
#include "game/levels/LevelManager.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/FuelGauge.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

// The HUD's fuel bar as far as the tank needs one: it must exist for the tank to work.
class TestFuelGauge : public FuelGauge {
 public:
  void SetFuelMeter(float fuel, float capacity) override { shown = capacity > 0.f ? fuel / capacity : 0.f; }
  void PlayAnimation(int) override {}
  void PlayAnimation(int, bool) override {}
  void ResetAnimation(int) override {}
  void OnEnable() override { BecomeCurrent(); }
  void OnDisable() override { LeaveCurrent(); }
  float shown = 0.f;
};

class RunFixture : public EngineTest {
 protected:
  static constexpr const char* VehicleTemplate = "TestVehicle";

  // Hub, logger, counters, statistics, resources, a fuel gauge and a level manager (without stages unless given
  // a level list, which then serves every stage).
  void MakeRunScene(LevelListSO* stage = nullptr) {
    engine::GameObject* loggerObject = world().CreateGameObject("Analytics");
    loggerObject->SetActive(false);
    loggerObject->AddComponent<AnalyticsLogger>();
    engine::GameObject* hubObject = world().CreateGameObject("CragController");
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<CragController>();
    loggerObject->SetActive(true);
    hubObject->SetActive(true);
    bonus = world().CreateGameObject("BonusController")->AddComponent<BonusController>();
    stats = world().CreateGameObject("PlayerStats")->AddComponent<PlayerStats>();
    resources = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>();
    gauge = world().CreateGameObject("FuelGauge")->AddComponent<TestFuelGauge>();
    engine::GameObject* levelsObject = world().CreateGameObject("LevelManager");
    levelsObject->SetActive(false);
    levels = levelsObject->AddComponent<LevelManager>();
    if (stage) levels->_levelLists = {stage, stage, stage, stage};
    levelsObject->SetActive(true);
  }

  // A vehicle template: box body without gravity, carController, a tank of `capacity` and the special moves.
  void RegisterVehicleTemplate(float capacity = 100.f) {
    auto config = std::make_unique<CarConfigSO>();
    carConfig = engine::AssetDatabase::AddConfig("test_car", std::move(config));
    CarConfigSO* shared = carConfig;
    engine::AssetDatabase::RegisterTemplate(VehicleTemplate, [shared, capacity](engine::GameObject& root) {
      auto* body = root.AddComponent<engine::Rigidbody>();
      body->SetUseGravity(false);
      root.AddComponent<engine::BoxCollider>();
      auto* car = root.AddComponent<carController>();
      car->config = shared;
      car->rb = body;
      root.AddComponent<FuelTank>()->tankCapacity = capacity;
      root.AddComponent<CarSpecialMoves>();
      engine::GameObject::Create("Driver", root.transform());
      engine::GameObject::Create("Wheel", root.transform());
    });
  }

  // The loader with a one-vehicle list, woken after its fields are set.
  VehicleLoader* MakeLoader(engine::GameObject* wall = nullptr) {
    auto list = std::make_unique<VehicleList>();
    list->vehicles = {VehicleTemplate};
    VehicleList* shared = engine::AssetDatabase::AddConfig("test_vehicle_list", std::move(list));
    engine::GameObject* object = world().CreateGameObject("VehicleLoader");
    object->SetActive(false);
    loader = object->AddComponent<VehicleLoader>();
    loader->vehicleList = shared;
    loader->spawnPosition = {0.f, 2.f, 5.f};
    loader->followWall = wall;
    object->SetActive(true);
    return loader;
  }

  // A vehicle made ready for a run without a loader.
  carController* MakeRunVehicle() {
    engine::GameObject* vehicle = world().Instantiate(*engine::AssetDatabase::GetTemplate(VehicleTemplate));
    auto* car = vehicle->GetComponent<carController>();
    CarSpecialMoves::Of(car)->MakeCarReady();
    Frames(1);  // the tank starts (and finds the gauge)
    return car;
  }

  static FuelTank* TankOf(const carController* car) { return car->GetComponent<FuelTank>(); }
  static CarSpecialMoves* MovesOf(const carController* car) { return CarSpecialMoves::Of(car); }
  static void Drain(const carController* car) { TankOf(car)->ConsumeFuel(TankOf(car)->tankCapacity * 2.f); }
  [[nodiscard]] static int FailCount() { return SaveLoadController::GetInt("Fail_Count", 0); }

  CragController* hub = nullptr;
  BonusController* bonus = nullptr;
  PlayerStats* stats = nullptr;
  NorvaneResourceManager* resources = nullptr;
  TestFuelGauge* gauge = nullptr;
  LevelManager* levels = nullptr;
  VehicleLoader* loader = nullptr;
  CarConfigSO* carConfig = nullptr;
};

}  // namespace crag::testing
