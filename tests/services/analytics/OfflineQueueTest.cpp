/*
 * Checks the file that holds analytics events while the device is offline: how it is created,
 * appended to, capped, and replaced when it cannot be read. Events mostly enter through the
 * logger, and are read back as raw text where exact bytes matter or as parsed events where content
 * does. The fixture goes offline in its constructor, and a test that restarts the app goes offline
 * again before it logs more.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

class OfflineQueueTest : public testing::AnalyticsFixture {
 protected:
  OfflineQueueTest() { SetOnline(false, false); }

  // Counts the damaged queues set aside next to the live one; each comparison adds 0 or 1. The
  // folder must exist, or the directory iterator throws.
  [[nodiscard]] static int CorruptCopies() {
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QueuePath().parent_path())) {
      copies += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    return copies;
  }
};

TEST_F(OfflineQueueTest, TheFirstEventMakesTheFolderAndAOneElementList) {
  EXPECT_FALSE(std::filesystem::exists(QueuePath().parent_path()));
  logger->ApplicationLostFocus("Garage");
  EXPECT_EQ(QueuePath().parent_path().filename(), "eventSaveLocation");
  EXPECT_EQ(QueuePath().filename(), "SavedEvents.json");
  const std::string text = QueueText();
  ASSERT_FALSE(text.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // fixes the key order and the absence of spaces.
  EXPECT_EQ(text.rfind("[{\"EventName\":\"applicationLostFocus\",\"EventData\":{\"session_id\":0,", 0), 0u) << text;
  EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(OfflineQueueTest, AnAppendLeavesEarlierEventsByteForByteAndSurvivesARestart) {
  logger->StageFail("GARAGE FAIL", 1, 2, {"10"}, 3, 4, 5, 6, 12.f, "OutOfFuel", 8, 0.1f, 9.5f, 10, 11, 12, 13, 14);
  logger->RewardedSeen(1.0 / 3.0, 3, 30);
  const std::string before = QueueText();
  ASSERT_EQ(before.back(), ']');

  Restart();  // a new run of the app: the queue is still there, and grows at its end
  SetOnline(false, false);
  logger->BuyBooster("Jump", "Ad", 0.f);
  const std::string after = QueueText();
  // Dropping the last character removes the closing bracket: with two events "[A,B]" becomes
  // "[A,B", and the longer "[A,B,C]" must begin with exactly that.
  EXPECT_EQ(after.substr(0, before.size() - 1), before.substr(0, before.size() - 1));
  ASSERT_EQ(Queued().size(), 3u);
  EXPECT_EQ(Queued()[2].EventName, "buyBooster");
  // A whole float keeps its decimal point, so 12 is written as 12.0.
  EXPECT_NE(before.find("\"meter_in_game\":12.0,"), std::string::npos);
  EXPECT_NE(before.find("\"ad_value\":0.3333333333333333,"), std::string::npos) << before;
}

TEST_F(OfflineQueueTest, ADamagedQueueIsMovedAsideWithOneErrorAndANewQueueBegins) {
  struct Case {
    const char* name;
    std::string text;
  };
  // The texts break at different depths: cut-off JSON, no text, a wrong root, a missing member,
  // and a list where a single value belongs.
  const Case cases[] = {
      {"truncated", "[{\"EventName\":\"iconClick\",\"EventData\":{\"session_id\":0,"},
      {"empty", ""},
      {"not a list", "{\"EventName\":\"iconClick\"}"},
      {"an element without data", "[{\"EventName\":\"iconClick\"}]"},
      {"a value of another kind", "[{\"EventName\":\"iconClick\",\"EventData\":{\"session_id\":[1]}}]"},
  };
  int expectedCopies = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(QueuePath().parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(QueuePath(), c.text));
    log().Clear();
    logger->IconClicked();
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
    // Copies pile up over the loop, so the third case expects three. Each damaged file needs a
    // name of its own, or an earlier copy would be overwritten.
    EXPECT_EQ(CorruptCopies(), ++expectedCopies);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].EventName, "iconClick");
    std::filesystem::remove(QueuePath());
  }
}

TEST_F(OfflineQueueTest, TheQueueKeepsItsNewestEventsUpToItsCap) {
  std::vector<CustomEventData> full;
  // Numbered from 0, so the front of the queue tells how many events were dropped.
  for (std::size_t i = 0; i < AnalyticsLogger::MaxQueuedEvents; ++i) {
    CustomEventData event{"screenOpenedFirstTime", {}};
    event.Add("n", static_cast<std::int64_t>(i));
    full.push_back(std::move(event));
  }
  ASSERT_TRUE(EventSaveSystem::Save(AnalyticsLogger::SavedEventsKey, full));
  logger->IconClicked();
  logger->IconClicked();
  const std::vector<CustomEventData> queued = Queued();
  ASSERT_EQ(queued.size(), AnalyticsLogger::MaxQueuedEvents);
  // Two events over the cap push out numbers 0 and 1, which leaves 2 as the oldest.
  EXPECT_EQ(std::get<std::int64_t>(*queued.front().Find("n")), 2);
  EXPECT_EQ(queued.back().EventName, "iconClick");
  // Two events were dropped but one warning is expected, so the line is not repeated for each
  // drop.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "queue is full"), 1);
}

TEST_F(OfflineQueueTest, NumbersThatAreNotFiniteAndBrokenTextStillMakeAReadableQueue) {
  // JSON has no form for NaN or infinity, so the value comes back as empty, not as a number. The
  // byte 0xff below never occurs in valid UTF-8, yet that event must still load as text.
  logger->StagePause(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
  logger->ScreenOpened(std::string("Stage\xff" "Screen"));
  const std::vector<CustomEventData> queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*queued[0].Find("meter_in_game")));
  EXPECT_TRUE(std::holds_alternative<std::string>(*queued[1].Find("screen_opened")));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(OfflineQueueTest, KeysThatAreNotPlainFileNamesAreRefused) {
  for (const char* key : {"../SavedEvents", "a/b", "..", ""}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(EventSaveSystem::PathOf(key).empty());
    EXPECT_FALSE(EventSaveSystem::Save(key, {}));
    EXPECT_EQ(EventSaveSystem::Load(key).status, EventSaveSystem::LoadStatus::Unreadable);
  }
}

}  // namespace
}  // namespace crag
