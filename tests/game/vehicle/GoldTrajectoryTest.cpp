// Ten seconds of scripted pedals on the test track, against a stored trajectory, and the same run twice.
//
// After a deliberate change of the vehicle's or the engine's physics, regenerate the stored trajectory with
//   CRAG_UPDATE_GOLD=1 test_game_vehicle --gtest_filter='GoldTrajectory*'
// and review the difference like any other change.

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include "game/vehicle/InputController.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

using engine::Vector3;

constexpr int kSteps = 500;        // 10 s
constexpr int kSampleEvery = 10;   // 0.2 s
constexpr float kPositionTolerance = 0.05f;
constexpr float kPitchTolerance = 1.f;  // degrees
constexpr float kSpeedTolerance = 0.1f;

const char* GoldPath() { return CRAG_SOURCE_DIR "/tests/game/vehicle/data/gold_trajectory.json"; }

// The pedal held at step i: gas, a lift, a short brake, gas again over the drop.
float PedalAt(int i) {
  const float t = static_cast<float>(i) * kStep;
  if (t < 0.5f) return 0.f;
  if (t < 4.f) return 1.f;
  if (t < 4.6f) return 0.f;
  if (t < 5.2f) return -1.f;
  return 1.f;
}

struct Sample {
  float z, y, pitch, vz, vy;
};

struct Trajectory {
  std::vector<Sample> samples;
  std::vector<float> state;  // every body's pose and velocity after every step
};

float Pitch(const engine::Rigidbody& body) {
  float x = body.rotation().eulerAngles().x;
  return x > 180.f ? x - 360.f : x;
}

class GoldTrajectoryTest : public VehicleTest {
 protected:
  Trajectory Drive() {
    BuildTrack();
    carController* car = Spawn(DefaultVehicleTemplate);
    auto* lean = car->GetComponent<InputController>();
    Trajectory run;
    for (int i = 0; i < kSteps; ++i) {
      const float pedal = PedalAt(i);
      car->moveVInput = pedal;
      lean->ApplyTorque(pedal > 0.f ? 1 : (pedal < 0.f ? -1 : 0));
      Steps(1);
      std::vector<engine::Rigidbody*> bodies{&Body(*car)};
      for (const auto& wheel : car->wheelControllers) bodies.push_back(wheel->rb.get());
      for (const engine::Rigidbody* b : bodies) {
        const Vector3 p = b->position(), v = b->velocity(), w = b->angularVelocity();
        const engine::Quaternion q = b->rotation();
        run.state.insert(run.state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
      }
      if ((i + 1) % kSampleEvery == 0) {
        const engine::Rigidbody& b = Body(*car);
        run.samples.push_back({b.position().z, b.position().y, Pitch(b), b.velocity().z, b.velocity().y});
      }
    }
    return run;
  }

  // A second, independent run: a new world with freshly built templates and assets.
  Trajectory DriveAgain() {
    RestartWorld();
    engine::AssetDatabase::Clear();
    RegisterVehicleTemplates();
    clock().SetFrameSeconds(kStep);
    return Drive();
  }
};

TEST_F(GoldTrajectoryTest, TenSecondsOfPedalsStayOnTheStoredTrajectory) {
  const Trajectory run = Drive();
  if (std::getenv("CRAG_UPDATE_GOLD")) {
    engine::Json json = engine::Json::array();
    for (const Sample& s : run.samples) json.push_back({s.z, s.y, s.pitch, s.vz, s.vy});
    std::ofstream(GoldPath()) << json.dump(1) << "\n";
    GTEST_SKIP() << "stored a new trajectory in " << GoldPath();
  }
  std::ifstream file(GoldPath());
  ASSERT_TRUE(file) << GoldPath();
  const engine::Json gold = engine::Json::parse(file);
  ASSERT_EQ(gold.size(), run.samples.size());
  for (std::size_t i = 0; i < run.samples.size(); ++i) {
    const Sample& s = run.samples[i];
    const float t = static_cast<float>((i + 1) * kSampleEvery) * kStep;
    EXPECT_NEAR(s.z, gold[i][0].get<float>(), kPositionTolerance) << "z at " << t << " s";
    EXPECT_NEAR(s.y, gold[i][1].get<float>(), kPositionTolerance) << "y at " << t << " s";
    EXPECT_NEAR(s.pitch, gold[i][2].get<float>(), kPitchTolerance) << "pitch at " << t << " s";
    EXPECT_NEAR(s.vz, gold[i][3].get<float>(), kSpeedTolerance) << "forward speed at " << t << " s";
    EXPECT_NEAR(s.vy, gold[i][4].get<float>(), kSpeedTolerance) << "vertical speed at " << t << " s";
  }
}

TEST_F(GoldTrajectoryTest, TwoRunsAreBitIdentical) {
  const Trajectory first = Drive();
  const Trajectory second = DriveAgain();
  ASSERT_EQ(first.state.size(), second.state.size());
  EXPECT_EQ(std::memcmp(first.state.data(), second.state.data(), first.state.size() * sizeof(float)), 0);
  for (std::size_t i = 0; i < first.state.size(); ++i) {
    if (std::memcmp(&first.state[i], &second.state[i], sizeof(float)) != 0) {
      ADD_FAILURE() << "first difference at value " << i << ": " << first.state[i] << " vs " << second.state[i];
      break;
    }
  }
}

}  // namespace
}  // namespace crag::testing
