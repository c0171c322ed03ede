// The body wrapper's substeps and what it hands the body at the end of the fixed step.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/NRigidbody.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

using engine::Vector3;

// Runs a wrapped rigidbody through fixed steps split into substeps and compares the motion it ends
// up with against hand-computed impulses. A helper component subscribes to the wrapper's substep
// event, records the substep length and current velocity, then applies whatever force the test has
// installed. The first step of a test starts that helper, so forces are installed after it and
// measured on the step that follows. The body has no gravity or angular drag, which leaves the
// wrapper's forces as the cause of any motion.
constexpr float kStep = 0.02f;
constexpr float kMass = 10.f;

// Adds forces in the wrapper's main substep event, as a wheel does.
class Pusher final : public engine::Behaviour {
 public:
  // Called on every substep with its index, and may be empty, in which case the substep is
  // recorded without a force.
  std::function<void(NRigidbody&, int)> push;
  std::vector<float> lengths;
  // Velocity on entry to a substep, taken before this substep's own push.
  std::vector<Vector3> velocitiesSeen;
  void Start() override {
    auto* wrapper = GetComponent<NRigidbody>();
    subscription = wrapper->OnPhysicsSubstep.Subscribe([this, wrapper](float dt, float, int index) {
      lengths.push_back(dt);
      velocitiesSeen.push_back(wrapper->velocity);
      if (push) push(*wrapper, index);
    });
  }
  // Keeps the subscription as long as the component lives.
  engine::Subscription subscription;
};

class NRigidbodyTest : public EngineTest {
 protected:
  NRigidbodyTest() { clock().SetFrameSeconds(kStep); }

  // A free body (no gravity, no drag) at the origin with its centre of mass there, and its wrapper.
  NRigidbody* Wrapped(int substeps) {
    engine::GameObject* go = world().CreateGameObject("Body");
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(kMass);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.f);
    rb->SetCenterOfMass(Vector3::zero());
    // Equal inertia on the three axes makes the expected spin simply moment * time / 2.
    rb->SetInertiaTensor({2.f, 2.f, 2.f});
    auto* wrapper = go->AddComponent<NRigidbody>();
    wrapper->substeps = substeps;
    pusher = go->AddComponent<Pusher>();
    return wrapper;
  }
  engine::Rigidbody& Body(NRigidbody& wrapper) { return *wrapper.targetRigidbody; }

  void Steps(int n = 1) { Frames(n); }

  Pusher* pusher = nullptr;
};

class SubstepCountTest : public NRigidbodyTest, public ::testing::WithParamInterface<int> {};

// Splitting the step must not change the total: 100 N for 0.02 s on 10 kg gives 0.2 m/s with 1, 2
// or 4 substeps, whose lengths are 0.02, 0.01 and 0.005 s.
TEST_P(SubstepCountTest, AForceInEverySubstepGivesTheImpulseOfThatForceOverTheStep) {
  NRigidbody* wrapper = Wrapped(GetParam());
  Steps();  // starts the pusher
  // Drops whatever the starting step recorded, so the count below belongs to one step.
  pusher->lengths.clear();
  pusher->push = [](NRigidbody& w, int) { w.AddForceAtPosition({0.f, 0.f, 100.f}, w.centerOfMass); };
  Steps();
  ASSERT_EQ(pusher->lengths.size(), static_cast<std::size_t>(GetParam()));
  for (float length : pusher->lengths) EXPECT_FLOAT_EQ(length, kStep / static_cast<float>(GetParam()));
  EXPECT_NEAR(Body(*wrapper).velocity().z, 100.f * kStep / kMass, 1e-5f);
  EXPECT_NEAR(Body(*wrapper).angularVelocity().magnitude(), 0.f, 1e-6f);
}

