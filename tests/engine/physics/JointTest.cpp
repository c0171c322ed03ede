// ConfigurableJoint: locked axes, a hard linear limit under load, a soft limit's spring, a drive, and a sprung body
// carried by a wheel that stands on the ground.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::ConfigurableJoint;
using engine::ConfigurableJointMotion;
using engine::Vector3;

constexpr float kMass = 2.f;
constexpr float kG = 9.81f;

class JointTest : public PhysicsTest {
 protected:
  // A 2 kg ball hanging from the world at its own centre, free only along y (limited to ±0.5 m).
  ConfigurableJoint* Hang(engine::Rigidbody*& body) {
    body = SphereBody("weight", {0.f, 5.f, 0.f}, 0.25f, kMass);
    auto* joint = body->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetXMotion(ConfigurableJointMotion::Locked);
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetZMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularXMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
    joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
    joint->SetLinearLimit({0.5f, 0.f, 0.f});
    return joint;
  }
};

TEST_F(JointTest, HardLinearLimitHoldsUnderLoad) {
  engine::Rigidbody* body = nullptr;
  Hang(body);
  Steps(100);
  EXPECT_NEAR(body->transform()->position().y, 4.5f, 2e-3f) << "hangs at the limit";
  EXPECT_NEAR(body->transform()->position().x, 0.f, 1e-4f);
  EXPECT_NEAR(body->transform()->position().z, 0.f, 1e-4f);
  for (int i = 0; i < 150; ++i) {  // ten times its weight more, for 3 s
    body->AddForce({0.f, -10.f * kMass * kG, 0.f});
    Steps(1);
    ASSERT_GT(body->transform()->position().y, 4.5f - 0.01f) << "step " << i;
  }
  body->AddForce({0.f, 30.f * kMass, 0.f}, engine::ForceMode::Impulse);  // thrown up: stopped at +0.5
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    ASSERT_LT(body->transform()->position().y, 5.5f + 0.01f) << "step " << i;
  }
}

TEST_F(JointTest, SoftLimitStretchesByTheLoadOverItsSpringAndPushesBack) {
  engine::Rigidbody* body = nullptr;
  ConfigurableJoint* joint = Hang(body);
  constexpr float kSpring = 400.f;
  joint->SetLinearLimitSpring({kSpring, 40.f});
  Steps(250);
  // Beyond the limit only the spring holds the weight: stretch = m·g / k.
  EXPECT_NEAR(body->transform()->position().y, 5.f - 0.5f - kMass * kG / kSpring, 2e-3f);
  EXPECT_NEAR(joint->CurrentPosition().y, -(0.5f + kMass * kG / kSpring), 2e-3f);
  body->SetUseGravity(false);
  bool backInside = false;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    const float y = joint->CurrentPosition().y;
    backInside = backInside || y > -0.5f;
    if (backInside) {
      ASSERT_LT(std::fabs(y), 0.5f + 0.05f) << "step " << i;  // it may coast up to the far limit
    }
  }
  EXPECT_TRUE(backInside) << "the spring pushed it back inside the limit";
}

TEST_F(JointTest, DriveHoldsTheTargetAgainstTheLoadByItsStiffness) {
  engine::Rigidbody* body = nullptr;
  ConfigurableJoint* joint = Hang(body);
  joint->SetYMotion(ConfigurableJointMotion::Free);
  constexpr float kSpring = 2000.f;
  joint->SetYDrive({kSpring, 100.f, std::numeric_limits<float>::max()});
  Steps(150);
  EXPECT_NEAR(joint->CurrentPosition().y, -kMass * kG / kSpring, 1e-3f);
  joint->SetTargetPosition({0.f, 0.3f, 0.f});
  Steps(150);
  EXPECT_NEAR(joint->CurrentPosition().y, 0.3f - kMass * kG / kSpring, 1e-3f);
  // Far stiffer than the step could follow explicitly (ω·dt ≈ 14): still settles, no blow-up.
  joint->SetYDrive({1e6f, 0.f, std::numeric_limits<float>::max()});
  Steps(100);
  EXPECT_NEAR(joint->CurrentPosition().y, 0.3f - kMass * kG / 1e6f, 1e-3f);
  EXPECT_LT(body->velocity().magnitude(), 0.05f);
  // A capped drive cannot lift more than its maximum force: with less than the weight it sinks for good.
  joint->SetYDrive({kSpring, 100.f, 0.5f * kMass * kG});
  Steps(100);
  EXPECT_LT(body->velocity().y, -0.5f * kG * 0.9f * 1.f) << "falls at about half of g";
}

// A body on a sprung wheel that stands on the ground: the ground carries the wheel, so the spring carries only the
// body and sinks by its weight over the stiffness, whatever the damper.
struct SprungLoadCase {
  const char* name;
  float bodyMass;
  float spring;  // drive stiffness (0: none)
  float damper;
  float limit;   // > 0: y is limited there and a limit spring of `limitSpring` holds it beyond
  float limitSpring;
  float expected;  // how far the wheel ends up the body from where the joint was made, m
};

class SprungLoadTest : public PhysicsTest, public ::testing::WithParamInterface<SprungLoadCase> {};

