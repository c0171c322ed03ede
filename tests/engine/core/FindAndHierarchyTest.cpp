/*
 * Checks finding components across the world and along the hierarchy, reparenting, and layer
 * names. A pedal component that also implements a plain interface serves as the thing to find, so
 * searches by class and by interface are both covered. Results depend on whether an object is
 * active, being destroyed or a template, and on where it hangs, so the tests change one of these
 * and search again.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "tests/testkit/EngineTest.h"

namespace {

// Not an engine type, so a search for it must look at what each component really is.
class IPedal {
 public:
  virtual ~IPedal() = default;
  virtual int Press() = 0;
};
class GasPedal : public engine::Behaviour, public IPedal {
 public:
  int Press() override { return 1; }
};

class FindTest : public crag::testing::EngineTest {};

TEST_F(FindTest, FindByTypeAndInterfaceSkipsInactiveUnlessAsked) {
  engine::GameObject* go = world().CreateGameObject("Pedals");
  auto* pedal = go->AddComponent<GasPedal>();
  EXPECT_EQ(world().FindObjectOfType<GasPedal>(), pedal);
  // The search returns the interface part of the object, which may lie at another address than the
  // component. Casting back compares the same type on both sides.
  EXPECT_EQ(dynamic_cast<GasPedal*>(world().FindObjectOfType<IPedal>()), pedal);
  go->SetActive(false);
  EXPECT_EQ(world().FindObjectOfType<GasPedal>(), nullptr);
  EXPECT_EQ(world().FindObjectOfType<GasPedal>(/*includeInactive=*/true), pedal);
  world().Destroy(go);
  // No frame has run since Destroy, so the object must drop out of searches at once, even when
  // inactive ones are asked for.
  EXPECT_EQ(world().FindObjectOfType<GasPedal>(true), nullptr) << "an object being destroyed is not found";
}

// A search that found nothing is remembered; each way an object can turn up afterwards must still be seen.
TEST_F(FindTest, AnObjectThatTurnsUpAfterAFailedSearchIsFound) {
  // Each round builds this set anew, holding three ways for a pedal to exist or turn up without
  // being found beforehand.
  struct Scene {
    engine::GameObject* host;     // active, no pedal
    engine::GameObject* sleeper;  // inactive, with a child that has a pedal
    engine::GameObject* child;
    engine::GameObject* stencil;  // a template with a pedal
  };
  // A plain function pointer, so the lambdas capture nothing and get what they need from the
  // arguments. Those that return only nullptr spell out their return type, as it would otherwise
  // be deduced as nullptr_t.
  struct Case {
    const char* how;
    engine::GameObject* (*change)(engine::World&, const Scene&);  // returns an object it made, if any
  };
  const Case cases[] = {
      {"created",
       [](engine::World& w, const Scene&) {
         engine::GameObject* made = w.CreateGameObject("new");
         made->AddComponent<GasPedal>();
         return made;
       }},
      {"added to an active object",
       [](engine::World&, const Scene& s) -> engine::GameObject* {
         s.host->AddComponent<GasPedal>();
         return nullptr;
       }},
      {"parent activated",
       [](engine::World&, const Scene& s) -> engine::GameObject* {
         s.sleeper->SetActive(true);
         return nullptr;
       }},
      {"moved under an active parent",
       [](engine::World&, const Scene& s) -> engine::GameObject* {
         s.child->transform()->SetParent(s.host->transform());
         return nullptr;
       }},
      {"instantiated from a template", [](engine::World& w, const Scene& s) { return w.Instantiate(*s.stencil); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    engine::World& w = world();
    // The child is filled in afterwards because it needs the sleeper's transform as its parent.
    Scene s{w.CreateGameObject("host"), w.CreateGameObject("sleeper"), nullptr, w.CreateTemplate("stencil")};
    s.child = w.CreateGameObject("child", s.sleeper->transform());
    s.child->AddComponent<GasPedal>();
    s.stencil->AddComponent<GasPedal>();
    // Hides the child's pedal through its parent. Two pedals now exist, one under an inactive
    // object and one on a template, and the search must still find neither.
    s.sleeper->SetActive(false);
    ASSERT_EQ(w.FindObjectOfType<GasPedal>(), nullptr);
    // The first search finds nothing and is remembered; this one asks again while that answer
    // stands, so the change below has to undo it.
    ASSERT_EQ(w.FindObjectOfType<GasPedal>(), nullptr) << "the remembered miss";
    engine::GameObject* made = c.change(w, s);
    EXPECT_NE(w.FindObjectOfType<GasPedal>(), nullptr);
    w.RunFrames(1);
    // The child is listed on its own because one case moves it away from the sleeper. For the
    // cases that made no object, made is null and is skipped.
    for (engine::GameObject* go : {s.host, s.sleeper, s.child, s.stencil, made}) {
      if (go) w.Destroy(go);
    }
    w.RunFrames(1);
    // The next case needs a world without pedals, or its first search would already succeed.
    ASSERT_EQ(w.FindObjectOfType<GasPedal>(), nullptr);
  }
}

TEST_F(FindTest, ComponentLookupsInChildrenAndParents) {
  engine::GameObject* root = world().CreateGameObject("root");
  engine::GameObject* mid = world().CreateGameObject("mid", root->transform());
  engine::GameObject* leaf = world().CreateGameObject("leaf", mid->transform());
  auto* pedal = leaf->AddComponent<GasPedal>();
  // The search goes down more than one level: the pedal is a grandchild of root.
  EXPECT_EQ(root->GetComponentInChildren<IPedal>(), pedal);
  // The upward search starts with the object itself, while mid below has no pedal and gets the one
  // on root.
  EXPECT_EQ(leaf->GetComponentInParent<GasPedal>(), pedal);
  auto* upper = root->AddComponent<GasPedal>();
  EXPECT_EQ(mid->GetComponentInParent<GasPedal>(), upper);
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<GasPedal>(), upper);
  // Leaf was inactive only through mid, so moving it under the active root makes it active again.
  leaf->transform()->SetParent(root->transform());
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Looking up a child by name finds it although mid is inactive.
  EXPECT_EQ(root->transform()->Find("mid")->gameObject(), mid);
}

TEST_F(FindTest, SetParentKeepsWorldPlacementAndRefusesCycles) {
  engine::GameObject* a = world().CreateGameObject("a");
  engine::GameObject* b = world().CreateGameObject("b");
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  b->transform()->SetPosition({5, 0, 0});
  // The new parent is moved and turned, so the local values must change for the world position to
  // stay at (5, 0, 0). The way through the rotation rounds, hence the tolerance.
  b->transform()->SetParent(a->transform());
  EXPECT_NEAR(b->transform()->position().x, 5.f, 1e-5f);
  EXPECT_NEAR(b->transform()->position().y, 0.f, 1e-5f);
  // b is already a child of a, so this would close a loop. The call is ignored, and a stays
  // without a parent.
  a->transform()->SetParent(b->transform());
  EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(FindTest, LayersByName) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
  engine::LayerMask::Define(8, "Vehicle");
  // One bit per layer, with Default at 0 and Vehicle at 8: 1 + 256 = 257.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Vehicle"}).value, (1u << 0) | (1u << 8));
}

}  // namespace
