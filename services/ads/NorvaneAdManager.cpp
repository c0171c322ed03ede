/*
 * Keeps the ad events and flags in one world system and exposes them through static accessors. An
 * accessor looks up the current world's AdBus anew on every call, so a subscriber and a raiser
 * meet at the same event object as long as the same world is current for both. The flags are plain
 * values: writing one raises nothing, so code that wants listeners to know must also invoke the
 * matching event.
 */
#include "services/ads/NorvaneAdManager.h"

#include "engine/core/World.h"

namespace crag {
namespace {

// The world's bus: its events and flags, made on first use and gone with the world.
class AdBus final : public engine::WorldSystem {
 public:
  // All events share one type, so the compiler cannot notice two that are mixed up; each accessor
  // below has to return the field that matches its name.
  engine::Event<> initializeRequested;
  engine::Event<> interstitialShowRequested;
  engine::Event<> rewardedShowRequested;
  engine::Event<> interstitialLoaded;
  engine::Event<> interstitialLoadFailed;
  engine::Event<> interstitialOpened;
  engine::Event<> interstitialShowFailed;
  engine::Event<> interstitialClosed;
  engine::Event<> rewardedLoaded;
  engine::Event<> rewardedLoadFailed;
  engine::Event<> rewardedOpened;
  engine::Event<> rewardedShowFailed;
  engine::Event<> rewardedClosed;
  engine::Event<> rewardEarned;
  engine::Event<> interstitialDestroyed;
  engine::Event<> rewardedDestroyed;
  engine::Event<> interstitialLoadRequested;
  engine::Event<> rewardedLoadRequested;
  // The flags start false with every new bus, so state recorded in one world is not carried into
  // the next.
  bool adsInitialized = false;
  bool rewardedReady = false;
  bool interstitialReady = false;
};

// Needs a current world. The returned reference belongs to that world's bus and must not be kept
// beyond it.
AdBus& Bus() { return engine::World::Current().System<AdBus>(); }

}  // namespace

// Handing out the event itself lets one accessor serve both subscribing and raising.
engine::Event<>& NorvaneAdManager::OnInitializeRequested() { return Bus().initializeRequested; }
engine::Event<>& NorvaneAdManager::OnInterstitialShowRequested() { return Bus().interstitialShowRequested; }
engine::Event<>& NorvaneAdManager::OnRewardedShowRequested() { return Bus().rewardedShowRequested; }
engine::Event<>& NorvaneAdManager::OnInterstitialLoadRequested() { return Bus().interstitialLoadRequested; }
engine::Event<>& NorvaneAdManager::OnRewardedLoadRequested() { return Bus().rewardedLoadRequested; }
engine::Event<>& NorvaneAdManager::OnInterstitialLoaded() { return Bus().interstitialLoaded; }
engine::Event<>& NorvaneAdManager::OnInterstitialLoadFailed() { return Bus().interstitialLoadFailed; }
engine::Event<>& NorvaneAdManager::OnInterstitialOpened() { return Bus().interstitialOpened; }
engine::Event<>& NorvaneAdManager::OnInterstitialShowFailed() { return Bus().interstitialShowFailed; }
engine::Event<>& NorvaneAdManager::OnInterstitialClosed() { return Bus().interstitialClosed; }
engine::Event<>& NorvaneAdManager::OnInterstitialDestroyed() { return Bus().interstitialDestroyed; }
engine::Event<>& NorvaneAdManager::OnRewardedLoaded() { return Bus().rewardedLoaded; }
engine::Event<>& NorvaneAdManager::OnRewardedLoadFailed() { return Bus().rewardedLoadFailed; }
engine::Event<>& NorvaneAdManager::OnRewardedOpened() { return Bus().rewardedOpened; }
engine::Event<>& NorvaneAdManager::OnRewardedShowFailed() { return Bus().rewardedShowFailed; }
engine::Event<>& NorvaneAdManager::OnRewardedClosed() { return Bus().rewardedClosed; }
engine::Event<>& NorvaneAdManager::OnRewardEarned() { return Bus().rewardEarned; }
engine::Event<>& NorvaneAdManager::OnRewardedDestroyed() { return Bus().rewardedDestroyed; }

// Even a read can be the first use that creates the bus, and then it answers false.
bool NorvaneAdManager::IsAdsInitialized() { return Bus().adsInitialized; }
void NorvaneAdManager::SetIsAdsInitialized(bool value) { Bus().adsInitialized = value; }
bool NorvaneAdManager::IsRewardedReady() { return Bus().rewardedReady; }
void NorvaneAdManager::SetIsRewardedReady(bool value) { Bus().rewardedReady = value; }
bool NorvaneAdManager::IsInterstitialReady() { return Bus().interstitialReady; }
void NorvaneAdManager::SetIsInterstitialReady(bool value) { Bus().interstitialReady = value; }

}  // namespace crag
