/*
 * Builds a debug page by tying labels to member functions: two actions pass show requests to the
 * ad manager, and the properties read and write the current SDK object's test controls. The page
 * keeps no copy of these values, so a getter returns what the controls hold at that moment and a
 * setter changes them directly. A new option needs its accessors and an entry in DescribeOptions,
 * which is where the page's contents are listed.
 */
#pragma once
// The debug panel's "Ad network" page: show either ad kind now (shown when loaded; otherwise the request loads
// one, and a second press shows it) and steer the advertising SDK stand-in's next answers.

#include <string>

#include "engine/sdk/AdNetworkSdk.h"
#include "framework/debugpanel/SROptionsBase.h"
#include "services/ads/NorvaneAdManager.h"

namespace crag {

class AdNetworkDebugOptions : public SROptionsBase {
 public:
  [[nodiscard]] std::string DisplayName() const override { return "Ad network"; }

  void ShowInterstitial() { NorvaneAdManager::RequestInterstitialShow(); }
  void ShowRewarded() { NorvaneAdManager::RequestRewardedShow(); }

  [[nodiscard]] bool Fill() const { return Controls().fill; }
  void SetFill(bool value) { Controls().fill = value; }
  [[nodiscard]] bool FailNextLoad() const { return Controls().failNextLoad; }
  void SetFailNextLoad(bool value) { Controls().failNextLoad = value; }
  [[nodiscard]] bool FailNextShow() const { return Controls().failNextShow; }
  void SetFailNextShow(bool value) { Controls().failNextShow = value; }
  // The cast gives the panel a float whatever the control's own type is; the setter relies on the
  // implicit conversion back.
  [[nodiscard]] float LoadDelaySeconds() const { return static_cast<float>(Controls().loadDelaySeconds); }
  void SetLoadDelaySeconds(float value) { Controls().loadDelaySeconds = value; }
  [[nodiscard]] bool DuplicateCallbacks() const { return Controls().duplicateCallbacks; }
  void SetDuplicateCallbacks(bool value) { Controls().duplicateCallbacks = value; }
  [[nodiscard]] bool WorkerThreadCallbacks() const { return Controls().workerThreadCallbacks; }
  void SetWorkerThreadCallbacks(bool value) { Controls().workerThreadCallbacks = value; }

 protected:
  void DescribeOptions(Description& description) const override {
    description.AddAction("Show interstitial", &AdNetworkDebugOptions::ShowInterstitial, "Show");
    description.AddAction("Show rewarded", &AdNetworkDebugOptions::ShowRewarded, "Show");
    description.AddProperty("Fill", &AdNetworkDebugOptions::Fill, &AdNetworkDebugOptions::SetFill, "Network");
    description.AddProperty("Fail next load", &AdNetworkDebugOptions::FailNextLoad,
                            &AdNetworkDebugOptions::SetFailNextLoad, "Network");
    description.AddProperty("Fail next show", &AdNetworkDebugOptions::FailNextShow,
                            &AdNetworkDebugOptions::SetFailNextShow, "Network");
    // AddProperty returns the new entry, and its upper bound is set on that result. The 10 seconds
    // are therefore part of the description only: SetLoadDelaySeconds itself doesn't clamp.
    description.AddProperty("Load delay (s)", &AdNetworkDebugOptions::LoadDelaySeconds,
                            &AdNetworkDebugOptions::SetLoadDelaySeconds, "Network")
        .max = 10.f;
    description.AddProperty("Duplicate callbacks", &AdNetworkDebugOptions::DuplicateCallbacks,
                            &AdNetworkDebugOptions::SetDuplicateCallbacks, "Callbacks");
    description.AddProperty("Worker-thread callbacks", &AdNetworkDebugOptions::WorkerThreadCallbacks,
                            &AdNetworkDebugOptions::SetWorkerThreadCallbacks, "Callbacks");
  }

 private:
  // Asks for the current SDK object on every call instead of holding a reference, so the page
  // follows along if that object is replaced. It returns a mutable reference from a static method,
  // which lets the const getters and the setters share it.
  [[nodiscard]] static engine::AdTestControls& Controls() { return engine::AdNetworkSdk::Current().testControls(); }
};

}  // namespace crag
