#pragma once
// The ad services over the real advertising SDK stand-in, on an online device: the adapter and the controller
// on one object (adapter first, as the loading scene has them), a recorder of every bus notification (with the
// thread it arrived on), and the controller's results.

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Reachability.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/AdPresenter.h"
#include "services/ads/CragAdController.h"
#include "services/ads/NorvaneAdConfigSO.h"
#include "services/ads/NorvaneAdManager.h"
#include "services/ads/NorvaneAdNetworkAdapter.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class AdFixture : public EngineTest {
 protected:
  void SetUp() override {
    engine::Reachability::SetOverride(engine::NetworkReachability::ViaLocalAreaNetwork);
    config._androidAppUnitID = "test-interstitial";
    config._rewardedAndroidAppUnitID = "test-rewarded";
    // A window's defaults: a person closes the ad; the tests say when.
    Sdk().testControls().closeMode = engine::AdCloseMode::ByUser;
    Sdk().displaySettings() = engine::AdDisplaySettings{};
    RecordBus();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  // A new world (the bus and the SDK are the world's): recorded again, with a window's controls.
  void FreshWorld() {
    RestartWorld();
    events.clear();
    busRecorders.clear();
    Sdk().testControls().closeMode = engine::AdCloseMode::ByUser;
    RecordBus();
  }

  static engine::AdNetworkSdk& Sdk() { return engine::AdNetworkSdk::Current(); }
  static engine::AdTestControls& Controls() { return Sdk().testControls(); }

  // The adapter and the controller, enabled; `withAdapter` false leaves the adapter disabled.
  void MakeAds(bool withAdapter = true) {
    engine::GameObject* object = world().CreateGameObject("Ads");
    object->SetActive(false);
    adapter = object->AddComponent<NorvaneAdNetworkAdapter>();
    adapter->adConfig = &config;
    adapter->SetEnabled(withAdapter);
    controller = object->AddComponent<CragAdController>();
    object->SetActive(true);
  }
  // Initialised, both kinds loaded.
  void MakeReadyAds() {
    MakeAds();
    controller->Run();
    Frames(6);
    ASSERT_TRUE(NorvaneAdManager::IsInterstitialReady());
    ASSERT_TRUE(NorvaneAdManager::IsRewardedReady());
    events.clear();
  }
  // Analytics ready, as after its start-up step.
  void MakeAnalyticsReady() {
    AnalyticsSdkInit::loadedAndReady = true;
    AnalyticsSdkInit* init = world().CreateGameObject("Analytics")->AddComponent<AnalyticsSdkInit>();
    init->Run();
    Frames(2);
    ASSERT_TRUE(init->IsSdkReady());
  }

  // Listeners of the results, added the way a screen adds them: after the show call.
  void ListenInterstitial() {
    interstitialResults.clear();
    interstitialListener = controller->OnInterstitialAdResultChanged.Subscribe(
        [this](AdResult r) { interstitialResults.push_back(r); });
  }
  void ListenRewarded() {
    rewardedResults.clear();
    rewardedListener =
        controller->OnRewardedAdResultChanged.Subscribe([this](AdResult r) { rewardedResults.push_back(r); });
  }

  [[nodiscard]] static engine::AdPresenter* Panel() { return Sdk().CurrentPresenter(); }
  // A person presses the ad's close button.
  void CloseAd() {
    ASSERT_NE(Panel(), nullptr);
    Panel()->Close();
    Frames(2);
  }

  struct Raised {
    std::string name;
    bool onMainThread = true;
  };
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Raised& r : events) names.push_back(r.name);
    return names;
  }

  NorvaneAdConfigSO config;
  NorvaneAdNetworkAdapter* adapter = nullptr;
  CragAdController* controller = nullptr;
  std::vector<Raised> events;
  std::vector<AdResult> interstitialResults;
  std::vector<AdResult> rewardedResults;
  engine::Subscription interstitialListener;
  engine::Subscription rewardedListener;

 private:
  void RecordBus() {
    const auto record = [this](engine::Event<>& event, const char* name) {
      busRecorders.push_back(event.Subscribe([this, name] {
        events.push_back({name, std::this_thread::get_id() == mainThread});
      }));
    };
    record(NorvaneAdManager::OnInterstitialLoaded(), "InterstitialLoaded");
    record(NorvaneAdManager::OnInterstitialLoadFailed(), "InterstitialLoadFailed");
    record(NorvaneAdManager::OnInterstitialOpened(), "InterstitialOpened");
    record(NorvaneAdManager::OnInterstitialShowFailed(), "InterstitialShowFailed");
    record(NorvaneAdManager::OnInterstitialClosed(), "InterstitialClosed");
    record(NorvaneAdManager::OnInterstitialDestroyed(), "InterstitialDestroyed");
    record(NorvaneAdManager::OnRewardedLoaded(), "RewardedLoaded");
    record(NorvaneAdManager::OnRewardedLoadFailed(), "RewardedLoadFailed");
    record(NorvaneAdManager::OnRewardedOpened(), "RewardedOpened");
    record(NorvaneAdManager::OnRewardedShowFailed(), "RewardedShowFailed");
    record(NorvaneAdManager::OnRewardedClosed(), "RewardedClosed");
    record(NorvaneAdManager::OnRewardEarned(), "RewardEarned");
    record(NorvaneAdManager::OnRewardedDestroyed(), "RewardedDestroyed");
  }

  std::thread::id mainThread = std::this_thread::get_id();
  std::vector<engine::Subscription> busRecorders;
};

}  // namespace crag::testing
