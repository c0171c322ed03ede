// Two games played one after the other in one process give what two processes give: nothing of the first game
// (its loaded assets and their run-time changes, its built templates) reaches the second.

#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/testkit/TempDir.h"

namespace crag::app {
namespace {

TEST(TwoGamesInOneProcess, TheSecondRunOfTheScenarioMatchesTheFirst) {
  crag::testing::TempDir dir;
  // Each game starts on its own fresh data, as a first start.
  const auto play = [&](const std::string& name) {
    AppOptions options;
    options.headless = true;
    options.dataDir = (dir.path() / name).string();
    options.inputPath = CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json";
    options.reportPath = (dir.path() / (name + ".json")).string();
    EXPECT_EQ(GameApp(options).Run(), 0);
    return engine::ReadJsonFile(options.reportPath).value_or(engine::Json::object());
  };
  const engine::Json first = play("first");
  const engine::Json second = play("second");
  ASSERT_TRUE(first.contains("distance_m")) << first.dump();
  EXPECT_GT(first["distance_m"].get<int>(), 10);
  for (const char* key : {"fail_cause", "distance_m", "best_distance_m", "coins", "trick_coins", "diamonds",
                          "fuel_collected", "level_index", "coin_balance", "frames", "log_errors"}) {
    EXPECT_EQ(second.value(key, engine::Json()), first.value(key, engine::Json())) << key;
  }
}

}  // namespace
}  // namespace crag::app
