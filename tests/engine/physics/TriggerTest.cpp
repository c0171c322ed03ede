// Trigger callbacks: once per entry and exit, on both objects and on the body's object for a child collider,
// and safe when a callback disables or destroys things.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::Vector3;

class TriggerTest : public PhysicsTest {
 protected:
  // A 2 m trigger box at z = 10 and a ball shot through it along z at 5 m/s, gravity off.
  TriggerTest() {
    zone = StaticBox("zone", {0.f, 0.f, 10.f}, {2.f, 2.f, 2.f});
    zone->SetIsTrigger(true);
    zoneLog = zone->gameObject()->AddComponent<ContactRecorder>();
    ball = SphereBody("ball", {0.f, 0.f, 0.f}, 0.25f);
    ball->SetUseGravity(false);
    ball->SetVelocity({0.f, 0.f, 5.f});
    ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
  }
  engine::BoxCollider* zone;
  engine::Rigidbody* ball;
  ContactRecorder* zoneLog;
  ContactRecorder* ballLog;
};

TEST_F(TriggerTest, EnterAndExitFireOnceOnBothObjectsForABodyPassingThrough) {
  Steps(150);  // 15 m: in at z ≈ 8.75, out at z ≈ 11.25
  for (const ContactRecorder* log : {zoneLog, ballLog}) {
    const std::string other = log == zoneLog ? "ball" : "zone";
    EXPECT_EQ(log->Sequence(), (std::vector<std::string>{"TriggerEnter:" + other, "TriggerExit:" + other}));
    // Inside for 2.5 m at 0.1 m per step: about 25 steps, each with a Stay except the entry step.
    EXPECT_NEAR(log->Count("TriggerStay"), 24, 2);
  }
  EXPECT_EQ(ball->velocity(), Vector3(0.f, 0.f, 5.f)) << "a trigger does not push";
}

TEST_F(TriggerTest, ChildTriggerOfABodyReportsToTheBodyObjectToo) {
  ball->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  engine::GameObject* sensor = world().CreateGameObject("sensor", ball->transform());
  sensor->transform()->SetLocalPosition({0.f, 0.f, 1.f});
  sensor->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  auto* sensorLog = sensor->AddComponent<ContactRecorder>();
  Steps(150);
  EXPECT_EQ(sensor->GetComponent<engine::Collider>()->attachedRigidbody(), ball);
  EXPECT_EQ(sensorLog->Sequence(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(ballLog->Sequence(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zoneLog->Sequence(), (std::vector<std::string>{"TriggerEnter:sensor", "TriggerExit:sensor"}));
}

TEST_F(TriggerTest, ASensorForTriggersOnlyMeetsTriggersAndPassesSolidsUnseen) {
  ball->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  StaticBox("ground", {0.f, 0.f, 5.f}, {2.f, 2.f, 2.f});  // a solid on the way
  engine::GameObject* sensor = world().CreateGameObject("sensor", ball->transform());
  auto* sphere = sensor->AddComponent<engine::SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetDetectsTriggersOnly(true);
  auto* sensorLog = sensor->AddComponent<ContactRecorder>();
  Steps(150);
  EXPECT_EQ(sensorLog->Sequence(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zoneLog->Sequence(), (std::vector<std::string>{"TriggerEnter:sensor", "TriggerExit:sensor"}));

  // Switched off at run time, the sensor sees the solid again.
  sphere->SetDetectsTriggersOnly(false);
  ball->SetPosition({0.f, 0.f, 5.f});
  Steps(2);
  EXPECT_EQ(sensorLog->Sequence().back(), "TriggerEnter:ground");
}

// A pickup turns its collider off on touch; a gate destroys the toucher. Each side hears its Exit once, at
// once, and nothing more arrives afterwards.
class Disabler final : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider*) override { GetComponent<engine::Collider>()->SetEnabled(false); }
};
class Destroyer final : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override { engine::Destroy(other->gameObject()); }
};

TEST_F(TriggerTest, CallbackThatDisablesItsColliderEndsTheContactOnce) {
  zone->gameObject()->AddComponent<Disabler>();
  Steps(150);
  EXPECT_EQ(zoneLog->Sequence(), (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
  EXPECT_EQ(ballLog->Sequence(), (std::vector<std::string>{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zoneLog->Count("TriggerStay"), 0);
  zone->SetEnabled(true);  // back on while the ball is long gone: nothing new
  Steps(10);
  EXPECT_EQ(zoneLog->Sequence().size(), 2u);
}

TEST_F(TriggerTest, CallbackThatDestroysTheOtherObjectIsSafe) {
  zone->gameObject()->AddComponent<Destroyer>();
  engine::Ref<engine::GameObject> ballRef(ball->gameObject());
  Steps(150);
  EXPECT_FALSE(ballRef) << "destroyed at the end of its frame";
  EXPECT_EQ(zoneLog->Sequence(), (std::vector<std::string>{"TriggerEnter:ball", "TriggerExit:ball"}));
}

TEST_F(TriggerTest, StaticTriggerIgnoresStaticCollidersAndIgnoredLayers) {
  StaticBox("wall", {0.f, 0.f, 10.f}, {1.f, 1.f, 1.f});  // inside the zone, but nothing moves it
  ball->gameObject()->SetLayer(9);
  engine::Physics::IgnoreLayerCollision(0, 9);
  Steps(150);
  EXPECT_TRUE(zoneLog->log.empty());
  EXPECT_TRUE(ballLog->log.empty());
  engine::Physics::IgnoreLayerCollision(0, 9, false);
  ball->SetPosition({0.f, 0.f, 10.f});
  Steps(2);
  EXPECT_EQ(zoneLog->Sequence(), (std::vector<std::string>{"TriggerEnter:ball"})) << "the matrix applies again";
}

}  // namespace
}  // namespace crag::testing
