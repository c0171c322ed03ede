/*
 * Builds the rig on demand and leaves plain pointers to its parts in protected members, which the
 * tests read and drive directly. Nothing exists until MakeRig has run; a derived fixture calls it
 * from SetUp, or a test calls it itself to choose the variant. Cuts instead of blends, zero
 * starting damping and zero starting noise keep the results exact after few frames. The pointers
 * own nothing: the objects belong to the world and the config to the asset database.
 */
#pragma once
// The game camera as the game scene builds it: a real camera with a brain, and a rig object carrying the state
// machine ("CameraState": Start, Game, End, FreeCam), the state-driven camera and the controller, with a garage
// camera as its first child and the game camera (framing and noise) as its second.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/FramingTransposer.h"
#include "engine/camerarig/NoisePerlin.h"
#include "engine/camerarig/StateDrivenCamera.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/camera/NorvaneCameraController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class CameraRigFixture : public EngineTest {
 protected:
  // Without a game camera the rig has the garage camera as its one child, and gameCamera, framing
  // and noise stay null.
  void MakeRig(bool withGameCamera = true) {
    auto asset = std::make_unique<CameraConfigSO>();
    asset->data.SetOffsetX(10.f);
    asset->data.SetOffsetY(0.4f);
    asset->data.SetOffsetZ(0.3f);
    asset->data.SetCamZoomMultiplier(1.5f);
    asset->data.SetFov(40.f);
    asset->defaultCameraShakeCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    // Ownership moves to the database here; a test that changes config changes the very asset the
    // controller listens to.
    config = engine::AssetDatabase::AddConfig("test_camera", std::move(asset));

    engine::GameObject* cameraObject = world().CreateGameObject("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    // A cut of zero length makes a newly chosen camera take over whole, so no test has to wait out
    // a blend.
    brain->defaultBlend = {engine::BlendStyle::Cut, 0.f};

    auto states = std::make_shared<engine::AnimatorController>();
    states->AddParameter("CameraState", engine::AnimatorParameterType::Int);
    // Each state is entered when the parameter equals its own index, so the order of these names
    // has to match the numeric values of CameraState.
    for (const char* state : {"Start", "Game", "End", "FreeCam"}) {
      const int index = states->AddState(state);
      states->AddAnyStateTransition(index).When("CameraState", engine::ConditionMode::Equals,
                                                static_cast<float>(index));
    }

    engine::GameObject* rigObject = world().CreateGameObject("CameraRig");
    // Kept inactive while it is assembled, so that the controller is first enabled with its
    // config, animator and child cameras already in place.
    rigObject->SetActive(false);
    animator = rigObject->AddComponent<engine::Animator>();
    animator->SetController(states);
    rig = rigObject->AddComponent<engine::StateDrivenCamera>();
    rig->animatedTarget = animator;
    controller = rigObject->AddComponent<NorvaneCameraController>();
    controller->config = config;

    // Creation order is child order, and the controller takes the second child as the game camera;
    // the garage camera therefore has to be made first.
    garageCamera = MakeVirtualCamera("GarageCam", rigObject);
    garageCamera->transform()->SetLocalPosition({12.f, 3.f, 0.f});
    rig->AddInstruction("Start", garageCamera);
    if (withGameCamera) {
      gameCamera = MakeVirtualCamera("GameCam", rigObject);
      framing = gameCamera->gameObject()->AddComponent<engine::FramingTransposer>();
      framing->xDamping = framing->yDamping = framing->zDamping = 0.f;
      noise = gameCamera->gameObject()->AddComponent<engine::NoisePerlin>();
      noise->amplitudeGain = 0.f;
      rig->AddInstruction("Game", gameCamera);
    }
    rigObject->SetActive(true);
    Frames(1);  // the controller starts
  }

  engine::VirtualCamera* MakeVirtualCamera(const char* name, engine::GameObject* parent) {
    engine::GameObject* go = world().CreateGameObject(name, parent->transform());
    return go->AddComponent<engine::VirtualCamera>();
  }

  CameraConfigSO* config = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::Animator* animator = nullptr;
  engine::StateDrivenCamera* rig = nullptr;
  NorvaneCameraController* controller = nullptr;
  engine::VirtualCamera* garageCamera = nullptr;
  engine::VirtualCamera* gameCamera = nullptr;
  engine::FramingTransposer* framing = nullptr;
  engine::NoisePerlin* noise = nullptr;
};

}  // namespace crag::testing
