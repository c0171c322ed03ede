// The game camera keeps the vehicle in view at every speed: over a full-gas run of every stage, under nitro and
// from the first frame of a retry, frame by frame, the vehicle projects into the middle of the screen, left of
// centre so the road ahead is in view, never out towards the edges (where the pedals sit).

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/camerarig/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

struct Band {
  float left = 1.f, right = 0.f, bottom = 1.f, top = 0.f;
  float topSpeed = 0.f;
  int frames = 0;
  void Add(engine::Vector3 viewport, float speed) {
    left = std::min(left, viewport.x);
    right = std::max(right, viewport.x);
    bottom = std::min(bottom, viewport.y);
    top = std::max(top, viewport.y);
    topSpeed = std::max(topSpeed, speed);
    ++frames;
  }
  [[nodiscard]] std::string Seen() const {
    return "x " + std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(bottom) + ".." +
           std::to_string(top) + " up to speed " + std::to_string(topSpeed);
  }
  // Inside `inner` on every side.
  void ExpectWithin(const Band& inner) const {
    EXPECT_GT(left, inner.left) << Seen();
    EXPECT_LT(right, inner.right) << Seen() << ": ahead of the vehicle stays in view";
    EXPECT_GT(bottom, inner.bottom) << Seen();
    EXPECT_LT(top, inner.top) << Seen();
  }
};

// Where the vehicle may be on the screen (0..1 across, 0..1 up): the middle, left of centre.
constexpr Band MiddleBand{0.22f, 0.6f, 0.25f, 0.75f};
// On the screen, clear of its edges.
constexpr Band OnScreenBand{0.1f, 0.9f, 0.1f, 0.9f};

class CameraFramingScenarioTest : public ScenarioFixture {};

TEST_F(CameraFramingScenarioTest, TheVehicleStaysInTheMiddleOfTheScreenOnEveryStage) {
  constexpr double settleSeconds = 1.5;  // the blend from the garage view to the run's view
  float fastest = 0.f;
  for (const int stage : {0, 1, 2, 3}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    if (stage > 0) RestartWorld();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
    SaveLoadController::SetInt("stage_index", stage);
    Band band;
    double runSeconds = 0.0;
    PlayScenario("full-gas", [&] {
      const CragController* hub = CragController::Instance();
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* vehicle = loader ? loader->Player() : nullptr;
      const engine::Camera* camera = engine::Camera::main();
      if (!hub || !hub->IsRunActive() || hub->IsRunFailed() || !vehicle || !vehicle->activeInHierarchy() || !camera) {
        runSeconds = 0.0;
        return;
      }
      runSeconds += 1.0 / 60.0;
      const auto* brain = camera->GetComponent<engine::CameraBrain>();
      if (runSeconds < settleSeconds || (brain && brain->IsBlending())) return;
      const auto* body = vehicle->GetComponent<engine::Rigidbody>();
      const engine::Vector3 at = camera->WorldToViewportPoint(vehicle->transform()->position());
      band.Add(at, body ? body->velocity().magnitude() : 0.f);
    });
    EXPECT_GT(band.frames, 300) << "the run was watched for five seconds at least";
    EXPECT_GT(band.topSpeed, 20.f) << "and at speed";
    fastest = std::max(fastest, band.topSpeed);
    band.ExpectWithin(MiddleBand);
  }
  EXPECT_GT(fastest, 30.f) << "some stage was driven at full speed";
}

// After a wreck the crash zoom closes in on it: from the fail until the fail screen it stays on the screen. The
// vehicles whose full-gas run ends within the script (the bike rides it out on its wheels).
TEST_F(CameraFramingScenarioTest, TheWreckStaysInViewUntilTheFailScreen) {
  for (const int vehicle : {0, 2, 3}) {
    SCOPED_TRACE("vehicle " + std::to_string(vehicle));
    if (vehicle > 0) RestartWorld();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
    SaveLoadController::SetInt("vehicle_index", vehicle);
    Band band;
    double sinceFail = -1.0;
    PlayScenario("full-gas", [&] {
      const CragController* hub = CragController::Instance();
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* wreck = loader ? loader->Player() : nullptr;
      const engine::Camera* camera = engine::Camera::main();
      if (!hub || !hub->IsRunFailed() || !wreck || !camera) return;
      sinceFail = sinceFail < 0.0 ? 0.0 : sinceFail + 1.0 / 60.0;
      if (sinceFail > 2.4) return;  // the fail screen covers it from 2.5 s
      band.Add(camera->WorldToViewportPoint(wreck->transform()->position()), 0.f);
    });
    ASSERT_GE(sinceFail, 0.0) << "the run failed";
    band.ExpectWithin(OnScreenBand);
  }
}

