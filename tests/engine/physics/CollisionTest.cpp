// Collision callbacks: both objects hear Enter, Stay and Exit, each from its own side, with contact points,
// relative velocity and impulse; a child collider's body object hears them too.

#include <gtest/gtest.h>

#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, CollisionCallbacksReachBothObjectsFromTheirOwnSide) {
  engine::BoxCollider* ground = StaticBox("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
  auto* groundLog = ground->gameObject()->AddComponent<ContactRecorder>();
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 2.f, 0.f}, 0.5f, 3.f);
  auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
  Steps(60);  // falls 1.5 m, lands after about 0.55 s and rests

  // Both recorders get the same checks, with the signs of normal, velocity and impulse turned
  // round for the ground.
  for (ContactRecorder* log : {ballLog, groundLog}) {
    const bool isBall = log == ballLog;
    // Stay calls are not part of the sequence, so a single Enter also means that the ball did not
    // bounce: that would have added an Exit and another Enter.
    EXPECT_EQ(log->Sequence(), (std::vector<std::string>{std::string("CollisionEnter:") + (isBall ? "ground" : "ball")}));
    const ContactRecorder::Entry* enter = log->First("CollisionEnter");
    ASSERT_NE(enter, nullptr);
    ASSERT_GE(enter->contacts, 1);
    EXPECT_NEAR(enter->normal.y, isBall ? 1.f : -1.f, 1e-3f) << "points at the receiver";
    EXPECT_EQ(enter->thisCollider, isBall ? "ball" : "ground");
    // The ball hit at about sqrt(2·g·1.5) = 5.4 m/s.
    EXPECT_NEAR(enter->relativeVelocity.y, isBall ? 5.4f : -5.4f, 0.25f);
    // Stopping 3 kg at 5.4 m/s takes about 16 N·s; the bound of 12 allows for part of it being
    // spread over later steps.
    EXPECT_GT(isBall ? enter->impulse.y : -enter->impulse.y, 3.f * 4.f) << "stopped most of a 3 kg ball's fall";
    // The fall takes about 28 of the 60 steps, which leaves some 30 in contact.
    EXPECT_GT(log->Count("CollisionStay"), 25);
  }
  const ContactRecorder::Entry& lastStay = ballLog->log.back();
  // A resting contact has to cancel one step of gravity: 3·9.81·0.02, about 0.59 N·s.
  EXPECT_NEAR(lastStay.impulse.y, 3.f * 9.81f * 0.02f, 0.05f) << "at rest the ground carries the weight";

  ball->SetPosition({0.f, 3.f, 0.f});  // lifted away: the contact ends
  Steps(2);
  EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
  EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
  EXPECT_EQ(ballLog->log.back().kind, "CollisionExit");
}

TEST_F(PhysicsTest, ChildColliderContactsReachTheBodyObjectAndNameTheChild) {
  StaticBox("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
  engine::GameObject* cart = Object("cart", {0.f, 1.f, 0.f});
  // The cart has a body but no collider of its own, so whatever contact it hears about must come
  // from its children.
  auto* body = cart->AddComponent<engine::Rigidbody>();
  auto* cartLog = cart->AddComponent<ContactRecorder>();
  engine::GameObject* skid = world().CreateGameObject("skid", cart->transform());
  skid->transform()->SetLocalPosition({0.f, -0.5f, 0.f});
  skid->AddComponent<engine::BoxCollider>()->SetSize({1.f, 0.2f, 1.f});
  auto* skidLog = skid->AddComponent<ContactRecorder>();
  engine::GameObject* roof = world().CreateGameObject("roof", cart->transform());
  roof->transform()->SetLocalPosition({0.f, 1.f, 0.f});
  roof->AddComponent<engine::BoxCollider>();
  Steps(60);
  EXPECT_EQ(skid->GetComponent<engine::Collider>()->attachedRigidbody(), body);
  // The child that owns the collider hears the contact as well as the body's object above it.
  EXPECT_EQ(skidLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(cartLog->Count("CollisionEnter"), 1) << "the roof never touched";
  ASSERT_NE(cartLog->First("CollisionEnter"), nullptr);
  EXPECT_EQ(cartLog->First("CollisionEnter")->thisCollider, "skid");
  // The skid's centre is 0.5 m below the cart and its half height is 0.1, so the cart comes to
  // rest at 0.6.
  EXPECT_NEAR(cart->transform()->position().y, 0.6f, 0.02f) << "rests on the skid";
}

TEST_F(PhysicsTest, MaterialsCombineBouncinessByTheHigherRankingMode) {
  auto bouncy = std::make_shared<engine::PhysicMaterial>();
  bouncy->SetBounciness(1.f);
  // The ground keeps its default average mode. Of two differing modes the higher-ranking one
  // applies to the pair, so setting Maximum on the ball is enough.
  bouncy->SetBounceCombine(engine::PhysicMaterialCombine::Maximum);
  StaticBox("ground", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
  engine::Rigidbody* dead = SphereBody("dead", {-3.f, 2.f, 0.f}, 0.5f);
  engine::Rigidbody* live = SphereBody("live", {3.f, 2.f, 0.f}, 0.5f);
  live->GetComponent<engine::SphereCollider>()->SetSharedMaterial(bouncy);
  float deadTop = 0.f, liveTop = 0.f;
  // Tops are recorded only after the landing at about step 28, so the starting height of 2 is not
  // counted. The bounce peaks near step 55, inside the measured stretch.
  Steps(40);  // both have landed
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    deadTop = std::max(deadTop, dead->transform()->position().y);
    liveTop = std::max(liveTop, live->transform()->position().y);
  }
  // A resting ball's centre is one radius, 0.5 m, above the ground.
  EXPECT_LT(deadTop, 0.52f) << "average of 0 and 0: no bounce";
  EXPECT_GT(liveTop, 1.8f) << "maximum of 1 and 0: bounces nearly back up";
}

}  // namespace
}  // namespace crag::testing
