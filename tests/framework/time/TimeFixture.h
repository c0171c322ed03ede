/*
 * Registers one handler for each kind of answer on a loopback server, then builds a TimeManager
 * whose settings point at the handlers a test picks. SetUp adds the routes before it starts the
 * server, and Manager turns paths into URLs of that running server, stores the settings as a
 * config and then wakes the manager. WaitForTimers pumps the world until the manager made last
 * reports its timers started, while a subscription counts those starts in timerStarts_.
 */
#pragma once
// A world with a real HTTP server on loopback that serves time answers (good, failing, malformed, hanging),
// and a time manager asking it.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "framework/time/IDailyReward.h"
#include "framework/time/NetworkTimeSettingsSO.h"
#include "framework/time/TimeManager.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

inline DateTime Utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms = 0) {
  using namespace std::chrono;
  return DateTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

class FakeDailyReward : public engine::Behaviour, public IDailyReward {
 public:
  [[nodiscard]] float CountdownTime() const override { return 3600.f; }
  [[nodiscard]] const std::string& ID() const override { return id; }
  void SetID(std::string value) override { id = std::move(value); }
  std::string id;
};

class TimeFixture : public EngineTest {
 protected:
  void SetUp() override {
    // Captures the body by value, because the handler runs long after SetUp and its string
    // arguments are gone.
    auto json = [](const std::string& body) {
      return [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); };
    };
    auto& s = server_.server();
    s.Get("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // 10:20:30.123 at +02:00 is 08:20:30.123 UTC, the same instant that /timeapi gives, so one
    // expected value serves both.
    s.Get("/good", json(R"({"abbreviation":"CEST","datetime":"2024-05-01T10:20:30.123+02:00"})"));
    s.Get("/timeapi", json(R"({"year":2024,"dateTime":"2024-05-01T08:20:30.123","timeZone":"UTC"})"));
    s.Get("/epoch-plus-two-days", json(R"({"datetime":"2022-01-03T00:00:00Z"})"));
    s.Get("/malformed", json(R"({"datetime": "2024-05-01T10:20)"));
    // Both field names are present but neither holds a date: one is a word, the other a number.
    s.Get("/nodate", json(R"({"datetime": "soon", "dateTime": 42})"));
    s.Get("/ancient", json(R"({"datetime": "1999-01-01T00:00:00Z"})"));
    s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      server_.Stall();
      res.set_content("{}", "application/json");
    });
    server_.Start();
  }

  // The manager with these endpoints (path on the loopback server, or a full URL), woken now; it asks the
  // network from its first frame.
  TimeManager* Manager(const std::vector<std::pair<std::string, std::string>>& endpoints, float requestTimeout = 2.f,
                       float totalTimeout = 30.f) {
    auto settings = std::make_unique<NetworkTimeSettingsSO>();
    for (const auto& [api, where] : endpoints) {
      settings->timeURLs.push_back({api, where.starts_with("/") ? server_.Url(where) : where});
    }
    settings->requestTimeoutSeconds = requestTimeout;
    settings->totalTimeoutSeconds = totalTimeout;
    engine::AssetDatabase::AddConfig(TimeManager::SettingsAsset, std::move(settings));
    engine::GameObject* go = world().CreateGameObject("Time Manager");
    // Inactive while it is wired, so the subscription below is in place before the manager wakes
    // and no start goes uncounted.
    go->SetActive(false);
    manager_ = go->AddComponent<TimeManager>();
    timersStarted_ = manager_->OnTimersStarted.Subscribe([this] { ++timerStarts_; });
    go->SetActive(true);
    return manager_;
  }
  bool WaitForTimers() {
    return PumpUntil(world(), [this] { return manager_->TimersStarted(); });
  }

  LoopbackServer server_;
  TimeManager* manager_ = nullptr;
  engine::Subscription timersStarted_;
  // Manager does not reset this, so a test that calls it in a loop sets it to zero for each case.
  int timerStarts_ = 0;
};

}  // namespace crag::testing
