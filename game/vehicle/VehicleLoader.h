#pragma once
// The game scene's single owner of the player's vehicle. It creates the selected vehicle from the vehicle list
// when the game initialises (parked, inactive, framed by the game camera), a fresh one made ready at every run
// start (with the following wall 10 units behind it) and a parked one again at every return to the garage, and
// publishes the vehicle to the parts that drive, steer, sound and boost it.
//
// OnVehicleLoad carries the new vehicle's controller; at a return to the garage it carries null (the parked
// vehicle is inactive, there is nothing to drive), so listeners must accept null and drop their controller.
// OnVehicleUnload is raised before a vehicle is replaced.
//
// With no template for the selected index (empty or missing list) nothing is created: "No Vehicle!" is logged
// and the run start and garage reload skip every step that needs a vehicle.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/flow/FailCause.h"

namespace crag {

class carController;
class Level;
class LevelDebugOptions;
class VehicleList;

class VehicleLoader : public engine::Behaviour {
 public:
  static constexpr float FollowWallDistance = 10.f;  // units behind the vehicle at a run start
  static constexpr float SkipHopHeight = 25.f;      // units above a segment's end marker
  static constexpr float SkipHopSeconds = 1.f;      // real time between hops

  VehicleLoader();
  // Designer fields only; the copy makes its own debug options when it wakes.
  VehicleLoader(const VehicleLoader& other);
  ~VehicleLoader() override;

  // The stored loader, else the live one found in the scene (then kept); null when there is none.
  [[nodiscard]] static VehicleLoader* Instance();

  // ---- designer data ----
  engine::Ref<VehicleList> vehicleList;
  engine::Vector3 spawnPosition;
  engine::Ref<engine::GameObject> followWall;

  // The current vehicle object (parked and inactive between runs); null before the first spawn.
  [[nodiscard]] engine::GameObject* Player() const { return player.get(); }
  // The controller passed with the last OnVehicleLoad (null after a return to the garage).
  [[nodiscard]] carController* LoadedVehicle() const;
  [[nodiscard]] LevelDebugOptions* GetLevelDebugOptions() const { return levelDebugOptions.get(); }

  engine::Event<carController*> OnVehicleLoad;
  engine::Event<> OnVehicleUnload;

  void Initialize();
  void HandleGameStart();
  void ReloadVehicleForGarage();
  void StopFollowWallOnFail(FailCause cause);
  void StopFollowWallOnRestart();

  void SpawnVehicle();
  void LoadVehicleForRun();
  // The stored level of each of the vehicle's upgrades, in the upgrade list's order.
  [[nodiscard]] std::vector<int> GetUpgradeLevels() const;

  // Hops the vehicle over `levelSkipAmount` segments, 1 s of real time apart, with physics and control off.
  // A hop sequence still running is stopped first, so two never fight over the vehicle.
  void PlacePlayerToLevel(int levelSkipAmount);
  void PlaceAtLevelEnd(const Level& level);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DestroyVehicle();
  void EnableFollowWall();
  void DisableFollowWall();
  void SetVehiclePhysics(bool on);
  engine::Routine PlacePlayerRoutine(int levelSkipAmount);

  static inline engine::Ref<VehicleLoader> instance;

  std::unique_ptr<LevelDebugOptions> levelDebugOptions;
  engine::Ref<engine::GameObject> player;
  engine::Ref<carController> loadedVehicle;
  engine::RoutineHandle placePlayerRoutineHandle;
  engine::SubscriptionSet hubListeners;
};

}  // namespace crag
