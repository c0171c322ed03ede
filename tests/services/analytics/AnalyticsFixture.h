#pragma once
// An analytics logger with the SDK's start-up step beside it, on a device whose reachability and SDK readiness a
// test sets, and readers for what went online (the SDK's record) and what went to the offline queue (the file).

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Reachability.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/analytics/EventSaveSystem.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class AnalyticsFixture : public EngineTest {
 protected:
  AnalyticsFixture() { MakeServices(); }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  // A new process on the same data folder.
  void Restart() {
    RestartWorld();
    MakeServices();
  }
  void SetOnline(bool online, bool sdkReady) {
    engine::Reachability::SetOverride(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    step->sdkReady = sdkReady;
  }

  [[nodiscard]] const std::deque<engine::AnalyticsEvent>& Online() { return engine::AnalyticsSdk::Current().LoggedEvents(); }
  [[nodiscard]] static std::vector<CustomEventData> Queued() {
    return EventSaveSystem::Load(AnalyticsLogger::SavedEventsKey).events;
  }
  [[nodiscard]] static std::filesystem::path QueuePath() { return EventSaveSystem::PathOf(AnalyticsLogger::SavedEventsKey); }
  [[nodiscard]] static std::string QueueText() { return engine::ReadFile(QueuePath()).value_or(""); }

  AnalyticsSdkInit* step = nullptr;
  AnalyticsLogger* logger = nullptr;

 private:
  void MakeServices() {
    AnalyticsSdkInit::loadedAndReady = true;
    step = world().CreateGameObject("AnalyticsSdkInit")->AddComponent<AnalyticsSdkInit>();
    logger = world().CreateGameObject("AnalyticsLogger")->AddComponent<AnalyticsLogger>();
  }
};

}  // namespace crag::testing
