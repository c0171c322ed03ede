// Instantiate copies a template hierarchy and remaps every reference that points inside it.

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "tests/testkit/EngineTest.h"

namespace {

// A plain Object that is neither a GameObject nor a component, so a reference to it can never lie
// inside a copied hierarchy.
class Asset : public engine::Object {};

class Wheel : public engine::Behaviour {
 public:
  float radius = 0.3f;
};

class Car : public engine::Behaviour {
 public:
  engine::Ref<Wheel> front;                 // inside the template: must point into the copy
  engine::Ref<engine::GameObject> body;     // inside the template
  engine::Ref<engine::GameObject> outside;  // a scene object: must stay
  engine::Ref<Asset> config;                // an asset: must stay shared
  std::vector<engine::Ref<Wheel>> wheels;   // containers of refs are remapped too
  engine::Event<int> changed;               // never copied
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

// Moves itself out of the parent it was copied under as it wakes (a showroom model joining its row).
class MovesAwayOnEnable : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> destination;
  void OnEnable() override {
    if (!destination) return;
    transform()->SetParent(destination.get(), true);
    // SetPosition works in world space and runs after the reparent, so the copy ends at (30, 0, 0)
    // although its new parent stands at (5, 0, 0) in the test.
    transform()->SetPosition({30.f, 0.f, 0.f});
  }
};

class InstantiateTest : public crag::testing::EngineTest {
 protected:
  // Builds Car > Body > Wheel under a template root and wires the references on the template, so
  // each test can copy a finished hierarchy. Ground is made without a parent and so stays outside
  // it.
  void SetUp() override {
    root = world().CreateTemplate("Car");
    car = root->AddComponent<Car>();
    engine::GameObject* bodyObject = world().CreateGameObject("Body", root->transform());
    engine::GameObject* wheelObject = world().CreateGameObject("Wheel", bodyObject->transform());
    wheelObject->transform()->SetLocalPosition({0, -0.5f, 1.2f});
    wheel = wheelObject->AddComponent<Wheel>();
    // Differs from the default of 0.3, as the offset above differs from zero, so a copy with its
    // values carried over can be told from a newly made Wheel.
    wheel->radius = 0.45f;
    outsideObject = world().CreateGameObject("Ground");
    car->front = wheel;
    car->body = bodyObject;
    car->outside = outsideObject;
    car->config = &asset;
    // The same wheel twice: a repeated reference must be remapped at each place it occurs, which
    // the check on wheels[1] relies on.
    car->wheels = {wheel, wheel};
  }

  Asset asset;
  engine::GameObject* root = nullptr;
  engine::GameObject* outsideObject = nullptr;
  Car* car = nullptr;
  Wheel* wheel = nullptr;
};

TEST_F(InstantiateTest, TemplateStaysAsleepOutsideEveryScene) {
  EXPECT_TRUE(root->IsTemplate());
  EXPECT_FALSE(root->activeInHierarchy());
  EXPECT_EQ(car->awakeCount, 0);
  // The template's Car exists in memory, yet a search by type must pass over it.
  EXPECT_EQ(world().FindObjectOfType<Car>(), nullptr);
}

TEST_F(InstantiateTest, ReferencesInsideTheHierarchyPointIntoTheCopy) {
  int raised = 0;
  // Subscribed before the copy is made; a listener added afterwards would prove nothing about what
  // Instantiate carries over.
  engine::Subscription sub = car->changed.Subscribe([&](int) { ++raised; });

  engine::GameObject* copy = world().Instantiate(*root);
  auto* copiedCar = copy->GetComponent<Car>();
  ASSERT_NE(copiedCar, nullptr);
  EXPECT_EQ(copy->name(), "Car(Clone)");
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copiedCar->awakeCount, 1);

  Wheel* copiedWheel = copy->GetComponentInChildren<Wheel>();
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_NE(copiedWheel, wheel);
  EXPECT_EQ(copiedCar->front.get(), copiedWheel);
  // The expected body is looked up by name within the copy, so the test fails if the reference
  // still points at the template's own Body.
  EXPECT_EQ(copiedCar->body.get(), copy->transform()->Find("Body")->gameObject());
  EXPECT_EQ(copiedCar->wheels[1].get(), copiedWheel);
  EXPECT_FLOAT_EQ(copiedWheel->radius, 0.45f);
  EXPECT_EQ(copiedWheel->transform()->localPosition(), (engine::Vector3{0, -0.5f, 1.2f}));

  EXPECT_EQ(copiedCar->outside.get(), outsideObject);
  EXPECT_EQ(copiedCar->config.get(), &asset);

  copiedCar->changed.Invoke(1);
  EXPECT_EQ(raised, 0) << "the copy must not inherit the template's listeners";
  EXPECT_EQ(car->front.get(), wheel) << "the template keeps its own wiring";
}

TEST_F(InstantiateTest, CopyUnderParentKeepsLocalPlacementAndCopiesAreIndependent) {
  engine::GameObject* holder = world().CreateGameObject("Holder");
  holder->transform()->SetPosition({0, 10, 0});
  root->transform()->SetLocalPosition({0, 1, 0});
  engine::GameObject* a = world().Instantiate(*root, holder->transform());
  engine::GameObject* b = world().Instantiate(*root);
  // The template's local (0, 1, 0) is kept under the holder at (0, 10, 0), which gives y = 10 + 1
  // = 11.
  EXPECT_EQ(a->transform()->position(), (engine::Vector3{0, 11, 0}));
  EXPECT_NE(a->GetComponent<Car>()->front.get(), b->GetComponent<Car>()->front.get());
  world().Destroy(a);
  // Destroy takes effect at the end of a frame, so one must run before the check that b's wheel
  // outlives a's.
  Frames(1);
  EXPECT_NE(b->GetComponent<Car>()->front.get(), nullptr);
}

TEST_F(InstantiateTest, InactiveTemplateRootGivesInactiveCopyThatWakesLater) {
  // The root's own inactive flag is copied with it. An active root wakes its copy inside
  // Instantiate, while this copy must wait for SetActive(true).
  root->SetActive(false);
  engine::GameObject* copy = world().Instantiate(*root);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Car>()->awakeCount, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Car>()->awakeCount, 1);
}

TEST_F(InstantiateTest, WhatTheCopyDoesToItselfAsItWakesUnderItsParentStays) {
  engine::GameObject* holder = world().CreateGameObject("Card");
  holder->transform()->SetPosition({0, 10, 0});
  engine::GameObject* row = world().CreateGameObject("Row");
  row->transform()->SetPosition({5, 0, 0});
  root->AddComponent<MovesAwayOnEnable>()->destination = row->transform();
  root->transform()->SetLocalPosition({0, 1, 0});
  // OnEnable runs inside Instantiate, so parent and placement must be settled before the copy
  // wakes. Applied afterwards, they would pull it back under the holder, to (0, 11, 0) when the
  // local position is kept or (0, 1, 0) when the world position is.
  for (const bool worldPositionStays : {false, true}) {
    engine::GameObject* copy = world().Instantiate(*root, holder->transform(), worldPositionStays);
    EXPECT_EQ(copy->transform()->parent(), row->transform());
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{30, 0, 0})) << "world position stays " << worldPositionStays;
  }
}

}  // namespace
