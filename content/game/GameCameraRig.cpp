/*
 * Builds the real camera with its brain, then a rig holding two virtual cameras, and returns
 * pointers through which the caller can steer them. An int parameter drives a state machine on the
 * rig's animator; the StateDrivenCamera watches that animator and maps the current state's name to
 * one of the two cameras. The rig is inactive until its controller, cameras and instructions are
 * in place.
 */
#include "content/game/GameCameraRig.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/FramingTransposer.h"
#include "engine/camerarig/HardLookAt.h"
#include "engine/camerarig/NoisePerlin.h"
#include "engine/camerarig/StateDrivenCamera.h"
#include "engine/camerarig/Transposer.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/camera/CameraState.h"
#include "framework/camera/NorvaneCameraController.h"

namespace crag {
namespace {

using engine::GameObject;

engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(engine::Color::white()); }

std::shared_ptr<engine::AnimatorController> CameraStates() {
  auto states = std::make_shared<engine::AnimatorController>();
  states->name = "CameraStates";
  states->AddParameter(CameraStateParameter, engine::AnimatorParameterType::Int);
  for (CameraState state : {CameraState::Start, CameraState::Game, CameraState::End, CameraState::FreeCam}) {
    const int index = states->AddState(CameraStateName(state));
    // An any-state transition lets the parameter switch straight to this state from whichever one
    // is current, so no path between states is needed. The condition takes a float, hence the
    // cast.
    states->AddAnyStateTransition(index).When(CameraStateParameter, engine::ConditionMode::Equals,
                                              static_cast<float>(state));
  }
  return states;
}

}  // namespace

GameCameraRig BuildGameCameraRig(CameraConfigSO* config, engine::Transform* spot) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(35.f);
  camera->SetFarClipPlane(300.f);
  camera->SetSkyColors(Hex("#5AA7E8"), Hex("#CFEAF7"));
  auto* brain = cameraObject->AddComponent<engine::CameraBrain>();
  brain->defaultBlend = {engine::BlendStyle::EaseInOut, 1.f};

  GameObject* rigObject = GameObject::Create("CameraRig");
  rigObject->SetActive(false);
  auto* animator = rigObject->AddComponent<engine::Animator>();
  animator->SetController(CameraStates());
  auto* rig = rigObject->AddComponent<engine::StateDrivenCamera>();
  rig->animatedTarget = animator;
  // This blend is for changes between the rig's own cameras; the brain's one-second blend covers
  // changes between top-level cameras.
  rig->defaultBlend = {engine::BlendStyle::EaseInOut, 0.8f};
  rigObject->AddComponent<NorvaneCameraController>()->config = config;

  // The garage view: the vehicle's spot at the start of the track, from the side and a little above. It is held in
  // world axes, so the rig's turn for the run does not move it.
  GameObject* garageObject = GameObject::Create("GarageCam", rigObject->transform());
  auto* garage = garageObject->AddComponent<engine::VirtualCamera>();
  garage->lens.fieldOfView = 35.f;
  garage->follow = spot;
  garage->lookAt = spot;
  auto* hold = garageObject->AddComponent<engine::Transposer>();
  // With the spot at (0, 1, 1.5), where the scene recipe puts it, the camera stands at (13, 3.5,
  // 0). The zero damping below keeps it exactly there, with no trailing.
  hold->followOffset = {13.f, 2.5f, -1.5f};
  hold->xDamping = hold->yDamping = hold->zDamping = 0.f;
  garageObject->AddComponent<engine::HardLookAt>();

  GameObject* gameObject = GameObject::Create("GameCam", rigObject->transform());
  auto* game = gameObject->AddComponent<engine::VirtualCamera>();
  // The same 35 degrees as the garage view and the real camera, so a blend between the views does
  // not zoom.
  game->lens.fieldOfView = 35.f;
  game->follow = spot;
  game->lookAt = spot;
  auto* framing = gameObject->AddComponent<engine::FramingTransposer>();
  framing->yDamping = 0.5f;
  framing->zDamping = 0.3f;
  framing->deadZoneHeight = 0.05f;
  auto* noise = gameObject->AddComponent<engine::NoisePerlin>();
  noise->amplitudeGain = 0.f;  // still until a shake

  // Instructions are matched by state name, so the names come from CameraStateName here as they do
  // in CameraStates; the two must stay in step.
  rig->AddInstruction(CameraStateName(CameraState::Start), garage);
  rig->AddInstruction(CameraStateName(CameraState::End), garage);
  rig->AddInstruction(CameraStateName(CameraState::Game), game);
  rig->AddInstruction(CameraStateName(CameraState::FreeCam), game);
  rigObject->SetActive(true);
  // The last two fields share a type, so swapping them would still compile: game first, then
  // garage.
  return {cameraObject->transform(), game, garage};
}

}  // namespace crag
