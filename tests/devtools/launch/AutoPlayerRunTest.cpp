// A whole headless game driven by the auto-player: a record made from the full-gas scenario's pedals, replayed
// from the game start, takes the run exactly as far as the scenario's own key presses do.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "engine/app/RunReport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "menus/garage/GarageScreenController.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/TempDir.h"

namespace crag::devtools {
namespace {

constexpr double rate = 60.0;  // entries per second: one per frame of the headless clock

// The scenario's gas pedal as a record: entry k fires in the k + 1st frame after the run's start, which the garage
// makes 0.3 s of real time after the play button's click.
AutoPlayerRecordSO RecordFromScenario(const engine::Json& scenario) {
  double click = 0.0;
  double down = 0.0;
  double up = 0.0;
  for (const engine::Json& event : scenario["events"]) {
    if (event["type"] == "ui-click" && event["target"] == "PlayButton") {
      click = event["t"].get<double>() + GarageScreenController::LeaveDelaySeconds;
    }
    if (event["type"] == "key" && event["key"] == "right") (event["down"].get<bool>() ? down : up) = event["t"];
  }
  AutoPlayerRecordSO record;
  for (int k = 0; click + (k + 1) / rate < up + 1.0; ++k) {
    const double at = click + (k + 1) / rate;
    record.gasInput.push_back(at + 1e-9 >= down && at + 1e-9 < up);
    record.brakeInput.push_back(false);
  }
  return record;
}

engine::Json Play(const crag::testing::TempDir& dir, const std::string& name, const std::string& script,
                  const std::string& record) {
  // What a new process starts without.
  engine::AssetDatabase::Clear();
  engine::RunReport::Data() = engine::Json::object();
  AnalyticsSdkInit::loadedAndReady = false;
  app::AppOptions options;
  options.headless = true;
  options.dataDir = (dir.path() / (name + "-data")).string();
  options.inputPath = script;
  options.reportPath = (dir.path() / (name + ".json")).string();
  options.autoplayerPath = record;
  options.autoplayerFps = rate;
  EXPECT_EQ(app::GameApp(options).Run(), 0) << name;
  return engine::ReadJsonFile(options.reportPath).value_or(engine::Json::object());
}

TEST(AutoPlayerRun, ARecordOfTheFullGasScenariosPedalsDrivesTheRunAsFarAsTheScenario) {
  crag::testing::TempDir dir;
  const std::string scenarioPath = CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json";
  const std::optional<engine::Json> scenario = engine::ReadJsonFile(scenarioPath);
  ASSERT_TRUE(scenario.has_value());
  const AutoPlayerRecordSO record = RecordFromScenario(*scenario);
  ASSERT_TRUE(record.SaveFile(dir.path() / "full-gas-record.json"));
  // The same script without its key presses: the play button, and the scenario's length.
  engine::Json clickOnly = *scenario;
  clickOnly["events"] = engine::Json::array();
  for (const engine::Json& event : (*scenario)["events"]) {
    if (event["type"] != "key") clickOnly["events"].push_back(event);
  }
  clickOnly["events"].push_back({{"t", (*scenario)["events"].back()["t"]}, {"type", "key"}, {"key", "space"},
                                 {"down", false}});
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "click.json", clickOnly.dump()));

  // The first run of a fresh install is the tutorial, whose lessons take over the pedals and slow the game
  // clock; both games are compared on the first ordinary run after it.
  Play(dir, "keys", scenarioPath, "");
  Play(dir, "record", scenarioPath, "");
  const engine::Json byKeys = Play(dir, "keys", scenarioPath, "");
  const engine::Json byRecord = Play(dir, "record", (dir.path() / "click.json").string(),
                                     (dir.path() / "full-gas-record.json").string());
  ASSERT_TRUE(byKeys.contains("distance_m")) << byKeys.dump();
  ASSERT_TRUE(byRecord.contains("distance_m")) << byRecord.dump();
  EXPECT_GT(byKeys["distance_m"].get<int>(), 10);
  EXPECT_EQ(byRecord["distance_m"], byKeys["distance_m"]);
  EXPECT_EQ(byRecord["coins"], byKeys["coins"]);
  EXPECT_EQ(byRecord["fail_cause"], byKeys["fail_cause"]);
  EXPECT_EQ(byRecord["log_errors"], 0);
}

TEST(AutoPlayerRun, AMissingRecordStopsTheGameBeforeItStarts) {
  crag::testing::TempDir dir;
  app::AppOptions options;
  options.headless = true;
  options.dataDir = (dir.path() / "data").string();
  options.autoplayerPath = (dir.path() / "none.json").string();
  EXPECT_EQ(app::GameApp(options).Run(), 2);
}

}  // namespace
}  // namespace crag::devtools
