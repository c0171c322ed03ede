// The segment-end trigger, the driver's fall, the driver and exhaust animations, and the run helpers.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/CharAnimController.h"
#include "game/levels/Character.h"
#include "game/levels/EndGameTrigger.h"
#include "game/levels/ExhaustGroupRigHelper.h"
#include "game/levels/StarGroupController.h"
#include "game/levels/WheelSizeTriggers.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag {
namespace {

using engine::Vector3;
using testing::FlowFixture;

// Adds listeners for two hub events to the flow fixture, so a test can provoke a contact and then
// read its effect on the run from nextLevels and fails.
class TriggersTest : public FlowFixture {
 protected:
  // One physics step per frame, without gravity (the world's own setting).
  TriggersTest() {
    clock().SetFrameSeconds(0.02f);
    engine::Physics::SetGravity({0.f, 0.f, 0.f});
  }
  void SetUp() override {
    // The hub has to exist before the two subscriptions below are made on it.
    MakeHub();
    nextLevels = 0;
    fails.clear();
    nextListener = hub->OnNextLevel.Subscribe([this] { ++nextLevels; });
    failListener = hub->OnGameFail.Subscribe([this](FailCause cause) { fails.push_back(cause); });
  }

  // A kinematic box the test slides along z.
  engine::Rigidbody* Mover(const std::string& name, const std::string& tag, float z) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->SetTag(tag);
    go->transform()->SetPosition({0.f, 0.f, z});
    go->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    return body;
  }
  // Runs one frame per step, so physics sees the body at each stop on the way. dir lets one loop
  // condition serve both directions: from 20 to 0 it is -1, and dir * (to - z) starts at 20 and
  // shrinks to 0. The step must be positive, because a zero or negative one never brings z to its
  // target.
  void Slide(engine::Rigidbody* body, float from, float to, float step) {
    const float dir = to > from ? 1.f : -1.f;
    for (float z = from; dir * (to - z) >= 0.f; z += dir * step) {
      body->MovePosition({0.f, 0.f, z});
      Frames(1);
    }
  }

  int nextLevels = 0;
  std::vector<FailCause> fails;
  engine::Subscription nextListener;
  engine::Subscription failListener;
};

TEST_F(TriggersTest, TheSegmentEndAdvancesTheChainOnceForTheVehicleSensorOnly) {
  engine::GameObject* end = world().CreateGameObject("EndTrigger");
  end->transform()->SetPosition({0.f, 0.f, 10.f});
  auto* box = end->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  // The box covers z from 9.5 to 10.5. The movers come by in steps of 0.5, so they cannot jump
  // over it between two frames.
  box->SetSize({4.f, 4.f, 1.f});
  auto* trigger = end->AddComponent<EndGameTrigger>();

  // This body takes the same path as the sensor and differs in its tag, so the tag alone explains
  // why one counts and the other does not.
  engine::Rigidbody* stranger = Mover("Stranger", "Untagged", 0.f);
  Slide(stranger, 0.f, 20.f, 0.5f);
  EXPECT_EQ(nextLevels, 0) << "only the vehicle's sensor counts";

  engine::Rigidbody* sensor = Mover("Sensor", "ignoreSensor", 0.f);
  Slide(sensor, 0.f, 20.f, 0.5f);
  EXPECT_EQ(nextLevels, 1);
  // Advancing switches off both the trigger component and its box.
  EXPECT_FALSE(trigger->enabled());
  EXPECT_FALSE(box->enabled());
  box->SetEnabled(true);  // even switched on again, the segment has advanced for good
  Slide(sensor, 20.f, 0.f, 0.5f);
  Slide(sensor, 0.f, 20.f, 0.5f);
  EXPECT_EQ(nextLevels, 1);
}

