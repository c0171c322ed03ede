/*
 * Checks how the selected stage is loaded, announced and stored, and how a blank theme name gets
 * filled in. The fixture subscribes before any frame runs, so announced also holds the
 * announcement made at initialisation. Tests that care only about later ones clear it first.
 */
#include "game/flow/ThemeController.h"

#include <vector>

#include <gtest/gtest.h>

#include "framework/saveload/CustomSaveParameters.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag {
namespace {

class ThemeControllerTest : public testing::FlowFixture {
 protected:
  void SetUp() override {
    MakeHub();
    themes = MakeComponent<ThemeController>("ThemeController");
    listener = themes->OnStageSelected.Subscribe([this](int stage) { announced.push_back(stage); });
  }

  ThemeController* themes = nullptr;
  std::vector<int> announced;
  engine::Subscription listener;
};

TEST_F(ThemeControllerTest, AFreshInstallStartsOnTheFirstStageAnnouncedOnceWhenTheGameIsInitialised) {
  Frames(2);  // the hub starts: initialised
  EXPECT_EQ(announced, (std::vector<int>{0}));
  EXPECT_TRUE(themes->IsInitialized());
  themes->Initialize();  // only once
  EXPECT_EQ(announced.size(), 1u);
  EXPECT_EQ(Stored(CustomSaveParameters::StageIndex), 0);
}

TEST_F(ThemeControllerTest, TheStoredStageIsReannouncedAndRewrittenAfterEveryRun) {
  SaveLoadController::SetInt(CustomSaveParameters::StageIndex, 2);
  Frames(1);
  EXPECT_EQ(themes->SelectedStageIndex(), 2);
  // The controller keeps its own index and writes it back, so the 9 is overwritten with 2. Of the
  // three announcements one comes from initialisation and two from the run calls.
  SaveLoadController::SetInt(CustomSaveParameters::StageIndex, 9);  // someone else wrote the key meanwhile
  hub->StartGame();
  hub->RestartGame();
  hub->EndGame();
  EXPECT_EQ(announced, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(Stored(CustomSaveParameters::StageIndex), 2);
}

TEST_F(ThemeControllerTest, ChoosingAStageStoresAndAnnouncesIt) {
  Frames(1);
  themes->ChooseStage(3, 0, 0);
  EXPECT_EQ(themes->SelectedStageIndex(), 3);
  EXPECT_EQ(Stored(CustomSaveParameters::StageIndex), 3);
  EXPECT_EQ(announced.back(), 3);
}

TEST_F(ThemeControllerTest, ReadingAnEmptyThemeAsksForTheStageOnceAndReturnsWhatItsListenersSet) {
  Frames(1);
  announced.clear();
  // Nobody sets a theme in reply, so the read returns an empty name after a single request instead
  // of asking again and again.
  EXPECT_EQ(themes->SelectedTheme(), "");
  EXPECT_EQ(announced, (std::vector<int>{0}));

  engine::Subscription builder = themes->OnStageSelected.Subscribe([this](int) { themes->SetSelectedTheme("Desert"); });
  // A name of spaces counts as empty. The next read announces the stage, the listener sets the
  // theme during that call, and the same read already returns it.
  themes->SetSelectedTheme("  ");
  EXPECT_EQ(themes->SelectedTheme(), "Desert");
  EXPECT_EQ(themes->SelectedTheme(), "Desert");
  EXPECT_EQ(announced.size(), 2u);  // once more for the blank name, not for the filled one
}

TEST_F(ThemeControllerTest, ADisabledControllerNoLongerFollowsTheRun) {
  Frames(1);
  themes->SetEnabled(false);
  announced.clear();
  hub->StartGame();
  hub->EndGame();
  EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace crag