// A retry from the fail screen starts the new run with the camera on the vehicle at the start line: it neither
// sweeps over the terrain from the wreck nor blends in from the garage view. Every frame from the restart on,
// through the curtain and into the drive, the vehicle is in the middle of the screen.
TEST_F(CameraFramingScenarioTest, ARetryStartsWithTheCameraOnTheVehicle) {
  // The script burns the tank at 12 s (a fail 5 s later) and taps RESTART at 21 s; the test wrecks the vehicle
  // before, so the retry follows the crash zoom on a wreck.
  constexpr float kLatestFail = 11.5f;
  for (int vehicle = 0; vehicle < 4; ++vehicle) {
    SCOPED_TRACE("vehicle " + std::to_string(vehicle));
    if (vehicle > 0) RestartWorld();
    SaveLoadController::SetInt("vehicle_index", vehicle);
    Band band;
    bool failed = false;
    int restartedFrames = -1;
    PlayScenario("fail-retry", [&] {
      CragController* hub = CragController::Instance();
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* car = loader ? loader->Player() : nullptr;
      const engine::Camera* camera = engine::Camera::main();
      if (!hub || !car || !camera) return;
      // Wrecked where it is, driver down.
      if (!failed && hub->IsRunActive() && GameTime::Time() > kLatestFail) hub->FailGame(FailCause::DriverDown);
      if (hub->IsRunFailed()) failed = true;
      if (!failed || hub->IsRunFailed() || !hub->IsRunActive()) return;
      ++restartedFrames;
      if (restartedFrames > 240) return;  // the curtain and the first three seconds of the drive
      const auto* body = car->GetComponent<engine::Rigidbody>();
      band.Add(camera->WorldToViewportPoint(car->transform()->position()), body ? body->velocity().magnitude() : 0.f);
    });
    ASSERT_TRUE(failed) << "the first run failed";
    ASSERT_GT(restartedFrames, 200) << "and the retry was played";
    band.ExpectWithin(MiddleBand);
  }
}

// Nitro at speed (gas held, nitro tapped at the first crest) keeps the vehicle on the screen, in the middle band,
// every frame from the tap to two seconds after the burn, on every vehicle.
TEST_F(CameraFramingScenarioTest, NitroAtSpeedKeepsTheVehicleInView) {
  for (int vehicle = 0; vehicle < 4; ++vehicle) {
    SCOPED_TRACE("vehicle " + std::to_string(vehicle));
    if (vehicle > 0) RestartWorld();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 2);  // boosters are offered from the third run
    SaveLoadController::SetInt("vehicle_index", vehicle);
    SaveLoadController::SetInt("ResourceNitro", 3);
    Band band;
    int burnFrames = 0;
    int afterFrames = -1;
    PlayScenario("nitro-at-crest", [&] {
      const CragController* hub = CragController::Instance();
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* player = loader ? loader->Player() : nullptr;
      const carController* car = player ? player->GetComponent<carController>() : nullptr;
      const engine::Camera* camera = engine::Camera::main();
      if (!hub || !car || !camera || !hub->IsRunActive() || hub->IsRunFailed()) return;
      if (car->nitroActive) {
        ++burnFrames;
      } else if (burnFrames > 0) {
        ++afterFrames;
      }
      if (burnFrames == 0 || afterFrames > 120) return;
      const auto* body = car->GetComponent<engine::Rigidbody>();
      band.Add(camera->WorldToViewportPoint(car->transform()->position()), body ? body->velocity().magnitude() : 0.f);
    });
    EXPECT_GT(burnFrames, 120) << "the nitro burned";
    EXPECT_GT(band.topSpeed, 25.f) << "at speed";
    band.ExpectWithin(MiddleBand);
  }
}

}  // namespace
}  // namespace crag::testing
