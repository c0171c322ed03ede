#include "content/garage/GarageShowroomRecipe.h"

#include "content/garage/GaragePopUpTemplates.h"
#include "content/garage/GarageRoom.h"
#include "content/garage/ShowroomModelTemplates.h"
#include "engine/camerarig/Transposer.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/GarageOnCamTargetScript.h"

namespace crag {
namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int ShowroomBays = 4;
// Narrower than the run's lens: the vehicle on its spot fills a good part of the view, its neighbours show at the
// edges.
constexpr float ShowroomFieldOfView = 26.f;

void FollowTargets(engine::VirtualCamera* camera, engine::Transform* camTarget, engine::Transform* lookTarget) {
  if (!camera) return;
  camera->follow = camTarget;
  camera->lookAt = lookTarget;
  camera->lens.fieldOfView = ShowroomFieldOfView;
  if (auto* hold = camera->GetComponent<engine::Transposer>()) {
    hold->followOffset = Vector3::zero();
    hold->xDamping = hold->yDamping = hold->zDamping = 0.f;  // the showroom smooths its targets itself
  }
}

}  // namespace

GarageObjectHelper* BuildGarageShowroom(engine::VirtualCamera* garageCamera) {
  RegisterShowroomModelTemplates();
  GaragePopUps::Register();

  GameObject* helperObject = GameObject::Create("GarageObjectHelper");
  helperObject->SetActive(false);
  auto* helper = helperObject->AddComponent<GarageObjectHelper>();
  // The close-up comes 6.5 units nearer and frames the vehicle, its board included, in the left half of the view:
  // the purchase pop-up's card takes the right half.
  helper->detailTargetOffset = {3.6f, 0.f, 6.5f};
  helper->detailViewOffset = {3.6f, 2.3f, 0.f};

  const Vector3 camera{ShowroomPlacement::CameraX, ShowroomPlacement::CameraY, ShowroomPlacement::CameraZ};
  GameObject* camTarget = GameObject::Create("GarageCamTarget");
  camTarget->AddComponent<GarageOnCamTargetScript>();
  camTarget->transform()->SetPosition(camera);
  GameObject* lookTarget = GameObject::Create("GarageLookTarget");
  lookTarget->transform()->SetPosition(camera + Vector3{0.f, -ShowroomPlacement::LookDrop, helper->garageViewOffset.z});
  FollowTargets(garageCamera, camTarget->transform(), lookTarget->transform());

  // Until the first model registers the room waits where that model will stand.
  GameObject* room = BuildGarageRoom(ShowroomBays, helper->vehicleDistance);
  room->transform()->SetPosition(camera + Vector3{0.f, -4.6f, helper->garageViewOffset.z});
  GameObject* vehicles = engine::World::Current().CreateGameObject("GarageVehicles", room->transform());

  helper->camTarget = camTarget->transform();
  helper->lookTarget = lookTarget->transform();
  helper->garageObject = room;
  helper->vehicleParent = vehicles->transform();
  helperObject->SetActive(true);
  return helper;
}

}  // namespace crag
