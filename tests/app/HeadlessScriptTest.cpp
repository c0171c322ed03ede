// A headless run given a script and no length lasts as long as its script.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/testkit/TempDir.h"

namespace crag::app {
namespace {

TEST(HeadlessScript, ARunWithoutALengthEndsOneFrameAfterTheLastEvent) {
  crag::testing::TempDir dir;
  const auto script = dir.path() / "script.json";
  ASSERT_TRUE(engine::WriteFileAtomic(script, R"({"events": [{"t": 2.0, "type": "key", "key": "space", "down": true}]})"));
  // No length in seconds is set, so it has to come from the script's event at 2.0 s.
  AppOptions options;
  options.headless = true;
  options.dataDir = (dir.path() / "data").string();
  options.inputPath = script.string();
  options.reportPath = (dir.path() / "report.json").string();
  ASSERT_EQ(GameApp(options).Run(), 0);
  const auto report = engine::ReadJsonFile(dir.path() / "report.json");
  ASSERT_TRUE(report.has_value());
  // The event must have been reached, and the upper bound leaves room for little more than its
  // frame: at 60 frames a second, one frame after 2.0 s is about 2.017 s.
  const double seconds = (*report)["sim_seconds"];
  EXPECT_GE(seconds, 2.0);
  EXPECT_LT(seconds, 2.05);
}

}  // namespace
}  // namespace crag::app
