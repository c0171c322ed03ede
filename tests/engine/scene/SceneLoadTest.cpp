// Loading by build index with held activation, Single-mode unloading and objects that survive scene changes.

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "tests/testkit/EngineTest.h"

namespace {

using ::testing::ElementsAre;

class Marker : public engine::Behaviour {
 public:
  // Has to be set before the first callback, as all three write through it unchecked. The scene
  // builder sets it after AddComponent, which works because objects of a scene being built wake
  // later.
  std::vector<std::string>* log = nullptr;
  void Awake() override { log->push_back(name() + ":Awake"); }
  void Start() override { log->push_back(name() + ":Start"); }
  void OnDestroy() override { log->push_back(name() + ":OnDestroy"); }
};

class SceneLoadTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    for (int index : {0, 1}) {
      // The builder runs for each load of its scene, so a reload makes fresh objects. It captures
      // index by value because the loop variable is gone by the time a scene is loaded.
      world().Scenes().Register(index, "Scene" + std::to_string(index), [this, index](engine::Scene&) {
        for (const char* n : {"x", "y"}) {
          auto* m = world().CreateGameObject(std::string(n) + std::to_string(index))->AddComponent<Marker>();
          m->SetName(std::string(n) + std::to_string(index));
          m->log = &calls;
        }
      });
    }
  }
  std::vector<std::string> calls;
};

TEST_F(SceneLoadTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
  engine::SceneLoadOperation op = world().Scenes().LoadSceneAsync(1);
  // The hold is set before any frame is stepped, so the load cannot activate first.
  op.SetAllowSceneActivation(false);
  EXPECT_FALSE(op.isDone());
  Frames(5);
  EXPECT_FLOAT_EQ(op.progress(), 0.9f);
  EXPECT_FALSE(op.isDone());
  EXPECT_TRUE(calls.empty()) << "objects of a scene being loaded must not wake";
  EXPECT_EQ(world().Scenes().GetActiveScene()->name(), "Untitled");

  op.AllowActivation();
  // One frame is enough to activate, because the building was finished while the load was held.
  // The Start calls come a frame later.
  Frames(1);
  EXPECT_TRUE(op.isDone());
  EXPECT_FLOAT_EQ(op.progress(), 1.f);
  EXPECT_EQ(world().Scenes().GetActiveScene()->name(), "Scene1");
  // Every Awake of the scene runs before any Start.
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("x1:Awake", "y1:Awake", "x1:Start", "y1:Start"));
}

TEST_F(SceneLoadTest, SingleLoadUnloadsOthersButKeepsDontDestroyOnLoad) {
  world().Scenes().LoadScene(0);
  Frames(3);  // built at the end of frame 1, activated at the end of frame 2, started in frame 3
  engine::GameObject* keeper = world().CreateGameObject("keeper");
  // The mark has to be made before the load below, which unloads the scene that is active now.
  world().DontDestroyOnLoad(keeper);
  // Checked after the load in place of the raw pointer, which could not tell whether its object
  // still exists.
  engine::Ref<engine::GameObject> keeperRef(keeper);
  calls.clear();
  world().Scenes().LoadScene(1);
  Frames(3);
  // The old scene's objects are destroyed before the new scene's wake, so code in Awake does not
  // meet them.
  EXPECT_THAT(calls, ElementsAre("x0:OnDestroy", "y0:OnDestroy", "x1:Awake", "y1:Awake", "x1:Start", "y1:Start"));
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(world().Scenes().sceneCount(), 1);
  EXPECT_EQ(world().Scenes().GetSceneByBuildIndex(0), nullptr);
}

TEST_F(SceneLoadTest, AwaitingTheLoadFromARoutine) {
  class Loader : public engine::Behaviour {};
  auto* loader = world().CreateGameObject("loader")->AddComponent<Loader>();
  // The routine belongs to this behaviour, so it has to survive the very scene change that it
  // waits for.
  world().DontDestroyOnLoad(loader->gameObject());
  std::vector<float> progress;
  auto routine = [&]() -> engine::Routine {
    engine::SceneLoadOperation op = world().Scenes().LoadSceneAsync(1);
    op.SetAllowSceneActivation(false);
    co_await engine::WaitForEndOfFrame{};
    while (op.progress() < 0.9f) co_await engine::WaitForEndOfFrame{};
    progress.push_back(op.progress());
    // Activation has to be allowed before the co_await below; a load still held would not
    // complete, and the routine would stay there with one entry in progress.
    op.AllowActivation();
    co_await op;
    progress.push_back(op.progress());
  };
  loader->StartRoutine(routine());
  Frames(5);
  EXPECT_THAT(progress, ElementsAre(0.9f, 1.f));
  EXPECT_EQ(world().Scenes().GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneLoadTest, UnknownSceneFailsWithOneErrorAndCompletes) {
  // SetUp registers indices 0 and 1, so 7 names no scene. The operation is complete at once,
  // without a frame, so code that waits for isDone is not left hanging.
  engine::SceneLoadOperation op = world().Scenes().LoadSceneAsync(7);
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(SceneLoadTest, ReloadActiveSceneRebuildsIt) {
  world().Scenes().LoadScene(1);
  Frames(3);
  calls.clear();
  world().Scenes().ReloadActiveScene();
  Frames(3);
  // The names are the same before and after, so the order is what shows that the old pair went
  // before the new pair woke.
  EXPECT_THAT(calls, ElementsAre("x1:OnDestroy", "y1:OnDestroy", "x1:Awake", "y1:Awake", "x1:Start", "y1:Start"));
}

}  // namespace