// The driver's head fails the run once per enable, on ground and on physics objects of the "Default" layer.
TEST_F(TriggersTest, TheDriverFailsTheRunOnTheContactsThatCount) {
  constexpr int kVehicleLayer = 9;
  engine::LayerMask::Define(kVehicleLayer, "Vehicle");
  engine::GameObject* driver = world().CreateGameObject("Driver");
  // The driver stays inactive while it is put together, so Character is first enabled with its
  // collider already assigned.
  driver->SetActive(false);
  auto* head = driver->AddComponent<engine::SphereCollider>();
  auto* character = driver->AddComponent<Character>();
  character->collider = head;
  driver->SetActive(true);
  // This collider is not the one assigned to Character, so a contact reported through it must not
  // count as the head touching something.
  auto* otherOwn = world().CreateGameObject("Seat")->AddComponent<engine::SphereCollider>();

  auto collider = [this](const char* name, int layer, bool body, bool trigger) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->SetLayer(layer);
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->SetIsTrigger(trigger);
    if (body) go->AddComponent<engine::Rigidbody>();
    return c;
  };
  // own is the collider on the driver's side of the contact and other is what it touched. The
  // handler has to look at both: the last case touches plain ground, but not with the head.
  struct Case {
    const char* name;
    engine::Collider* own;
    engine::Collider* other;
    bool fails;
  };
  const std::vector<Case> cases = {
      {"ground", head, collider("Ground", 0, false, false), true},
      {"body on Default", head, collider("Crate", 0, true, false), true},
      {"body on another layer", head, collider("Wheel", kVehicleLayer, true, false), false},
      {"a trigger", head, collider("Zone", 0, false, true), false},
      {"another collider of the driver", otherOwn, collider("Ground2", 0, false, false), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub->RestartGame();  // a fresh run each time
    // Switching the driver off and on arms it again. Without this, the once-per-enable rule would
    // let the "ground" case report and keep the "body on Default" case silent.
    driver->SetActive(false);
    driver->SetActive(true);
    fails.clear();
    // The contact is made by hand and passed straight to the handler, so the result depends on the
    // listed colliders and not on how a physics step would resolve them.
    const engine::ContactPoint contact{{}, Vector3::up(), c.own, c.other, 0.f, {}};
    const engine::Collision collision(c.other, c.other->attachedRigidbody(), {&contact, 1}, {}, {});
    character->OnCollisionEnter(collision);
    EXPECT_EQ(fails.size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_EQ(fails.front(), FailCause::DriverDown);
      EXPECT_TRUE(character->IsColliding());
    }
  }

  // A second touch in the same run reports nothing more; after a restart re-enables the driver it fails again.
  const engine::ContactPoint contact{{}, Vector3::up(), head, cases.front().other, 0.f, {}};
  const engine::Collision ground(cases.front().other, nullptr, {&contact, 1}, {}, {});
  // The last case in the loop enabled the driver and reported nothing, so the driver is still
  // armed here and the next touch is its first of this enable.
  hub->RestartGame();
  fails.clear();
  character->OnCollisionEnter(ground);
  character->OnCollisionExit(ground);
  EXPECT_FALSE(character->IsColliding());
  // The new run could fail again, so the count staying at 1 shows that the driver itself remembers
  // having gone down, and that leaving the ground or restarting the hub does not clear this.
  hub->RestartGame();
  character->OnCollisionEnter(ground);
  EXPECT_EQ(fails.size(), 1u) << "the driver already went down this enable";
  driver->SetActive(false);
  driver->SetActive(true);
  character->OnCollisionEnter(ground);
  EXPECT_EQ(fails.size(), 2u);
}

TEST_F(TriggersTest, DisablingTheDriverPutsItBackAndStopsItsBody) {
  engine::GameObject* driver = world().CreateGameObject("Driver");
  // The position is set before Character is added, because it is the one that the component has to
  // bring back later.
  driver->transform()->SetLocalPosition({0.f, 1.f, 0.5f});
  auto* body = driver->AddComponent<engine::Rigidbody>();
  driver->AddComponent<Character>();
  body->SetVelocity({0.f, 3.f, 4.f});
  // Three steps of 0.02 s at this velocity carry the driver about 0.18 up and 0.24 forward, so
  // there is a real offset to undo when it is disabled.
  Frames(3);
  driver->SetActive(false);
  EXPECT_EQ(driver->transform()->localPosition(), Vector3(0.f, 1.f, 0.5f));
  EXPECT_EQ(body->velocity(), Vector3::zero());
}

// One controller serves both animation tests: the exhaust test reads "Blend", the driver test the
// other three parameters. It has a single state and no transitions, so nothing uses up a "Fail"
// trigger once it is set, and the test can still read it.
std::shared_ptr<engine::AnimatorController> Controller() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Blend", engine::AnimatorParameterType::Float);
  controller->AddParameter("Acceleration", engine::AnimatorParameterType::Float);
  controller->AddParameter("BikePosition", engine::AnimatorParameterType::Bool);
  controller->AddParameter("Fail", engine::AnimatorParameterType::Trigger);
  controller->AddState("Idle");
  return controller;
}

TEST_F(TriggersTest, TheExhaustBlendsWithItsSignedTilt) {
  engine::GameObject* rig = world().CreateGameObject("Exhaust");
  auto* animator = rig->AddComponent<engine::Animator>(Controller());
  engine::GameObject* target = world().CreateGameObject("Pipe");
  auto* helper = rig->AddComponent<ExhaustGroupRigHelper>();
  helper->animator = animator;
  helper->rotationTarget = target->transform();
  // Euler angles of 350 and 10 degrees are equal tilts to opposite sides: 350 counts as -10 and
  // gives a blend of -10 / 15, about -0.667, while 10 gives about 0.667.
  for (const float degrees : {350.f, 10.f, 0.f}) {
    target->transform()->SetLocalEulerAngles({degrees, 0.f, 0.f});
    Frames(1);
    EXPECT_NEAR(animator->GetFloat("Blend"), ExhaustGroupRigHelper::SignedAngle(degrees) / 15.f, 1e-4f);
  }
  // The loop takes its expected values from SignedAngle itself and would agree with a mistake in
  // it, so one result is pinned to a plain number here.
  EXPECT_NEAR(ExhaustGroupRigHelper::SignedAngle(350.f), -10.f, 1e-4f);
}

