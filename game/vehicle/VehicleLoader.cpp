/*
 * Runs the player's vehicle from the game hub's events. Initialisation and a game end spawn a
 * parked vehicle, a game start spawns one and activates it, and a fail or restart only switches
 * the following wall off. These spawns go through SpawnVehicle, which destroys the previous object
 * and leaves the new one in player, the reference the other steps read and test for null. A
 * separate routine hops the current vehicle to segment ends with its physics and control switched
 * off.
 */
#include "game/vehicle/VehicleLoader.h"

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Waits.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/UpgradeResourceData.h"
#include "game/flow/CameraManager.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/levels/FollowingWall.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/LevelDebugOptions.h"
#include "game/vehicle/UpgradeControllerOnCar.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/carController.h"

namespace crag {

// Defined here, where LevelDebugOptions is a complete type: the header only forward-declares it,
// and the unique_ptr member needs the full type to destroy it.
VehicleLoader::VehicleLoader() = default;

// player, loadedVehicle and the subscriptions start empty, so a copy does not hold the original's
// vehicle.
VehicleLoader::VehicleLoader(const VehicleLoader& other)
    : engine::Behaviour(other),
      vehicleList(other.vehicleList),
      spawnPosition(other.spawnPosition),
      followWall(other.followWall) {}

VehicleLoader::~VehicleLoader() = default;

VehicleLoader* VehicleLoader::Instance() {
  if (VehicleLoader* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<VehicleLoader>();
  return instance.get();
}

carController* VehicleLoader::LoadedVehicle() const { return loadedVehicle.get(); }

void VehicleLoader::Awake() {
  levelDebugOptions = std::make_unique<LevelDebugOptions>();
  levelDebugOptions->Register();
}

void VehicleLoader::OnEnable() {
  CragController* hub = CragController::Instance();
  if (!hub) {
    engine::Log::Error("The vehicle loader on '{}' found no game-flow hub; no vehicle will be loaded",
                       gameObject()->name());
    return;
  }
  // The subscriptions are gathered in one set so that OnDisable can drop them together.
  hubListeners += hub->OnGameInitialized.Subscribe([this] { Initialize(); }, Key());
  hubListeners += hub->OnGameStart.Subscribe([this] { HandleGameStart(); }, Key());
  hubListeners += hub->OnGameEnd.Subscribe([this] { ReloadVehicleForGarage(); }, Key());
  hubListeners += hub->OnGameFail.Subscribe([this](FailCause cause) { StopFollowWallOnFail(cause); }, Key());
  hubListeners += hub->OnGameRestart.Subscribe([this] { StopFollowWallOnRestart(); }, Key());
}

void VehicleLoader::OnDisable() {
  hubListeners.Clear();
  if (levelDebugOptions) levelDebugOptions->Unregister();
  StopRoutine(placePlayerRoutineHandle);
}

void VehicleLoader::Initialize() { SpawnVehicle(); }

void VehicleLoader::HandleGameStart() {
  // Must come first: GetUpgradeLevels reads the upgrade controller on the vehicle this call
  // creates.
  LoadVehicleForRun();
  // A failed spawn leaves player null, and then no start events are sent.
  if (!player) return;
  CragController* hub = CragController::Instance();
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  const std::vector<int> levels = GetUpgradeLevels();
  if (hub) hub->SendStartGameEvents(resources ? resources->GetResource(ResourceType::Coin) : 0, levels);
  engine::RunReport::Set("upgrade_levels", levels);  // what this run's vehicle drives with
}

void VehicleLoader::ReloadVehicleForGarage() {
  OnVehicleUnload.Invoke();
  SpawnVehicle();
  if (engine::GameObject* vehicle = player.get()) {
    vehicle->SetActive(false);
    if (CarSpecialMoves* moves = vehicle->GetComponent<CarSpecialMoves>()) moves->MakeCarReady();
  }
  // The parked vehicle is inactive: nothing in its active hierarchy, so the listeners are told "no vehicle".
  engine::GameObject* vehicle = player.get();
  loadedVehicle = vehicle ? vehicle->GetComponentInChildren<carController>() : nullptr;
  OnVehicleLoad.Invoke(loadedVehicle.get());
  DisableFollowWall();
}

void VehicleLoader::StopFollowWallOnFail(FailCause /*cause*/) { DisableFollowWall(); }

void VehicleLoader::StopFollowWallOnRestart() { DisableFollowWall(); }

void VehicleLoader::DestroyVehicle() {
  OnVehicleUnload.Invoke();
  if (engine::GameObject* vehicle = player.get()) engine::Destroy(vehicle);
  // Both references are cleared here, so LoadedVehicle() is null until a later load sets it again.
  player = nullptr;
  loadedVehicle = nullptr;
}

void VehicleLoader::SpawnVehicle() {
  if (engine::GameObject* old = player.get()) {
    // Done while the old vehicle still exists, before it is destroyed below.
    if (CarSpecialMoves* moves = old->GetComponent<CarSpecialMoves>()) moves->ResetFromSkip();
    DestroyVehicle();
  }
  const CragScreenController* screens = CragScreenController::Instance();
  // Without a screen controller the first vehicle in the list is used.
  const int selected = screens ? screens->currentPlayer : 0;
  const VehicleList* list = vehicleList.get();
  engine::GameObject* source = list ? list->GetVehicle(selected) : nullptr;
  // The old vehicle is already gone at this point, so player is null on this return and the
  // callers skip their vehicle steps.
  if (!source) {
    engine::Log::Error("No Vehicle!");
    return;
  }
  engine::GameObject* vehicle = engine::World::Current().Instantiate(*source, spawnPosition, engine::Quaternion::identity());
  player = vehicle;
  if (CameraManager* cameras = CameraManager::Instance()) cameras->SetGameCameraTargets(vehicle->transform());
  // Each spawn ends inactive; LoadVehicleForRun activates the vehicle only after it has been made
  // ready and the wall is placed.
  vehicle->SetActive(false);
}

void VehicleLoader::LoadVehicleForRun() {
  OnVehicleUnload.Invoke();
  SpawnVehicle();
  engine::GameObject* vehicle = player.get();
  if (!vehicle) return;
  vehicle->SetActive(false);
  // Made ready while inactive: the wheels are switched on before anything of the vehicle runs.
  if (CarSpecialMoves* moves = vehicle->GetComponent<CarSpecialMoves>()) moves->MakeCarReady();
  EnableFollowWall();
  vehicle->SetActive(true);
  // Looked up after activation, because the child search passes over inactive objects; the garage
  // path relies on the same behaviour to get null.
  loadedVehicle = vehicle->GetComponentInChildren<carController>();
  OnVehicleLoad.Invoke(loadedVehicle.get());
}

void VehicleLoader::EnableFollowWall() {
  engine::GameObject* wall = followWall.get();
  engine::GameObject* vehicle = player.get();
  if (!wall || !vehicle) return;
  wall->SetActive(true);
  // A vehicle at z 3 puts the wall at z -7 with the distance of 10.
  wall->transform()->SetPosition({0.f, 0.f, vehicle->transform()->position().z - FollowWallDistance});
  // The wall takes its own place from here (it never stands behind the start of the track).
  if (FollowingWall* following = wall->GetComponent<FollowingWall>()) following->EnableFollowWall(vehicle->transform());
}

void VehicleLoader::DisableFollowWall() {
  engine::GameObject* wall = followWall.get();
  if (!wall) return;
  wall->SetActive(false);
  if (FollowingWall* following = wall->GetComponent<FollowingWall>()) following->DisableFollowWall();
}

// Empty when there is no vehicle, no upgrade controller or no config. A missing resource manager
// still gives one entry per upgrade, so three upgrades yield 0, 0, 0 and the positions keep their
// meaning.
std::vector<int> VehicleLoader::GetUpgradeLevels() const {
  std::vector<int> levels;
  const engine::GameObject* vehicle = player.get();
  const UpgradeControllerOnCar* upgrades = vehicle ? vehicle->GetComponent<UpgradeControllerOnCar>() : nullptr;
  const UpgradeResourceData* data = upgrades ? upgrades->upgradeConfig.get() : nullptr;
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (!data) return levels;
  for (const UpgradeResourceVO& upgrade : data->_upgradeConfigs) {
    levels.push_back(resources ? resources->GetResource(upgrade.ResourceKey()) : 0);
  }
  return levels;
}

void VehicleLoader::PlacePlayerToLevel(int levelSkipAmount) {
  StopRoutine(placePlayerRoutineHandle);
  placePlayerRoutineHandle = StartRoutine(PlacePlayerRoutine(levelSkipAmount));
}

// The flag is inverted for the body: off makes it kinematic, so gravity does not pull the vehicle
// down while it hangs between hops.
void VehicleLoader::SetVehiclePhysics(bool on) {
  engine::GameObject* vehicle = player.get();
  if (!vehicle) return;
  if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(!on);
  if (carController* controller = vehicle->GetComponent<carController>()) controller->SetEnabled(on);
}

engine::Routine VehicleLoader::PlacePlayerRoutine(int levelSkipAmount) {
  SetVehiclePhysics(false);
  // With an amount of zero or less there is no hop, and physics is simply switched off and on
  // again.
  for (int i = 0; i < levelSkipAmount; ++i) {
    // Read afresh on each pass: if the current level has changed during the wait, the next hop
    // goes to the new level's end. A missing level skips the move but still takes the wait.
    const LevelManager* levels = LevelManager::Instance();
    if (const Level* current = levels ? levels->GetCurrentLevel() : nullptr) PlaceAtLevelEnd(*current);
    co_await engine::WaitForSecondsRealtime{SkipHopSeconds};
  }
  SetVehiclePhysics(true);
  co_await engine::NextFrame{};
}

void VehicleLoader::PlaceAtLevelEnd(const Level& level) {
  engine::GameObject* vehicle = player.get();
  const engine::Transform* end = level.GetEndPosition();
  if (!vehicle || !end) return;
  // The vehicle is centred on x 0 whatever the marker's x: an end at (4, 10, 200) gives (0, 35,
  // 200).
  const engine::Vector3 to{0.f, end->position().y + SkipHopHeight, end->position().z};
  if (auto* body = vehicle->GetComponent<engine::Rigidbody>()) {
    body->SetPosition(to);
  } else {
    vehicle->transform()->SetPosition(to);
  }
}

}  // namespace crag
