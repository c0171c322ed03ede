#pragma once
// The 3D showroom behind the garage's screens: every vehicle's model in one row along x, the selected one on
// its lit spot, and two targets (camTarget, lookTarget) that the garage camera follows. In the browsing view the
// targets follow the carousel's continuous position; in the close-up they frame one vehicle.
//
// Models register as they become active. A model registers under its vehicle index, so one that is switched off
// and on again keeps its single place in the row. The targets stay put until every model the carousel holds
// has registered; the row is then sorted by index. The selected model's garage light ramps in through the
// material value "_Garage_Light_Amount", and an upgrade plays a short shine through "_Shine_Curve".

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "menus/garage/GarageCarVO.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace crag {

class GarageObjectHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view GarageLightAmount = "_Garage_Light_Amount";
  static constexpr std::string_view ShineCurve = "_Shine_Curve";
  static constexpr float LightDelaySeconds = 0.3f;
  static constexpr float LightRampPerSecond = 4.f;
  static constexpr float ShineSeconds = 0.5f;

  [[nodiscard]] static GarageObjectHelper* Instance();
  [[nodiscard]] engine::Camera* MainCamera();

  // The car's place in the row, from its index; the car joins the row (or takes its own place again).
  engine::Vector3 GetModelPosition(int modelCount, const std::shared_ptr<GarageCarVO>& car);

  void SetPurchaseTarget();  // close-up of the selected model
  void SetUpgradeTarget();   // close-up of the current vehicle
  void SetGarageTarget();    // back to the browsing view

  void PlayShine();
  void HideGarageObject();
  void ShowGarageObject();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Designer data.
  float vehicleDistance = 15.f;
  engine::Vector3 garageViewOffset{0.f, -100.f, 24.f};
  engine::Vector3 detailViewOffset{7.5f, 1.3f, 3.f};
  engine::Vector3 detailTargetOffset{7.f, 0.f, 0.f};
  engine::Ref<engine::Transform> vehicleParent;
  engine::Ref<engine::GameObject> garageObject;
  engine::Ref<engine::Transform> camTarget;
  engine::Ref<engine::Transform> lookTarget;
  engine::Vector3 garageOffset;

  // State, readable for the garage's screens and tests.
  [[nodiscard]] const std::vector<std::shared_ptr<GarageCarVO>>& GarageCars() const { return garageCars; }
  [[nodiscard]] int SelectedModelIndex() const { return selectedModelIndex; }
  [[nodiscard]] int ExpectedModelCount() const { return expectedModelCount; }
  [[nodiscard]] bool ModelsSorted() const { return modelsSorted; }
  [[nodiscard]] bool InDetailView() const { return inDetailView; }
  [[nodiscard]] bool FollowSelection() const { return followSelection; }
  [[nodiscard]] engine::Vector3 CamTargetGoal() const { return camTargetGoal; }
  [[nodiscard]] engine::Vector3 LookTargetGoal() const { return lookTargetGoal; }
  [[nodiscard]] engine::Vector3 ModelToCentreOffset() const { return modelToCentreOffset; }
  [[nodiscard]] const std::optional<engine::Vector3>& SavedCamTargetGoal() const { return savedCamTargetGoal; }

 private:
  // The car of a vehicle index, clamped to the row (a stored index may point past it); null with no car.
  [[nodiscard]] GarageCarVO* CarFor(int vehicleIndex) const;
  [[nodiscard]] static int CurrentPlayer();
  static void ShowSpot(GarageCarVO* car, bool shown);
  void FrameCar(const GarageCarVO& car);
  void FollowCarousel();
  void MoveTargets();
  engine::Routine GarageLightRoutine();
  engine::Routine ShineRoutine();

  static inline engine::Ref<GarageObjectHelper> instance;
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector3 modelToCentreOffset;
  std::optional<engine::Vector3> rowOrigin;  // measured once, at the first registration
  std::vector<std::shared_ptr<GarageCarVO>> garageCars;
  int selectedModelIndex = 0;
  int previousModelIndex = 0;
  engine::Vector3 lookOffset;
  int expectedModelCount = -1;
  std::optional<engine::Vector3> savedCamTargetGoal;
  bool inDetailView = false;
  engine::Vector3 camTargetGoal;
  engine::Vector3 lookTargetGoal;
  bool modelsSorted = false;
  bool followSelection = true;
  engine::Vector3 smoothedCamTarget;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
