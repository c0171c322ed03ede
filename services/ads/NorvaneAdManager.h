#pragma once
// The ad event bus between the ad controller (which the screens talk to) and the ad-network adapter (the only
// code that talks to the advertising SDK); neither holds the other. Requests travel towards the adapter,
// notifications about the two ad kinds back; every event is parameterless. Three flags carry the state callers
// read without waiting for an event.
//
// The bus belongs to the current world (made on first use, gone with it), so one world's listeners never hear
// another's. Raises are synchronous, on the main thread: the adapter hands every SDK callback to the main loop
// before it raises anything. A request with no subscriber does nothing.

#include "engine/event/Event.h"

namespace crag {

class NorvaneAdManager {
 public:
  NorvaneAdManager() = delete;

  // ---- requests ----
  [[nodiscard]] static engine::Event<>& OnInitializeRequested();
  [[nodiscard]] static engine::Event<>& OnInterstitialShowRequested();
  [[nodiscard]] static engine::Event<>& OnRewardedShowRequested();
  [[nodiscard]] static engine::Event<>& OnInterstitialLoadRequested();
  [[nodiscard]] static engine::Event<>& OnRewardedLoadRequested();

  // ---- notifications (raised by the adapter) ----
  [[nodiscard]] static engine::Event<>& OnInterstitialLoaded();
  [[nodiscard]] static engine::Event<>& OnInterstitialLoadFailed();
  [[nodiscard]] static engine::Event<>& OnInterstitialOpened();
  [[nodiscard]] static engine::Event<>& OnInterstitialShowFailed();
  [[nodiscard]] static engine::Event<>& OnInterstitialClosed();
  [[nodiscard]] static engine::Event<>& OnInterstitialDestroyed();
  [[nodiscard]] static engine::Event<>& OnRewardedLoaded();
  [[nodiscard]] static engine::Event<>& OnRewardedLoadFailed();
  [[nodiscard]] static engine::Event<>& OnRewardedOpened();
  [[nodiscard]] static engine::Event<>& OnRewardedShowFailed();
  [[nodiscard]] static engine::Event<>& OnRewardedClosed();
  [[nodiscard]] static engine::Event<>& OnRewardEarned();
  [[nodiscard]] static engine::Event<>& OnRewardedDestroyed();

  static void RequestInitialize() { OnInitializeRequested().Invoke(); }
  static void RequestInterstitialShow() { OnInterstitialShowRequested().Invoke(); }
  static void RequestRewardedShow() { OnRewardedShowRequested().Invoke(); }
  static void RequestInterstitialLoad() { OnInterstitialLoadRequested().Invoke(); }
  static void RequestRewardedLoad() { OnRewardedLoadRequested().Invoke(); }

  // ---- flags ----
  // Set by the adapter once the SDK is initialised; nothing resets it.
  [[nodiscard]] static bool IsAdsInitialized();
  static void SetIsAdsInitialized(bool value);
  // Written by the ad controller: a loaded ad of the kind that has not been shown yet.
  [[nodiscard]] static bool IsRewardedReady();
  static void SetIsRewardedReady(bool value);
  [[nodiscard]] static bool IsInterstitialReady();
  static void SetIsInterstitialReady(bool value);
};

}  // namespace crag