TEST_P(SprungLoadTest, SettlesAtTheStaticDeflection) {
  const SprungLoadCase c = GetParam();
  using engine::RigidbodyConstraints;
  StaticBox("ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
  engine::Rigidbody* body = BoxBody("body", {0.f, 1.2f, 0.f}, {1.f, 0.4f, 1.f}, c.bodyMass);
  body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                       RigidbodyConstraints::FreezeRotation);
  engine::Rigidbody* wheel = SphereBody("wheel", {0.f, 0.4f, 0.f}, 0.4f, 25.f);
  wheel->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation);
  auto* joint = wheel->gameObject()->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(body);
  joint->SetXMotion(ConfigurableJointMotion::Locked);
  joint->SetZMotion(ConfigurableJointMotion::Locked);
  joint->SetAngularXMotion(ConfigurableJointMotion::Locked);
  joint->SetAngularYMotion(ConfigurableJointMotion::Locked);
  joint->SetAngularZMotion(ConfigurableJointMotion::Locked);
  if (c.limit > 0.f) {
    joint->SetYMotion(ConfigurableJointMotion::Limited);
    joint->SetLinearLimit({c.limit, 0.f, 0.f});
    joint->SetLinearLimitSpring({c.limitSpring, c.damper});
  } else {
    joint->SetYMotion(ConfigurableJointMotion::Free);
  }
  if (c.spring > 0.f) joint->SetYDrive({c.spring, c.damper, std::numeric_limits<float>::max()});

  Steps(400);
  EXPECT_NEAR(joint->CurrentPosition().y, c.expected, 0.01f * c.expected) << "the wheel sits this far up the body";
  EXPECT_NEAR(wheel->transform()->position().y, 0.4f, 0.01f) << "on the ground";
  float fastest = 0.f;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    fastest = std::max({fastest, body->velocity().magnitude(), wheel->velocity().magnitude()});
  }
  EXPECT_LT(fastest, 1e-3f) << "at rest";
}

INSTANTIATE_TEST_SUITE_P(
    Joint, SprungLoadTest,
    ::testing::Values(SprungLoadCase{"LightDamper", 300.f, 30000.f, 300.f, 0.f, 0.f, 300.f * kG / 30000.f},
                      SprungLoadCase{"HalfCritical", 300.f, 30000.f, 3000.f, 0.f, 0.f, 300.f * kG / 30000.f},
                      SprungLoadCase{"Overdamped", 300.f, 30000.f, 9000.f, 0.f, 0.f, 300.f * kG / 30000.f},
                      SprungLoadCase{"HeavyBody", 1000.f, 30000.f, 5000.f, 0.f, 0.f, 1000.f * kG / 30000.f},
                      SprungLoadCase{"FarTooStiffForTheStep", 300.f, 1e6f, 2000.f, 0.f, 0.f, 300.f * kG / 1e6f},
                      SprungLoadCase{"OnTheLimitSpring", 300.f, 0.f, 4000.f, 0.05f, 60000.f,
                                     0.05f + 300.f * kG / 60000.f}),
    [](const ::testing::TestParamInfo<SprungLoadCase>& param) { return std::string(param.param.name); });

TEST_F(JointTest, ConnectsTwoBodiesAndCopiesKeepTheirOwnPartner) {
  // A template: a hub and a wheel on a locked joint 1 m below it; two copies must not share anything.
  engine::GameObject* root = world().CreateTemplate("rig");
  root->AddComponent<engine::BoxCollider>();
  auto* hub = root->AddComponent<engine::Rigidbody>();
  hub->SetUseGravity(false);
  engine::GameObject* wheelObject = world().CreateGameObject("wheel", root->transform());
  wheelObject->transform()->SetLocalPosition({0.f, -1.f, 0.f});
  wheelObject->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
  wheelObject->AddComponent<engine::Rigidbody>();
  auto* joint = wheelObject->AddComponent<ConfigurableJoint>();
  joint->SetConnectedBody(hub);
  for (auto m : {&ConfigurableJoint::SetXMotion, &ConfigurableJoint::SetYMotion, &ConfigurableJoint::SetZMotion})
    (joint->*m)(ConfigurableJointMotion::Locked);

  engine::GameObject* a = world().Instantiate(*root, Vector3{0.f, 10.f, 0.f}, engine::Quaternion::identity());
  engine::GameObject* b = world().Instantiate(*root, Vector3{20.f, 10.f, 0.f}, engine::Quaternion::identity());
  auto* wheelA = a->transform()->GetChild(0)->gameObject();
  ASSERT_EQ(wheelA->GetComponent<ConfigurableJoint>()->connectedBody(), a->GetComponent<engine::Rigidbody>());
  a->GetComponent<engine::Rigidbody>()->SetVelocity({0.f, 0.f, 3.f});
  Steps(50);
  // The wheel stays on its own hub's anchor; momentum is shared, so the pair's centre moves at 1.5 m/s.
  EXPECT_LT(Vector3::Distance(wheelA->transform()->position(), a->transform()->TransformPoint({0.f, -1.f, 0.f})), 0.01f);
  EXPECT_NEAR((a->transform()->position().z + wheelA->transform()->position().z) / 2.f, 1.5f, 0.02f) << "copy A moved";
  EXPECT_NEAR(b->transform()->position().z, 0.f, 1e-4f) << "copy B did not";
  EXPECT_LT(b->transform()->position().y, 9.f) << "B's wheel pulls B's own hub down";
}

}  // namespace
}  // namespace crag::testing
