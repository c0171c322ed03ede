/*
 * Checks which of four backdrops the parallax manager shows as runs start, restart and end. SetUp
 * places the backdrops under the manager in stage order, all hidden; the tests then choose a stage
 * or keep the default, raise run events on the hub, let time pass and read the active flags.
 */
#include "game/parallax/ParallaxManager.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/parallax/ParallaxEffect.h"
#include "tests/game/parallax/ParallaxFixture.h"

namespace crag {
namespace {

class ParallaxManagerTest : public testing::ParallaxFixture {
 protected:
  void SetUp() override {
    Frames(1);  // the hub starts: the stage is read
    engine::GameObject* root = world().CreateGameObject("Parallax");
    root->SetActive(false);
    manager = root->AddComponent<ParallaxManager>();
    for (int stage = 0; stage < 4; ++stage) {
      engine::GameObject* backdrop = world().CreateGameObject("Backdrop", root->transform());
      backdrop->SetActive(false);
      backdrop->transform()->SetLocalScale({3.f, 3.f, 3.f});
      auto* effect = backdrop->AddComponent<ParallaxEffect>();
      effect->zTarget = target;
      effect->configSo = camera.get();
      backdrops.push_back(backdrop);
    }
    // Activated only once all four children exist. Their own flags stay off, so nothing shows
    // before a run.
    root->SetActive(true);
  }

  [[nodiscard]] std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const engine::GameObject* b : backdrops) shown.push_back(b->activeSelf());
    return shown;
  }

  ParallaxManager* manager = nullptr;
  std::vector<engine::GameObject*> backdrops;
};

TEST_F(ParallaxManagerTest, TheSelectedStagesBackdropAppearsNineTenthsOfASecondIntoTheRun) {
  themes->ChooseStage(2, 0, 0);
  hub->StartGame();
  // The checks at 0.85 s and 0.95 s bracket the delay, and comparing all four flags also proves
  // that the other stages stay hidden.
  Seconds(0.85);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  Seconds(0.1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(ParallaxManagerTest, TheDelayIsGameTime) {
  hub->StartGame();
  engine::Time::SetTimeScale(0.5f);
  // At half speed 1.5 s is 0.75 s of game time, still short of the delay; 0.4 s more makes it 0.95
  // s.
  Seconds(1.5);
  EXPECT_FALSE(backdrops[0]->activeSelf());
  Seconds(0.4);
  EXPECT_TRUE(backdrops[0]->activeSelf());
}

TEST_F(ParallaxManagerTest, EndAndRestartHideTheBackdropAtOnce) {
  hub->StartGame();
  Seconds(1.0);
  hub->EndGame();
  EXPECT_FALSE(backdrops[0]->activeSelf());
  hub->StartGame();
  Seconds(1.0);
  hub->RestartGame();  // restart hides, and its start shows it again later
  EXPECT_FALSE(backdrops[0]->activeSelf());
  Seconds(1.0);
  EXPECT_TRUE(backdrops[0]->activeSelf());
}

TEST_F(ParallaxManagerTest, ARunLeftBeforeTheDelayShowsNothingAfterwards) {
  hub->StartGame();
  Seconds(0.3);
  hub->EndGame();  // back in the garage
  // Well past the delay, so a show left pending by the ended run would have appeared by now.
  Seconds(2.0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ParallaxManagerTest, AStageWithoutABackdropShowsNoneWithOneWarning) {
  themes->ChooseStage(7, 0, 0);
  hub->StartGame();
  Seconds(1.0);
  hub->RestartGame();
  Seconds(1.0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  // Two starts of the same stage, by StartGame and RestartGame, still log a single warning.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "No parallax backdrop for stage 7"), 1);
}

TEST_F(ParallaxManagerTest, TheBackdropScaleIsTheSameAfterTenRuns) {
  camera->data.SetFov(35.f);
  for (int run = 0; run < 10; ++run) {
    hub->StartGame();
    Seconds(1.0);
    hub->EndGame();
    Frames(1);
  }
  hub->StartGame();
  Seconds(1.0);
  // One scaling from the built size gives 3 x 35 / 18, about 5.83; scaling the previous result
  // would grow with every run.
  EXPECT_NEAR(backdrops[0]->transform()->localScale().x, 3.f * 35.f / 18.f, 1e-4f);
}

TEST_F(ParallaxManagerTest, ADisabledManagerNoLongerFollowsTheRun) {
  // Disabled after SetUp has activated it, so it has to let go of the run events it was already
  // following.
  manager->SetEnabled(false);
  hub->StartGame();
  Seconds(1.0);
  EXPECT_FALSE(backdrops[0]->activeSelf());
}

}  // namespace
}  // namespace crag
