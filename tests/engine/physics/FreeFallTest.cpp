// Integration of a free body against the closed form of the engine's step: each step
//   v ← (v + g·dt) / (1 + dt·drag),  x ← x + v·dt
// so v_n = v* + (v0 − v*)·aⁿ with a = 1/(1 + dt·drag), v* = g/drag (or v0 + n·g·dt without drag).

#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::ForceMode;
using engine::Vector3;

struct Fall {
  double velocity;
  double height;
};

Fall ClosedForm(double g, double drag, double dt, int n, double y0) {
  if (drag == 0.0) return {g * dt * n, y0 + dt * (g * dt * n * (n + 1) / 2.0)};
  const double a = 1.0 / (1.0 + dt * drag);
  const double terminal = g / drag;  // v* = g·dt·a / (1 − a)
  const double an = std::pow(a, n);
  return {terminal * (1.0 - an), y0 + dt * (n * terminal - terminal * a * (1.0 - an) / (1.0 - a))};
}

class FreeFallTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(FreeFallTest, FollowsTheClosedFormOfTheStep) {
  const float drag = GetParam();
  engine::Rigidbody* body = SphereBody("ball", {0.f, 0.f, 0.f});
  body->SetDrag(drag);
  const double g = -9.81;
  for (int second = 1; second <= 4; ++second) {
    Steps(50);
    const Fall expected = ClosedForm(g, drag, kStep, 50 * second, 0.0);
    const double tolerance = 1e-4 * second;
    EXPECT_NEAR(body->velocity().y, expected.velocity, tolerance) << "after " << second << " s";
    EXPECT_NEAR(body->transform()->position().y, expected.height, tolerance) << "after " << second << " s";
    EXPECT_EQ(body->velocity().x, 0.f);
    EXPECT_EQ(body->velocity().z, 0.f);
  }
  if (drag > 0.f) {
    Steps(50 * 30);
    EXPECT_NEAR(body->velocity().y, g / drag, 1e-3) << "reaches the terminal speed g/drag";
  }
}

INSTANTIATE_TEST_SUITE_P(Drag, FreeFallTest, ::testing::Values(0.f, 0.5f, 2.f));

TEST_F(PhysicsTest, AngularDragDampsSpinByTheSameRuleAndSpinIsCapped) {
  engine::Rigidbody* body = SphereBody("spinner", {}, 0.5f);
  body->SetUseGravity(false);
  body->SetAngularDrag(1.5f);
  body->SetAngularVelocity({0.f, 3.f, 0.f});
  Steps(25);
  EXPECT_NEAR(body->angularVelocity().y, 3.0 * std::pow(1.0 / (1.0 + 0.02 * 1.5), 25), 1e-5);
  body->SetAngularVelocity({40.f, 0.f, 30.f});
  Steps(1);
  EXPECT_NEAR(body->angularVelocity().magnitude(), 7.f, 1e-4f) << "the default cap, 7 rad/s";
  EXPECT_NEAR(body->angularVelocity().x / body->angularVelocity().z, 4.f / 3.f, 1e-4f) << "about the same axis";
}

// One step of each force mode on a 2 kg body at rest without gravity.
struct ModeCase {
  ForceMode mode;
  float expectedVelocity;  // m/s after one step of a 10-unit push along +z
  float expectedSpin;      // rad/s after one step of a 10-unit twist about +y
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, ChangesVelocityByItsUnits) {
  const ModeCase c = GetParam();
  engine::Rigidbody* body = BoxBody("box", {}, {1.f, 1.f, 1.f}, 2.f);
  body->SetUseGravity(false);
  body->SetAngularDrag(0.f);
  body->SetMaxAngularVelocity(100.f);
  ASSERT_NEAR(body->inertiaTensor().y, 2.f * (1.f + 1.f) / 12.f, 1e-6f);  // a solid unit cube: m(a²+b²)/12
  body->AddForce({0.f, 0.f, 10.f}, c.mode);
  body->AddTorque({0.f, 10.f, 0.f}, c.mode);
  EXPECT_EQ(body->velocity(), Vector3::zero()) << "applied at the step, not at once";
  Steps(1);
  EXPECT_NEAR(body->velocity().z, c.expectedVelocity, 1e-5f);
  EXPECT_NEAR(body->angularVelocity().y, c.expectedSpin, 1e-4f);
  Steps(1);
  EXPECT_NEAR(body->velocity().z, c.expectedVelocity, 1e-5f) << "a push lasts one step";
}

// Inertia about y of the 2 kg unit cube: 1/3 kg·m².
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ModeCase{ForceMode::Force, 10.f / 2.f * 0.02f, 10.f * 3.f * 0.02f},
                                           ModeCase{ForceMode::Acceleration, 10.f * 0.02f, 10.f * 0.02f},
                                           ModeCase{ForceMode::Impulse, 10.f / 2.f, 10.f * 3.f},
                                           ModeCase{ForceMode::VelocityChange, 10.f, 10.f}));

}  // namespace
}  // namespace crag::testing
