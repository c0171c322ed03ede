#pragma once
// A game-flow hub with the analytics logger beside it, built the way the game scene builds it (hub first), and
// helpers to read what was reported.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class FlowFixture : public EngineTest {
 protected:
  // Both made inactive and woken together, so the hub's wake finds the logger.
  void MakeHub() {
    engine::GameObject* loggerObject = world().CreateGameObject("Analytics");
    loggerObject->SetActive(false);
    logger = loggerObject->AddComponent<AnalyticsLogger>();
    engine::GameObject* hubObject = world().CreateGameObject("CragController");
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<CragController>();
    loggerObject->SetActive(true);
    hubObject->SetActive(true);
  }

  template <class T>
  T* MakeComponent(const char* name) {
    return world().CreateGameObject(name)->AddComponent<T>();
  }

  // Every report of that name, sent or queued, oldest first.
  [[nodiscard]] std::vector<AnalyticsLogger::Report> Reports(std::string_view name) const {
    std::vector<AnalyticsLogger::Report> found;
    for (const auto& report : logger->RecentReports()) {
      if (report.name == name) found.push_back(report);
    }
    return found;
  }

  [[nodiscard]] static int Stored(std::string_view key) { return SaveLoadController::GetInt(key, 0); }

  CragController* hub = nullptr;
  AnalyticsLogger* logger = nullptr;
};

}  // namespace crag::testing
