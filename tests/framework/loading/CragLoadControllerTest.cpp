/*
 * Boots a loading scene and advances it frame by frame, checking when each step runs and when the
 * game scene may activate. Boot only queues the scene: `controller` and `steps` are filled once a
 * frame has run. FramesUntilGameScene then gives the frame of the change, or -1. Boot also holds
 * the wall clock, so step time-outs pass when a test calls Advance, while Frames and Seconds move
 * game time alone.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/loading/LoadingOnFillScript.h"
#include "tests/framework/loading/LoadingSceneFixture.h"

namespace crag {
namespace {

class CragLoadControllerTest : public testing::LoadingSceneFixture {
 protected:
  // Frames from booting to the game scene when nothing holds it back: the loading scene activates, its
  // controller starts the background load, the load is built, then activated.
  static constexpr int kBareLoadFrames = 4;
};

TEST_F(CragLoadControllerTest, StepsRunOnePerFrameEachAfterThePreviousHasFinished) {
  struct Case {
    const char* name;
    std::vector<StepPlan> plans;
    std::vector<int> runFrameOffsets;  // frame of each Run, relative to the first
  };
  // A step runs one frame after the previous one is seen finished: with 3 frames to finish, A runs
  // at 0, is finished at 3, and B runs at 4. Finishing within Run still costs that one frame, so
  // two such steps run at 0 and 1.
  const std::vector<Case> cases = {
      {"finished before they run: still run, one per frame", {{"A", true}, {"B", true}, {"C", true}}, {0, 1, 2}},
      {"a slow step holds the next back", {{"A", false, 3}, {"B", true}}, {0, 4}},
      {"finishing at once in Run", {{"A", false, 0}, {"B", false, 0}}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // The old pointers belong to the world just replaced, and Boot appends to both lists, so they
    // are emptied before each boot.
    steps.clear();
    runOrder.clear();
    Boot(c.plans);
    Frames(20);
    ASSERT_EQ(steps.size(), c.runFrameOffsets.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i]->runs, 1) << steps[i]->name();
      EXPECT_EQ(steps[i]->runFrame - steps[0]->runFrame, c.runFrameOffsets[i]) << steps[i]->name();
    }
    std::vector<std::string> names;
    for (const StepPlan& plan : c.plans) names.emplace_back(plan.name);
    EXPECT_EQ(runOrder, names);
  }
}

TEST_F(CragLoadControllerTest, WithAnEmptyListActivationNeedsOnlyTheLoad) {
  Boot({});
  EXPECT_EQ(FramesUntilGameScene(30), kBareLoadFrames);
}

TEST_F(CragLoadControllerTest, OnlineTheGameSceneWaitsForEveryStep) {
  // A ends by itself ten frames after its Run; B has no frame count, so its flag alone can finish
  // it.
  Boot({{"A", false, 10}, {"B"}});
  EXPECT_EQ(FramesUntilGameScene(60), -1);
  EXPECT_EQ(steps[1]->runs, 1);  // B runs, but never finishes
  steps[1]->finished = true;
  EXPECT_EQ(FramesUntilGameScene(2), 1);
}

TEST_F(CragLoadControllerTest, AStepThatNeverFinishesIsPassedOverAtTheTimeOutInRealTime) {
  Boot({{"Hung"}, {"Next", false, 0}});
  Frames(600);  // ten seconds of game time do not count: the time-out is about the wall clock
  EXPECT_EQ(steps[1]->runs, 0);
  EXPECT_EQ(FramesUntilGameScene(2), -1);
  // Reaches the five seconds exactly, which is enough for the time-out.
  world().System<engine::WallClock>().Advance(5.0);
  EXPECT_EQ(FramesUntilGameScene(5), 2);  // the next step runs, then nothing holds the game scene back
  EXPECT_EQ(steps[1]->runs, 1);
  EXPECT_TRUE(controller->StepTimedOut(0));
  EXPECT_FALSE(controller->StepTimedOut(1));
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "('Hung'): not finished after 5 s"), 1);
  steps[0]->finished = true;  // finishing late changes nothing
  Frames(5);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

TEST_F(CragLoadControllerTest, AStepThatWaitsForThePlayerHasNoTimeOutAndHoldsTheGameOfflineToo) {
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    RestartWorld();
    steps.clear();
    runOrder.clear();
    log().Clear();
    SetOnline(online);
    Boot({{"Network", true}, {"Consent", false, -1, /*waitsForPlayer=*/true}, {"After", false, 0}});
    Frames(30);
    world().System<engine::WallClock>().Advance(600.0);
    EXPECT_EQ(FramesUntilGameScene(30), -1) << "neither the time-out nor being offline passes it";
    EXPECT_EQ(steps[2]->runs, 0);
    EXPECT_FALSE(controller->StepTimedOut(1));
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
    steps[1]->finished = true;  // the player answered
    EXPECT_NE(FramesUntilGameScene(10), -1);
    // Offline, activation does not wait for "After", so its Run gets two more frames.
    Frames(2);
    EXPECT_EQ(steps[2]->runs, 1);
  }
}

