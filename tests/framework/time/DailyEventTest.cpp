// The dated event card on the time manager's clock, and the demo data it is made from.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Text.h"
#include "framework/time/DailyEvent.h"
#include "framework/time/JsonDataLoader.h"
#include "tests/framework/time/TimeFixture.h"

namespace crag {
namespace {

using namespace std::chrono;

// Puts a DailyEvent card together from plain objects and compares its labels with the time on the
// fixture's clock, then checks the demo data that supplies such cards. A test calls Card first,
// which also points the fixture at the new labels, then SetTime, and then runs a frame so that the
// card writes its state and counter. Advancing the clock by hand takes the card from before the
// start to after the end without waiting.
class DailyEventTest : public testing::TimeFixture {
 protected:
  // The labels are set before the first frame runs. A second call would redirect the fixture's
  // label pointers to the newer card.
  DailyEvent* Card() {
    engine::GameObject* go = world().CreateGameObject("Event");
    auto* card = go->AddComponent<DailyEvent>();
    info_ = world().CreateGameObject("Info", go->transform())->AddComponent<engine::Text>();
    title_ = world().CreateGameObject("Title", go->transform())->AddComponent<engine::Text>();
    counter_ = world().CreateGameObject("Counter", go->transform())->AddComponent<engine::Text>();
    card->eventInfo = info_;
    card->eventTitle = title_;
    card->counterText = counter_;
    return card;
  }
  // Null until Card has run.
  engine::Text* info_ = nullptr;
  engine::Text* title_ = nullptr;
  engine::Text* counter_ = nullptr;
};

// Hours don't roll over into days and may take three digits. Milliseconds are cut, not rounded:
// 59.999 s stays at 59.
TEST_F(DailyEventTest, SpansShowWholeHoursMinutesAndSeconds) {
  struct Case {
    milliseconds span;
    const char* shown;
  };
  const Case cases[] = {
      {hours(53), "53:00:00"},  // two days and five hours
      {seconds(59) + milliseconds(999), "00:00:59"},
      {hours(1) + minutes(1) + seconds(1), "01:01:01"},
      {milliseconds(0), "00:00:00"},
      {hours(100) + minutes(59), "100:59:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(DailyEvent::FormatSpan(c.span), c.shown);
}

TEST_F(DailyEventTest, TheCardCountsToTheStartThenToTheEndThenEnds) {
  Manager({{"worldtime", "/good"}});  // 2024-05-01 08:20:30.123 UTC
  ASSERT_TRUE(WaitForTimers());
  DailyEvent* card = Card();
  // The start is 09:00 UTC once its +02:00 is taken off; the end names no zone and is read as UTC.
  card->SetTime("7", "2024-05-01T11:00:00+02:00", "2024-05-03 09:20:30");
  EXPECT_EQ(title_->text(), "Daily Event 7");
  // The text stops after the tens of seconds, so it matches while the clock reads 08:20:30 to
  // 08:20:39.
  EXPECT_TRUE(log().Contains("startDateTime: 2024-05-01T11:00:00+02:00 endDateTime: 2024-05-03 09:20:30 now: 2024-05-01 08:20:3"));

  Frames(1);
  EXPECT_EQ(info_->text(), "Starting Soon:");
  // From 08:20:30.123 plus one frame to 09:00 is a little under 39:29.9, shown without its
  // fraction.
  EXPECT_EQ(counter_->text(), "00:39:29");
  clock().Advance(3600.0);
  Frames(1);
  EXPECT_EQ(info_->text(), "Event Ends:");
  // One hour later it is just past 09:20:30, so the 48 hours to the end are short by a fraction of
  // a second.
  EXPECT_EQ(counter_->text(), "47:59:59");
  // 49 hours go past the end, where the counter is emptied instead of showing zero or a negative
  // span.
  clock().Advance(49 * 3600.0);
  Frames(1);
  EXPECT_EQ(info_->text(), "Event Ended");
  EXPECT_EQ(counter_->text(), "");
}

TEST_F(DailyEventTest, AnUnreadableDateCountsAsPastWithOneWarning) {
  DailyEvent* card = Card();
  card->SetTime("x", "next tuesday", "someday");
  Frames(3);
  EXPECT_EQ(info_->text(), "Event Ended");
  // Two bad dates over three frames give one warning, neither one per date nor one per frame.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "unreadable date"), 1);
}

TEST_F(DailyEventTest, TheDemoDataLoadsAsWrittenEscapesIncluded) {
  const std::optional<EventRewardData> data = JsonDataLoader::LoadEventRewardData(JsonDataLoader::DemoResource);
  ASSERT_TRUE(data.has_value());
  // Guards the [0] below and keeps the loops from passing on empty lists.
  ASSERT_FALSE(data->dailyEvents.empty());
  ASSERT_FALSE(data->inGameRewards.empty());
  EXPECT_EQ(data->dailyEvents[0].id, "Weekend \"Summit Sprint\" Cup");
  for (const EventData& e : data->dailyEvents) {
    // A demo date that didn't parse would count as past, and its card would show an ended event
    // from the start.
    EXPECT_TRUE(DateTimeText::Parse(e.startDateTime).has_value()) << e.startDateTime;
    EXPECT_TRUE(DateTimeText::Parse(e.endDateTime).has_value()) << e.endDateTime;
  }
  for (const RewardData& r : data->inGameRewards) EXPECT_GT(r.countdownTime, 0.f);
}

TEST_F(DailyEventTest, AMissingDemoResourceIsReportedAndYieldsNothing) {
  EXPECT_FALSE(JsonDataLoader::LoadEventRewardData("NoSuchData").has_value());
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Could not find resource with name 'NoSuchData'."), 1);
  // A name that climbs out of the folder yields no data either.
  EXPECT_FALSE(JsonDataLoader::LoadEventRewardData("../remote").has_value());
}

}  // namespace
}  // namespace crag