TEST_F(TriggersTest, TheDriverAnimationFollowsTheSwingAndFallsOnlyWhenTheDriverIsDown) {
  engine::GameObject* go = world().CreateGameObject("DriverAnim");
  go->SetActive(false);
  auto* animator = go->AddComponent<engine::Animator>(Controller());
  engine::GameObject* target = world().CreateGameObject("Hips");
  auto* anim = go->AddComponent<CharAnimController>();
  anim->animator = animator;
  anim->targetTransform = target->transform();
  anim->isBike = true;
  anim->range = 0.5f;
  // The object is activated after its fields are filled in, because the bike pose is expected
  // right away, before a frame has run.
  go->SetActive(true);
  EXPECT_TRUE(animator->GetBool("BikePosition"));
  // A swing of 0.25 over a range of 0.5 gives an acceleration of 0.5.
  target->transform()->SetLocalPosition({0.f, 0.f, 0.25f});
  Frames(1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Acceleration"), 0.5f);

  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_FALSE(animator->GetBool("Fail"));
  // The restart opens a new run, so the second failure is one of its own and differs from the
  // first in its cause.
  hub->RestartGame();
  hub->FailGame(FailCause::DriverDown);
  EXPECT_TRUE(animator->GetBool("Fail"));
}

// The wheel is pushed away from the closest point of what its trigger touches: 1000 on entry, 10000 while inside.
TEST_F(TriggersTest, AWheelTriggerPushesTheWheelAwayFromWhatItTouches) {
  struct Case {
    const char* name;
    Vector3 obstacle;  // centre of a 2 m box
    bool stay;
    Vector3 velocity;  // after one 0.02 s step, 1 kg wheel
  };
  // The wheel is at the origin. The box centred at z = 3 has its near face at z = 2, so the push
  // goes towards -z: 1000 for 0.02 s on 1 kg changes the speed by 20. The box below pushes upwards
  // with 10000, which gives 200 in the same time.
  const std::vector<Case> cases = {
      {"ahead, on entry", {0.f, 0.f, 3.f}, false, {0.f, 0.f, -20.f}},
      {"below, while inside", {0.f, -3.f, 0.f}, true, {0.f, 200.f, 0.f}},
      {"around the trigger", {0.f, 0.f, 0.f}, false, {0.f, 0.f, 0.f}},  // the closest point is the trigger itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // Gravity is cleared again after the restart, since a pull would add to the y velocity being
    // measured.
    engine::Physics::SetGravity({0.f, 0.f, 0.f});
    engine::GameObject* wheel = world().CreateGameObject("Wheel");
    wheel->AddComponent<engine::SphereCollider>();
    auto* body = wheel->AddComponent<engine::Rigidbody>();
    body->SetMass(1.f);
    // The trigger ends up three levels below the wheel, so finding the wheel's collider takes a
    // search up through the parents, not just a look at the direct one.
    engine::GameObject* a = world().CreateGameObject("A", wheel->transform());
    engine::GameObject* b = world().CreateGameObject("B", a->transform());
    engine::GameObject* sensor = world().CreateGameObject("SizeTrigger", b->transform());
    auto* trigger = sensor->AddComponent<WheelSizeTriggers>();
    ASSERT_EQ(trigger->WheelCollider(), wheel->GetComponent<engine::Collider>());
    engine::GameObject* obstacle = world().CreateGameObject("Obstacle");
    obstacle->transform()->SetPosition(c.obstacle);
    auto* box = obstacle->AddComponent<engine::BoxCollider>();
    box->SetSize({2.f, 2.f, 2.f});
    Frames(1);  // the obstacle's shape is built
    // Whatever speed the wheel picked up in the frame before is cleared, so the measured velocity
    // comes from the one push below.
    body->SetVelocity({});
    if (c.stay) {
      trigger->OnTriggerStay(box);
    } else {
      trigger->OnTriggerEnter(box);
    }
    // The handler only requests the push; the velocity shows it after the next physics step.
    Frames(1);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
  }
}

TEST_F(TriggersTest, AStarGroupKeepsTheStarsItCollectedOnce) {
  engine::GameObject* group = world().CreateGameObject("Stars");
  // The group is inactive while its stars are created, so the first enable finds all three.
  group->SetActive(false);
  for (int i = 0; i < 3; ++i) world().CreateGameObject("Star", group->transform());
  auto* stars = group->AddComponent<StarGroupController>();
  stars->startPosXY = {5.f, 6.f};
  group->SetActive(true);
  ASSERT_EQ(stars->stars.size(), 3u);
  // After the enable a star may be inactive or scaled to nothing, but it must not be both active
  // and visible.
  for (const auto& star : stars->stars) EXPECT_FALSE(star->activeSelf() && star->transform()->localScale().x > 0.f);
  Seconds(2.0);
  group->SetActive(false);
  // This star joins between two enables. A group that collected its children on each enable would
  // hold four afterwards.
  world().CreateGameObject("LateStar", group->transform());
  group->SetActive(true);
  EXPECT_EQ(stars->stars.size(), 3u);
}

}  // namespace
}  // namespace crag
