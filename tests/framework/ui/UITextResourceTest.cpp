// The resource counter: grouping per separator, counting to a new amount on real time, and what enabling shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/ui/UITextResource.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class UITextResourceTest : public testing::EngineTest {
 protected:
  // Tests that restart the world call this again by hand, because the manager lives in the world
  // that was replaced.
  void SetUp() override { manager_ = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>(); }

  // Builds root, pulse object and text as a chain and keeps the root inactive until the counter is
  // wired, because enabling is what shows the amount. Store the starting amount before calling
  // this. pulse_ and text_ then refer to the newest counter, while earlier ones stay in the world.
  UITextResource* Counter(ResourceType type, NumberSeparatorType separator, bool counting, std::string initial = "0") {
    engine::GameObject* root = world().CreateGameObject("Counter");
    root->SetActive(false);
    pulse_ = world().CreateGameObject("Pulse", root->transform());
    text_ = world().CreateGameObject("Amount", pulse_->transform())->AddComponent<engine::Text>();
    text_->SetText(std::move(initial));
    auto* counter = root->AddComponent<UITextResource>();
    counter->resourceType = type;
    counter->separatorType = separator;
    counter->countWithAnimation = counting;
    counter->_resourceText = text_;
    root->SetActive(true);
    return counter;
  }
  // Reads the number on screen by dropping the three separators, so "1 600" gives 1600. A minus
  // sign is kept. Text that is not a number fails the test but does not stop it.
  [[nodiscard]] int Shown() const {
    std::string digits;
    for (char c : text_->text()) {
      if (c != ' ' && c != ',' && c != '.') digits.push_back(c);
    }
    int value = 0;
    EXPECT_TRUE(engine::TryParseInt(digits, value)) << text_->text();
    return value;
  }
  // Reads the scale of the text's parent, which is what the counter enlarges during a count.
  [[nodiscard]] float PulseScale() const { return pulse_->transform()->localScale().x; }

  NorvaneResourceManager* manager_ = nullptr;
  engine::GameObject* pulse_ = nullptr;
  engine::Text* text_ = nullptr;
};

TEST_F(UITextResourceTest, AmountsAreGroupedWithTheChosenSeparator) {
  struct Case {
    int amount;
    NumberSeparatorType separator;
    const char* shown;
  };
  const Case cases[] = {
      {2500, NumberSeparatorType::Dot, "2.500"},        {2500, NumberSeparatorType::Comma, "2,500"},
      {1234, NumberSeparatorType::Space, "1 234"},      {1234567, NumberSeparatorType::Space, "1 234 567"},
      {0, NumberSeparatorType::Comma, "0"},             {999, NumberSeparatorType::Dot, "999"},
      {-1234, NumberSeparatorType::Comma, "-1,234"},
  };
  for (const Case& c : cases) {
    // The amount goes straight into the store, and each case makes a new counter that picks it up
    // on being enabled.
    SaveLoadController::SetInt("ResourceDiamond", c.amount);
    Counter(ResourceType::Diamond, c.separator, false);
    EXPECT_EQ(text_->text(), c.shown);
  }
}

TEST_F(UITextResourceTest, EnablingShowsTheCurrentAmountAtOnceAndAChangeWithoutCountingJumps) {
  SaveLoadController::SetInt("ResourceCoin", 100);
  // Counting is on and the initial text is no number, yet enabling must show 100 directly, with no
  // count and no pulse.
  Counter(ResourceType::Coin, NumberSeparatorType::Space, true, "Coins");
  EXPECT_EQ(text_->text(), "100");
  EXPECT_FLOAT_EQ(PulseScale(), 1.f);

  Counter(ResourceType::Coin, NumberSeparatorType::Space, false);
  // The second argument is a change, not a new total: 100 + 1500 is shown as "1 600".
  manager_->SaveResource(ResourceType::Coin, 1500);
  EXPECT_EQ(text_->text(), "1 600");
}

