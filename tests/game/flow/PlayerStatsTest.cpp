/*
 * Checks how run statistics are stored, published and shown. BuildKeys forms the per-stage key
 * from theme, statistic and selected vehicle, and SaveThemeStat and GetThemeStat then work on that
 * key, while SaveStat takes the statistic's id with the call. Saves raise an int or a float event
 * carrying the new stored value, and the text and fill widgets react to those events. The fixture
 * stores vehicle 3 before the screen flow is made and names the theme before a test builds keys,
 * so both end up in the key.
 */
#include "game/flow/PlayerStats.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/ui/UIFillResource.h"
#include "framework/ui/UITextStats.h"
#include "game/flow/ThemeController.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

constexpr int HighScore = static_cast<int>(StatType::ThemeHighScore);
constexpr int RunsStat = 4;  // a plain (not per-stage) statistic

class PlayerStatsTest : public testing::ScreenFlowFixture {
 protected:
  void SetUp() override {
    SaveLoadController::SetInt(CustomSaveParameters::VehicleIndex, 3);
    MakeScreenFlow();
    themes = MakeComponent<ThemeController>("ThemeController");
    stats = MakeComponent<PlayerStats>("PlayerStats");
    Frames(1);
    themes->SetSelectedTheme("Desert");
  }

  // Parts are added while the object is inactive, so the value type and text target are set by the
  // time activation makes the widget show its statistic. The statistic itself is left at its
  // default, which behaves as HighScore in these tests.
  UITextStats* MakeText(StatValueType type) {
    engine::GameObject* go = world().CreateGameObject("StatText");
    go->SetActive(false);
    auto* widget = go->AddComponent<UITextStats>();
    widget->statValueType = type;
    widget->_statText = go->AddComponent<engine::Text>();
    go->SetActive(true);
    return widget;
  }
  static const std::string& TextOf(const UITextStats* widget) { return widget->_statText->text(); }

  ThemeController* themes = nullptr;
  PlayerStats* stats = nullptr;
};

TEST_F(PlayerStatsTest, EachVehicleKeepsItsOwnBestPerStage) {
  stats->BuildKeys(HighScore);
  EXPECT_EQ(stats->StatKey(), "PlayerStats0");
  EXPECT_EQ(stats->ThemeStatKey(), "PlayerStatsDesert0Vehicle3");
  stats->SaveThemeStat(250.f);
  EXPECT_EQ(SaveLoadController::GetFloat("PlayerStatsDesert0Vehicle3", 0.f), 250.f);

  // Choosing vehicle 1 changes the key only once BuildKeys runs again; the 250 stays under vehicle
  // 3, so both reads fall back to their default of 0.
  flow->OnPlayerSelected.Invoke(1);
  stats->BuildKeys(HighScore);
  EXPECT_EQ(stats->GetThemeStat(0.f), 0.f);
  EXPECT_EQ(stats->GetStat(HighScore, 0.f), 0.f);
}

TEST_F(PlayerStatsTest, SavedStatisticsAreAddedToTheStoredTotalAndPublished) {
  std::vector<std::string> heard;
  // Declared after heard, so it is destroyed before the vector its callbacks write to.
  engine::SubscriptionSet listeners;
  listeners += stats->OnPlayerStatsChanged_Int.Subscribe(
      [&](int id, int v) { heard.push_back(std::to_string(id) + "=" + std::to_string(v)); });
  listeners += stats->OnPlayerStatsChanged_Float.Subscribe(
      [&](int id, float v) { heard.push_back(std::to_string(id) + "=" + UITextStats::FormatFloatStat(v)); });
  stats->SaveStat(RunsStat, 2);
  stats->SaveStat(RunsStat, 3);
  EXPECT_EQ(stats->GetStat(RunsStat, 0), 5);
  stats->BuildKeys(HighScore);
  // Int and float totals of one statistic are separate: the int total is already 5, yet the float
  // total starts afresh at 1.5 and then reaches 2.5.
  stats->SaveStat(RunsStat, 1.5f);
  stats->SaveStat(RunsStat, 1.f);
  // The float total is kept where it is read, whichever statistic's keys were built last.
  EXPECT_EQ(stats->GetStat(RunsStat, 0.f), 2.5f);
  stats->SaveThemeStat(120.f);
  EXPECT_EQ(stats->GetStat(HighScore, 0.f), 120.f);
  EXPECT_EQ(heard, (std::vector<std::string>{"4=2", "4=5", "4=1.5", "4=2.5", "0=120"}));
}

TEST_F(PlayerStatsTest, TheRunDistanceAlsoRaisesTheLargestDistanceSeen) {
  stats->SetDistanceTravelled(120);
  // The second, shorter distance replaces the current one but leaves the total at 120: it is a
  // maximum, not the sum of 200.
  stats->SetDistanceTravelled(80);
  EXPECT_EQ(stats->DistanceTravelled(), 80);
  EXPECT_EQ(stats->TotalDistanceTravelled(), 120);
}

TEST_F(PlayerStatsTest, ALaterStatisticsComponentRemovesItself) {
  engine::GameObject* second = MakeComponent<PlayerStats>("Second")->gameObject();
  Frames(1);
  EXPECT_EQ(second->GetComponent<PlayerStats>(), nullptr);
  EXPECT_EQ(PlayerStats::Instance(), stats);
}

// The stat-bound widgets follow their own statistic only.
TEST_F(PlayerStatsTest, StatTextsShowTheStoredValueAndFollowChangesOfTheirStatistic) {
  UITextStats* intText = MakeText(StatValueType::Int);
  EXPECT_EQ(TextOf(intText), "0");  // nothing stored yet

  stats->BuildKeys(HighScore);
  stats->SaveThemeStat(87.5f);
  UITextStats* floatText = MakeText(StatValueType::Float);
  EXPECT_EQ(TextOf(floatText), "87.5");

  stats->SaveStat(RunsStat, 1.f);  // another statistic
  stats->SaveStat(RunsStat, 9);
  EXPECT_EQ(TextOf(floatText), "87.5");
  EXPECT_EQ(TextOf(intText), "0");
  // A per-stage save replaces the value, so 87.5 becomes 90 and not 177.5. The int save that
  // follows reaches only the int text, although both texts show the same statistic.
  stats->SaveThemeStat(90.f);
  stats->SaveStat(HighScore, 7);
  EXPECT_EQ(TextOf(floatText), "90");
  EXPECT_EQ(TextOf(intText), "7");

  // An inactive widget misses the event, so its text keeps the last value it showed.
  floatText->gameObject()->SetActive(false);
  stats->SaveThemeStat(95.f);
  EXPECT_EQ(TextOf(floatText), "90");
}

TEST_F(PlayerStatsTest, AFillFollowsOnlyLaterChangesOfItsStatistic) {
  stats->BuildKeys(HighScore);
  stats->SaveThemeStat(0.3f);
  engine::GameObject* go = world().CreateGameObject("Fill");
  go->SetActive(false);
  auto* fill = go->AddComponent<UIFillResource>();
  fill->resourceType = ResourceType::Coin;  // stat 0
  auto* image = go->AddComponent<engine::Image>();
  // The stored 0.3 must not show up on activation, so the image starts from a different fill.
  image->SetFillAmount(0.75f);
  fill->fillImage = image;
  go->SetActive(true);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);  // the authored fill until the next change

  stats->SaveStat(RunsStat, 0.1f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
  stats->SaveThemeStat(0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace crag
