/*
 * Checks command-line parsing and frame pacing without starting the game. A parse counts as
 * accepted when its error text is empty, and its options are read only after that or in a known
 * good case. The pacing test feeds invented clock times to one pacer in rising order, since each
 * deadline builds on the one before.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/FramePacer.h"

namespace crag::app {
namespace {

TEST(AppOptions, ScreenshotOptions) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  for (const Case& c : {Case{{"--screenshot", "a.png", "--at", "2.5"}, true},
                        Case{{"--screenshot", "a.png", "--seconds", "3"}, true},
                        Case{{"--headless", "--screenshot", "a.png"}, false},
                        Case{{"--at", "1"}, false},
                        Case{{"--screenshot"}, false},
                        Case{{"--screenshot", "a.png", "--at", "-1"}, false},
                        Case{{"--input", "script.json", "--headless", "--seconds", "3"}, true}}) {
    const ParseResult r = ParseAppOptions(c.args);
    // The failure message prints the first argument, so a case needs at least one.
    EXPECT_EQ(r.error.empty(), c.ok) << c.args.front() << ": " << r.error;
  }
  const ParseResult r = ParseAppOptions({"--screenshot", "a.png", "--at", "2.5"});
  EXPECT_EQ(r.options.screenshotPath, "a.png");
  ASSERT_TRUE(r.options.screenshotAt);
  EXPECT_DOUBLE_EQ(*r.options.screenshotAt, 2.5);
}

TEST(AppOptions, SetStoresTypedSettings) {
  // A setting splits at its first equals sign, so name=a=b stores a=b under name. The text then
  // picks the type: 3 is an int, 0.5 a float, and nothing after the sign an empty string.
  const ParseResult r = ParseAppOptions({"--set", "Play_Count=3", "--set", "level_start_point=0.5", "--set", "name=a=b",
                                         "--set", "empty="});
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_EQ(r.options.settings.size(), 4u);
  EXPECT_EQ(r.options.settings[0], (std::pair<std::string, engine::SettingValue>{"Play_Count", 3}));
  EXPECT_EQ(r.options.settings[1], (std::pair<std::string, engine::SettingValue>{"level_start_point", 0.5f}));
  EXPECT_EQ(r.options.settings[2], (std::pair<std::string, engine::SettingValue>{"name", std::string("a=b")}));
  EXPECT_EQ(r.options.settings[3], (std::pair<std::string, engine::SettingValue>{"empty", std::string()}));
  // An empty value is accepted above, but a missing equals sign or an empty key is an error.
  for (const char* bad : {"Play_Count", "=3"}) {
    EXPECT_FALSE(ParseAppOptions({"--set", bad}).error.empty()) << bad;
  }
  EXPECT_FALSE(ParseAppOptions({"--set"}).error.empty());
}

TEST(FramePacer, KeepsAScheduleAndResetsAfterAHitch) {
  using namespace std::chrono;
  FramePacer pacer;
  const auto t0 = FramePacer::Clock::time_point{} + seconds(100);
  // About 16.67 ms, cut to whole clock ticks because the deadlines are compared exactly.
  const auto slot = duration_cast<FramePacer::Clock::duration>(duration<double>(1.0 / 60.0));
  EXPECT_EQ(pacer.NextDeadline(t0, -1), t0 + slot) << "unset means 60 a second";
  // A quick frame waits for the end of its slot; the schedule does not drift with frame lengths.
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(3), -1), t0 + 2 * slot);
  // Far behind: start afresh instead of racing through the missed slots.
  const auto late = t0 + seconds(1);
  // Keeping the schedule would give t0 plus three slots, long past by now.
  EXPECT_EQ(pacer.NextDeadline(late, -1), late + slot);
  EXPECT_EQ(FramePacer::EffectiveRate(30), 30);
  EXPECT_EQ(FramePacer::EffectiveRate(0), 60);
}

}  // namespace
}  // namespace crag::app
