#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/scenes/TimerDemoScene.h"
#include "devtools/timetest/TestTimerController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/ui/Text.h"
#include "framework/time/DailyEvent.h"
#include "framework/time/InGameReward.h"
#include "tests/framework/time/TimeFixture.h"
#include "tests/testkit/TempDir.h"

namespace crag {
namespace {

struct Card {
  std::string name;
  float x;
  float y;
};

class TimerDemo : public testing::TimeFixture {
 protected:
  void TearDown() override {
    engine::AssetDatabase::SetAssetRoot(CRAG_ASSET_DIR);
    TimeFixture::TearDown();
  }
  // The demo data as this text (none: no resource at all).
  void Resource(const char* json) {
    std::filesystem::create_directories(assets_.path() / "config");
    if (json) {
      ASSERT_TRUE(engine::WriteFileAtomic(assets_.path() / "config" / "EventRewardData.json", json));
    }
    engine::AssetDatabase::SetAssetRoot(assets_.path());
  }
  TestTimerController* Driver(TimeManager* manager) {
    engine::GameObject* eventCard = world().CreateTemplate("EventCard");
    eventCard->AddComponent<DailyEvent>();
    engine::GameObject* rewardCard = world().CreateTemplate("RewardCard");
    rewardCard->AddComponent<InGameReward>();
    events_ = world().CreateGameObject("Events")->transform();
    rewards_ = world().CreateGameObject("Rewards")->transform();
    engine::GameObject* go = world().CreateGameObject("TestTimerController");
    go->SetActive(false);
    auto* driver = go->AddComponent<TestTimerController>();
    driver->timeManager = manager;
    driver->eventParent = events_;
    driver->rewardParent = rewards_;
    driver->dailyEventPrefab = eventCard;
    driver->inGameRewardPrefab = rewardCard;
    go->SetActive(true);
    return driver;
  }
  static std::vector<Card> Cards(engine::Transform* parent) {
    std::vector<Card> cards;
    for (engine::Transform* child : parent->children()) {
      cards.push_back({child->gameObject()->name(), child->localPosition().x, child->localPosition().y});
    }
    return cards;
  }
  static void ExpectCards(const std::vector<Card>& got, const std::vector<Card>& want, const char* row) {
    ASSERT_EQ(got.size(), want.size()) << row;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, want[i].name) << row;
      EXPECT_EQ(got[i].x, want[i].x) << got[i].name;
      EXPECT_EQ(got[i].y, want[i].y) << got[i].name;
    }
  }

  crag::testing::TempDir assets_;
  engine::Transform* events_ = nullptr;
  engine::Transform* rewards_ = nullptr;
};

TEST_F(TimerDemo, CardsInTwoRowsInArrayOrder) {
  Resource(R"({
    "dailyEvents": [
      {"id": "A", "startDateTime": "2030-01-01 10:00:00", "endDateTime": "2030-01-02 10:00:00"},
      {"id": "B \"quoted\"", "startDateTime": "2020-01-01 10:00:00", "endDateTime": "2020-01-02 10:00:00"},
      {"id": "C", "startDateTime": "2024-01-01T00:00:00Z", "endDateTime": "2099-01-01T00:00:00Z"}],
    "dailyRewards": [{"id": "day1", "countdownTime": 86400}],
    "inGameRewards": [{"id": "fuel", "countdownTime": 300}, {"id": "coins", "countdownTime": 900}]})");
  TimeManager* manager = Manager({{"good", "/good"}});
  TestTimerController* driver = Driver(manager);
  ExpectCards(Cards(events_), {{"DailyEvent_A", 0.f, -200.f}, {"DailyEvent_B \"quoted\"", 200.f, -200.f},
                               {"DailyEvent_C", 400.f, -200.f}}, "events");
  ExpectCards(Cards(rewards_), {{"InGameReward_fuel", 0.f, 200.f}, {"InGameReward_coins", 200.f, 200.f}}, "rewards");
  EXPECT_EQ(driver->dailyEventCount, 3);
  EXPECT_EQ(driver->inGameRewardCount, 2);
  EXPECT_EQ(driver->dailyRewardCount, 0);
  EXPECT_EQ(events_->GetChild(1)->gameObject()->GetComponent<DailyEvent>()->ID(), "B \"quoted\"");
  EXPECT_EQ(rewards_->GetChild(1)->gameObject()->GetComponent<InGameReward>()->CountdownTime(), 900.f);
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "startDateTime: "), 3);

  // Registered with the manager: its timers start for both rewards once it has the time.
  ASSERT_TRUE(WaitForTimers());
  EXPECT_TRUE(manager->HasTimer("InGameReward_fuel"));
  EXPECT_TRUE(manager->HasTimer("InGameReward_coins"));
  EXPECT_FALSE(manager->HasTimer("DailyReward_day1"));
  EXPECT_TRUE(rewards_->GetChild(0)->gameObject()->GetComponent<InGameReward>()->IsRunning());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(TimerDemo, WhatMakesNoCards) {
  struct Case {
    const char* name;
    const char* resource;
    int errors;
  };
  const Case cases[] = {
      {"missing arrays", R"({"dailyRewards": [{"id": "day1", "countdownTime": 60}]})", 0},
      {"empty object", "{}", 0},
      {"no resource", nullptr, 1},
  };
  for (const Case& c : cases) {
    Resource(c.resource);
    if (!c.resource) std::filesystem::remove(assets_.path() / "config" / "EventRewardData.json");
    log().Clear();
    Driver(nullptr);
    EXPECT_EQ(events_->childCount(), 0) << c.name;
    EXPECT_EQ(rewards_->childCount(), 0) << c.name;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.errors) << c.name;
    if (c.errors) {
      EXPECT_TRUE(log().Contains("Could not find resource with name 'EventRewardData'.")) << c.name;
    }
  }
}

TEST_F(TimerDemo, TheDemoSceneShowsTheShippedCards) {
  RegisterContent(world());
  world().Scenes().LoadScene(world().Scenes().BuildIndexOf(kTimerDemoSceneName));
  Frames(3);
  std::vector<DailyEvent*> events;
  std::vector<InGameReward*> rewards;
  world().FindObjectsOfType(events);
  world().FindObjectsOfType(rewards);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(rewards.size(), 2u);
  ASSERT_NE(world().Find("InGameReward_coinChest"), nullptr);
  ASSERT_NE(world().Find("DailyEvent_Desert Rally"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