TEST_F(CragLoadControllerTest, OfflineTheGameSceneActivatesAtTheLoadAndTheStepsGoOnAfterwards) {
  SetOnline(false);
  Boot({{"A", false, 10}, {"B", false, 10}, {"C"}});
  EXPECT_EQ(FramesUntilGameScene(30), kBareLoadFrames);
  EXPECT_EQ(steps[1]->runs, 0);

  // The controller survived the change and keeps walking, one step after another.
  Frames(40);
  EXPECT_EQ(CragLoadController::Instance(), controller);
  EXPECT_EQ(controller->gameObject()->scene(), world().Scenes().DontDestroyOnLoadScene());
  EXPECT_EQ(steps[1]->runs, 1);
  EXPECT_EQ(steps[2]->runs, 1);
  // A's ten frames and the one before the next Run make at least 11, hence strictly more than 10.
  EXPECT_GT(steps[1]->runFrame, steps[0]->runFrame + 10);
  EXPECT_GT(steps[2]->runFrame, steps[1]->runFrame + 10);
}

TEST_F(CragLoadControllerTest, OnlyTheLoadingBarFinishesTheControllersOwnStep) {
  // The controller's own object heads the check list but is not in `steps`, so steps[0] is
  // "After".
  Boot({{"After", true}}, /*ownStep=*/true);
  EXPECT_EQ(FramesUntilGameScene(120), -1);
  EXPECT_EQ(steps[0]->runs, 0);

  engine::GameObject* bar = world().CreateGameObject("Bar");
  bar->AddComponent<LoadingOnFillScript>()->LoadingAnimationFinished();
  EXPECT_EQ(FramesUntilGameScene(5), 1);  // "After" was finished all along
  EXPECT_EQ(steps[0]->runs, 0);
  Frames(1);  // the walker moves on in its own time
  EXPECT_EQ(steps[0]->runs, 1);
}

TEST_F(CragLoadControllerTest, LoaderWakingOpensAnalyticsBeforeTheFirstStep) {
  Boot({{"A", true}});
  EXPECT_EQ(AnalyticsSdkInit::Instance(), nullptr);
  int frames = 0;
  // Stops at the first frame that sets the flag, so the check on A below shows the order at that
  // frame. The limit of ten ends the loop if the flag never comes.
  while (!AnalyticsSdkInit::loadedAndReady && frames < 10) {
    Frames(1);
    ++frames;
  }
  EXPECT_TRUE(AnalyticsSdkInit::loadedAndReady);
  EXPECT_EQ(steps[0]->runs, 0);
}

TEST_F(CragLoadControllerTest, TheLoadingScreenGoesWithItsParentAfterTheWaitAndTheFade) {
  Boot({});
  ASSERT_EQ(FramesUntilGameScene(30), kBareLoadFrames);
  // Held as Refs because both objects are destroyed below: a Ref then tests false, where a raw
  // pointer would dangle.
  engine::Ref<engine::GameObject> screen = controller->mainLoadingScreen;
  engine::Ref<engine::GameObject> canvas = screen->transform()->parent()->gameObject();
  // Times add up from the activation: at 0.55 s still opaque, at 0.85 s fading, at 1.0 s the
  // canvas is still there, at 1.25 s it is gone.
  Seconds(0.55);
  EXPECT_FLOAT_EQ(screen->GetComponent<engine::CanvasGroup>()->alpha(), 1.f);  // still waiting
  Seconds(0.3);  // about half way through the fade
  const float alpha = screen->GetComponent<engine::CanvasGroup>()->alpha();
  EXPECT_GT(alpha, 0.f);
  EXPECT_LT(alpha, 1.f);
  EXPECT_GT(screen->transform()->localScale().x, 1.1f);  // growing towards 1.2
  Seconds(0.15);
  EXPECT_TRUE(canvas);
  Seconds(0.25);
  EXPECT_FALSE(canvas);
  EXPECT_FALSE(screen);
  EXPECT_NE(CragLoadController::Instance(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CragLoadControllerTest, AScreenDirectlyUnderTheControllerNeverTakesTheControllerWithIt) {
  // Built by hand, as Boot puts a canvas between the two. Here the screen's parent is the
  // controller's own object, so removing the parent would destroy the controller; the screen alone
  // must go, with one error logged.
  world().Scenes().Register(0, "Loading", [this](engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("Loader");
    controller = root->AddComponent<CragLoadController>();
    controller->mainLoadingScreen = engine::GameObject::Create("LoadingScreen", root->transform());
  });
  world().Scenes().Register(1, "Game", [](engine::Scene&) {});
  world().Scenes().LoadScene(0);
  ASSERT_GT(FramesUntilGameScene(30), 0);
  Seconds(1.5);
  EXPECT_FALSE(controller->mainLoadingScreen);
  EXPECT_EQ(CragLoadController::Instance(), controller);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "holds the loading controller"), 1);
}

TEST_F(CragLoadControllerTest, ProgressStaysWithinZeroAndOne) {
  std::vector<float> reported;
  Boot({{"A", false, 30}});
  // The loading scene is built in this frame; `controller` is null before it.
  Frames(1);
  controller->progressUpdated = [&](float p) { reported.push_back(p); };
  ASSERT_GT(FramesUntilGameScene(60), 0);
  ASSERT_FALSE(reported.empty());
  for (float p : reported) {
    EXPECT_GE(p, 0.f);
    EXPECT_LE(p, 1.f);
  }
  EXPECT_FLOAT_EQ(reported.back(), 1.f);
}

}  // namespace
}  // namespace crag
