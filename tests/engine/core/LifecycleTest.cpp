// Callback order: a recorder logs every callback it receives, so each test states the exact sequence.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "tests/testkit/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Recorder : public engine::Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  std::function<void(Recorder&)> onUpdate;  // a hook to act during Update

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log->push_back(label + ":" + what); }
};

// Only Update is overridden: the world must not schedule it for the other callbacks.
class UpdateOnly : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class LifecycleTest : public crag::testing::EngineTest {
 protected:
  Recorder* Make(const std::string& label, engine::GameObject** out = nullptr, bool active = true) {
    // Awake runs inside AddComponent on an active object, so wire the recorder while the object sleeps.
    engine::GameObject* go = world().CreateGameObject(label);
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &calls;
    r->label = label;
    go->SetActive(active);
    if (out) *out = go;
    return r;
  }
  std::vector<std::string> calls;
};

TEST_F(LifecycleTest, FirstFramesRunAwakeEnableStartThenUpdatesInFrameOrder) {
  Make("a");
  EXPECT_THAT(calls, ElementsAre("a:Awake", "a:OnEnable"));
  calls.clear();
  // Frame 1 (1/60 s): no fixed step yet. Frame 2 reaches 0.0333 s: one fixed step of 0.02 s.
  Frames(2);
  EXPECT_THAT(calls, ElementsAre("a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  engine::GameObject* go = nullptr;
  Make("a", &go, /*active=*/false);
  Frames(3);
  EXPECT_THAT(calls, IsEmpty());
  go->SetActive(true);
  EXPECT_THAT(calls, ElementsAre("a:Awake", "a:OnEnable"));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_THAT(calls, ElementsAre("a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
  engine::GameObject* go = world().CreateGameObject("a");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  r->log = &calls;
  r->label = "a";
  r->SetEnabled(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_THAT(calls, ElementsAre("a:Awake"));
  r->SetEnabled(true);
  calls.clear();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"));
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrameAndNotBefore) {
  Recorder* a = Make("a");
  Frames(1);
  a->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    Make("b");
  };
  calls.clear();
  Frames(1);  // 0.0333 s: one fixed step for a only
  EXPECT_THAT(calls, ElementsAre("a:FixedUpdate", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"));
  calls.clear();
  Frames(1);  // 0.05 s: a fixed step; b starts before it
  EXPECT_THAT(calls, ElementsAre("b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                                 "b:LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrameChildrenFirst) {
  engine::GameObject* parent = nullptr;
  Recorder* a = Make("a");
  Make("p", &parent);
  engine::GameObject* child = world().CreateGameObject("c", parent->transform());
  child->SetActive(false);
  auto* c = child->AddComponent<Recorder>();
  c->log = &calls;
  c->label = "c";
  child->SetActive(true);
  Frames(1);
  engine::Ref<engine::GameObject> parentRef(parent);
  engine::Ref<Recorder> childRecorder(c);
  a->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    world().Destroy(parent);
  };
  calls.clear();
  Frames(1);
  // p is still updated after a destroyed it this frame (it goes at the end of the frame).
  EXPECT_THAT(calls, ElementsAre("a:FixedUpdate", "p:FixedUpdate", "c:FixedUpdate", "a:Update", "p:Update", "c:Update",
                                 "a:LateUpdate", "p:LateUpdate", "c:LateUpdate", "c:OnDisable", "p:OnDisable",
                                 "c:OnDestroy", "p:OnDestroy"));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
}

TEST_F(LifecycleTest, RemovalDuringWalkSkipsTheRemovedAndAdditionsWaitForNextPass) {
  Recorder* a = Make("a");
  engine::GameObject* bObject = nullptr;
  Make("b", &bObject);
  Frames(1);
  a->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    bObject->SetActive(false);  // b must not get its Update this frame
  };
  calls.clear();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:OnDisable", "a:LateUpdate"));
}

TEST_F(LifecycleTest, OnlyOverriddenCallbacksAreScheduled) {
  auto* u = world().CreateGameObject("u")->AddComponent<UpdateOnly>();
  Frames(5);
  EXPECT_EQ(u->updates, 5);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  engine::GameObject* go = nullptr;
  Recorder* r = Make("a", &go);
  Frames(1);
  calls.clear();
  world().Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), r);  // still there until the frame ends
  Frames(1);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_THAT(calls, ElementsAre("a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"));
}

TEST_F(LifecycleTest, DestroysOverSeveralFramesFreeExactlyTheirObjects) {
  // Every frame end closes the gaps in the world's object list, so later destroys find their objects moved.
  const std::size_t before = world().ObjectCount();
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (int i = 0; i < 6; ++i) objects.emplace_back(world().CreateGameObject("o" + std::to_string(i)));
  engine::Ref<engine::GameObject> child(world().CreateGameObject("child", objects[5]->transform()));
  const std::vector<std::vector<std::size_t>> rounds = {{1, 3}, {6}, {0, 5}};  // 6: made after the first round
  std::vector<bool> alive(7, true);
  for (const std::vector<std::size_t>& round : rounds) {
    if (objects.size() == 6) objects.emplace_back(world().CreateGameObject("o6"));
    for (std::size_t i : round) {
      world().Destroy(objects[i].get());
      alive[i] = false;
    }
    Frames(1);
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(static_cast<bool>(objects[i]), alive[i]) << "o" << i;
  }
  EXPECT_FALSE(child) << "a child goes with its parent";
  EXPECT_EQ(world().ObjectCount(), before + 2);
  EXPECT_EQ(world().Find("o2"), objects[2].get());
  EXPECT_EQ(world().Find("o4"), objects[4].get());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  engine::GameObject* go = world().CreateGameObject("x");
  engine::Ref<engine::GameObject> ref(go);
  world().Destroy(go, 0.5f);
  Seconds(0.45);
  EXPECT_TRUE(ref);
  Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, NeverActivatedObjectGetsNoDestroyCallbacks) {
  engine::GameObject* go = nullptr;
  Make("a", &go, /*active=*/false);
  world().Destroy(go);
  Frames(1);
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
