// A short headless run walks the start-up steps into the game scene; what the analytics were given is left in the
// data folder: the SDK's event record online, the offline queue with --offline. A fresh install waits at the
// privacy gate until it is accepted.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/app/Reachability.h"
#include "engine/app/RunReport.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tests/testkit/TempDir.h"

namespace crag::app {
namespace {

TEST(HeadlessStartup, FiveSecondsReachTheGameSceneAndLeaveTheirAnalyticsWhereTheDeviceSends) {
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "--offline" : "online");
    crag::testing::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.seconds = 5.0;
    options.offline = offline;
    options.dataDir = (dir.path() / "data").string();
    options.reportPath = (dir.path() / "report.json").string();
    // A fresh install: the player accepts the privacy policy, as every scripted start does.
    const std::filesystem::path accept = dir.path() / "accept.json";
    ASSERT_TRUE(engine::WriteFileAtomic(
        accept, R"({"events": [{"t": 0.5, "type": "ui-click", "target": "AcceptPrivacyButton"}]})"));
    options.inputPath = accept.string();
    engine::RunReport::Data() = engine::Json::object();  // one process per run, as the executable has
    if (!offline) engine::Reachability::SetOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    ASSERT_EQ(GameApp(options).Run(), 0);
    engine::Reachability::ForceOffline(false);
    engine::Reachability::SetOverride(std::nullopt);

    const auto report = engine::ReadJsonFile(dir.path() / "report.json");
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ((*report)["scene"], "Game");
    // iconClick and the notification permission's answer (once per installation) at start-up, sessionLaunch when
    // the game wakes.
    EXPECT_EQ((*report)["analytics_events"], 3);
    const std::filesystem::path data = dir.path() / "data";
    const std::string queue = engine::ReadFile(data / "eventSaveLocation" / "SavedEvents.json").value_or("");
    const std::string sent = engine::ReadFile(data / "analytics" / "events.jsonl").value_or("");
    const std::string& where = offline ? queue : sent;
    EXPECT_NE(where.find("iconClick"), std::string::npos);
    EXPECT_NE(where.find("sessionLaunch"), std::string::npos);
    EXPECT_NE(where.find("notificationPermissionResult"), std::string::npos);
    EXPECT_EQ((offline ? sent : queue).find("sessionLaunch"), std::string::npos);
  }
}

}  // namespace
}  // namespace crag::app