TEST_P(SubstepCountTest, AFinalForceAddedOnceCountsForTheWholeStep) {
  NRigidbody* wrapper = Wrapped(GetParam());
  Steps();
  pusher->push = [](NRigidbody& w, int index) {
    // A final force is not shared out over substeps. Added once in the first, 50 N still gives 50
    // * 0.02 / 10 = 0.1 m/s, where an ordinary force would lose half of that at two substeps.
    if (index == 0) w.AddForceAtPosition({0.f, 50.f, 0.f}, w.centerOfMass, /*forceIsFinal=*/true);
  };
  Steps();
  EXPECT_NEAR(Body(*wrapper).velocity().y, 50.f * kStep / kMass, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Substeps, SubstepCountTest, ::testing::Values(1, 2, 4));

TEST_F(NRigidbodyTest, ATorqueOnlyForceTurnsTheBodyWithoutMovingIt) {
  NRigidbody* wrapper = Wrapped(2);
  Steps();
  // 10 N along +y at one unit ahead of the centre: a moment of -10 N·m about x.
  pusher->push = [](NRigidbody& w, int) {
    // The force that moves the body is zero, and the last argument is used for the moment alone.
    // The arm (0, 0, 1) crossed with (0, 10, 0) gives -10 about x, hence -10 * 0.02 / 2 = -0.1
    // rad/s.
    w.AddForceAtPosition(Vector3::zero(), w.centerOfMass + Vector3(0.f, 0.f, 1.f), false, Vector3(0.f, 10.f, 0.f));
  };
  Steps();
  EXPECT_EQ(Body(*wrapper).velocity(), Vector3::zero());
  EXPECT_NEAR(Body(*wrapper).angularVelocity().x, -10.f * kStep / 2.f, 1e-5f);
}

TEST_F(NRigidbodyTest, ForcesOffTheCentreTurnTheBodyAboutItsCentreOfMass) {
  NRigidbody* wrapper = Wrapped(1);
  // The centre moves after the wrapper was made, so the wrapper has to follow it. A 20 N push
  // through the old centre, 0.5 above the new one, would have a moment of 10 and add 0.1 rad/s.
  Body(*wrapper).SetCenterOfMass({0.f, -0.5f, 0.f});
  Steps();
  pusher->push = [](NRigidbody& w, int) { w.AddForceAtPosition({0.f, 0.f, 20.f}, w.centerOfMass); };
  Steps();
  EXPECT_NEAR(Body(*wrapper).angularVelocity().magnitude(), 0.f, 1e-6f) << "at the centre of mass: no spin";
}

TEST_F(NRigidbodyTest, NothingReachesTheBodyWhileAddingPhysicsIsOff) {
  NRigidbody* wrapper = Wrapped(2);
  wrapper->enableAddPhysics = false;
  Steps();
  pusher->push = [](NRigidbody& w, int) {
    w.AddForceAtPosition({0.f, 0.f, 100.f}, w.centerOfMass + Vector3(0.f, 1.f, 0.f));
    w.AddTorque({5.f, 0.f, 0.f});
  };
  Steps(3);
  EXPECT_EQ(Body(*wrapper).velocity(), Vector3::zero());
  EXPECT_EQ(Body(*wrapper).angularVelocity(), Vector3::zero());
  wrapper->enableAddPhysics = true;
  Steps();
  // One step's worth is 0.2 m/s; had the three disabled steps been stored up, the body would show
  // 0.8.
  EXPECT_NEAR(Body(*wrapper).velocity().z, 100.f * kStep / kMass, 1e-5f) << "earlier steps' forces were dropped";
}

TEST_F(NRigidbodyTest, ALaterSubstepSeesWhatAnEarlierOneDid) {
  Wrapped(2);
  Steps();
  pusher->velocitiesSeen.clear();
  pusher->push = [](NRigidbody& w, int index) {
    if (index == 0) w.AddForceAtPosition({0.f, 0.f, 1000.f}, w.centerOfMass);
  };
  Steps();
  ASSERT_EQ(pusher->velocitiesSeen.size(), 2u);
  EXPECT_EQ(pusher->velocitiesSeen[0].z, 0.f);
  // The first substep lasts 0.01 s, so 1000 N on 10 kg has already added 1 m/s when the second
  // begins. This is how forces that depend on velocity can react within one step.
  EXPECT_NEAR(pusher->velocitiesSeen[1].z, 1000.f * kStep / 2.f / kMass, 1e-5f);
}

TEST_F(NRigidbodyTest, AKinematicBodyRunsNoSubsteps) {
  NRigidbody* wrapper = Wrapped(2);
  // Set before the first step, so not even the starting step may record a substep.
  Body(*wrapper).SetIsKinematic(true);
  Steps(3);
  EXPECT_TRUE(pusher->lengths.empty());
}

}  // namespace
}  // namespace crag::testing
