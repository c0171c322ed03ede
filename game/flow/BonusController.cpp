/*
 * Keeps the run's tallies and the single instance that pickups report to. OnEnable subscribes
 * ResetBonuses to the hub's game start, and OnDisable drops that subscription, so the automatic
 * reset works only while the controller is enabled.
 */
#include "game/flow/BonusController.h"

#include "engine/core/World.h"
#include "game/flow/CragController.h"

namespace crag {

BonusController* BonusController::Instance() {
  if (BonusController* stored = instance.get()) return stored;
  // Without a current world there is nothing to search, so the lookup stops here.
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<BonusController>();
  return instance.get();
}

void BonusController::Awake() {
  // Instance() may already have stored this very object before its Awake, hence the comparison
  // with this; only a different claimed controller makes this one destroy itself.
  if (BonusController* claimed = instance.get(); claimed && claimed != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void BonusController::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    gameStartListener = hub->OnGameStart.Subscribe([this] { ResetBonuses(); }, Key());
  }
  debugOptions.Register();
}

void BonusController::OnDisable() {
  gameStartListener.reset();
  debugOptions.Unregister();
}

// Counts and coins add up separately: back flips paying 50 and 100 leave 2 flips and 150 coins.
void BonusController::IncrementBackFlips(int coins) {
  ++numBackFlips;
  numBackFlipCoins += coins;
}

void BonusController::IncrementFrontFlips(int coins) {
  ++numFrontFlips;
  numFrontFlipCoins += coins;
}

void BonusController::IncrementNeckFlips(int coins) {
  ++numNeckFlips;
  numNeckFlipCoins += coins;
}

void BonusController::IncrementAirTime(int coins) {
  ++numAirTime;
  numAirTimeCoins += coins;
}

void BonusController::IncrementBoosterUsed(BoosterType type) {
  boosterType = type;
  ++numBoostersUsed;
}

void BonusController::ResetBonuses() {
  coin = diamond = 0;
  numBackFlips = numFrontFlips = numNeckFlips = numAirTime = numFuels = numBoostersUsed = 0;
  numBackFlipCoins = numFrontFlipCoins = numNeckFlipCoins = numAirTimeCoins = levelBonusCoins = 0;
}

}  // namespace crag