// Covers counting up, counting up at time scale 0 and counting down from 2000 to 500. The paused
// case must behave like the first, which it can do only if the count runs on real time.
TEST_F(UITextResourceTest, AChangeCountsToTheNewAmountWithAPulseAlsoWhilePaused) {
  struct Case {
    int from;
    int delta;
    float timeScale;
  };
  for (const Case c : {Case{100, 150, 1.f}, Case{100, 150, 0.f}, Case{2000, -1500, 1.f}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " + " << c.delta << " at time scale " << c.timeScale);
    RestartWorld();
    // The restart dropped the world that held the resource manager, so a new one is made before
    // the counter needs it.
    SetUp();
    SaveLoadController::SetInt("ResourceCoin", c.from);
    Counter(ResourceType::Coin, NumberSeparatorType::Comma, true);
    engine::Time::SetTimeScale(c.timeScale);

    manager_->SaveResource(ResourceType::Coin, c.delta);
    // Read before any frame has run, so it catches the first value of the count, which must still
    // be the old amount.
    std::vector<int> shown{Shown()};
    EXPECT_EQ(shown.back(), c.from) << "the count starts from what was on screen";
    EXPECT_FLOAT_EQ(PulseScale(), UITextResource::PulseScale);
    // Thirty frames of 1/60 s are half a second, enough for a count of about 0.3 s to finish.
    for (int frame = 0; frame < 30; ++frame) {
      Frames(1);
      shown.push_back(Shown());
    }
    const int to = c.from + c.delta;
    EXPECT_EQ(shown.back(), to);
    EXPECT_FLOAT_EQ(PulseScale(), 1.f);
    // Counts the frames that show neither end value, so a jump straight to the new amount would
    // leave it at zero. The loop also checks that the number never moves backwards.
    int between = 0;
    for (std::size_t i = 1; i < shown.size(); ++i) {
      if (c.delta > 0) {
        EXPECT_GE(shown[i], shown[i - 1]);
      } else {
        EXPECT_LE(shown[i], shown[i - 1]);
      }
      if (shown[i] != c.from && shown[i] != to) ++between;
    }
    // 0.3 s is about 18 frames at 60 per second, so asking for 10 leaves some slack.
    EXPECT_GE(between, 10) << "about 0.3 s of intermediate values";
  }
}

TEST_F(UITextResourceTest, ALaterChangeTakesOverAndTheLastAmountStays) {
  SaveLoadController::SetInt("ResourceCoin", 0);
  Counter(ResourceType::Coin, NumberSeparatorType::Space, true);
  manager_->SaveResource(ResourceType::Coin, 1000);
  Frames(5);
  const int midway = Shown();
  // Comes five frames into the first count. The second count must go on from the number on screen,
  // not from 0 or 1000, and end at 1000 + 1000 = 2000.
  manager_->SaveResource(ResourceType::Coin, 1000);
  EXPECT_EQ(Shown(), midway);
  Frames(2);
  EXPECT_GT(Shown(), midway);
  Seconds(0.5);
  EXPECT_EQ(Shown(), 2000);
}

TEST_F(UITextResourceTest, ReEnablingDuringACountShowsTheFinalAmountAtScaleOne) {
  SaveLoadController::SetInt("ResourceCoin", 10);
  UITextResource* counter = Counter(ResourceType::Coin, NumberSeparatorType::Space, true);
  manager_->SaveResource(ResourceType::Coin, 990);
  Frames(3);
  // Makes sure the count is still running, as the test would prove nothing if it had already
  // ended.
  ASSERT_GT(PulseScale(), 1.f);
  counter->gameObject()->SetActive(false);
  counter->gameObject()->SetActive(true);
  EXPECT_EQ(text_->text(), "1 000");
  EXPECT_FLOAT_EQ(PulseScale(), 1.f);
  // Waits longer than a full count takes, so a count left over from before the disabling would
  // show up as a changed text.
  Seconds(0.5);
  EXPECT_EQ(text_->text(), "1 000");
}

TEST_F(UITextResourceTest, AnUnreadableTextIsReplacedInsteadOfCountedFrom) {
  SaveLoadController::SetInt("ResourceCoin", 5);
  Counter(ResourceType::Coin, NumberSeparatorType::Space, true);
  // Without its spaces this is "---", which is not a number, so there is no value to count from
  // and 5 + 5 = 10 appears at once.
  text_->SetText("- - -");
  manager_->SaveResource(ResourceType::Coin, 5);
  EXPECT_EQ(text_->text(), "10");
  Frames(3);
  EXPECT_EQ(text_->text(), "10");
}

TEST_F(UITextResourceTest, OnlyItsOwnCurrencyMovesIt) {
  SaveLoadController::SetInt("ResourceCoin", 7);
  Counter(ResourceType::Coin, NumberSeparatorType::Space, false);
  // Changes another currency while the counter shows coins, so a counter that ignored the type
  // would leave 7.
  manager_->SaveResource(ResourceType::Diamond, 50);
  EXPECT_EQ(text_->text(), "7");
}

}  // namespace
}  // namespace crag
