#pragma once
// What one run has earned: coins, diamonds, flips, air times, fuel canisters and boosters used, with the coins
// each bonus kind paid. Every counter goes back to 0 when a run starts (also after a restart); the type of the
// last booster used is kept across runs.
//
// The first controller to wake is the singleton and survives scene loads; a later one removes itself. While enabled
// it shows the run page of the debug panel (RunDebugOptions).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Mathf.h"
#include "game/flow/BoosterType.h"
#include "game/flow/RunDebugOptions.h"

namespace crag {

class BonusController : public engine::Behaviour {
 public:
  // The claimed controller, else the live one found in the loaded scenes (then kept); null when there is none.
  [[nodiscard]] static BonusController* Instance();

  // Held at the int range: a run's coins never wrap, whatever its pickups pay.
  void IncrementCoin(int n) { coin = engine::Mathf::SaturatingAdd(coin, n); }
  void IncrementDiamond(int n) { diamond += n; }
  void IncrementBackFlips(int coins);
  void IncrementFrontFlips(int coins);
  void IncrementNeckFlips(int coins);
  void IncrementAirTime(int coins);
  void IncrementLevelBonusCoins(int n) { levelBonusCoins += n; }
  void IncrementFuels() { ++numFuels; }
  void IncrementBoosterUsed(BoosterType type);
  void SetBoosterType(BoosterType type) { boosterType = type; }
  void ResetBonuses();

  [[nodiscard]] int Coin() const { return coin; }
  [[nodiscard]] int Diamond() const { return diamond; }
  [[nodiscard]] int NumBackFlips() const { return numBackFlips; }
  [[nodiscard]] int NumFrontFlips() const { return numFrontFlips; }
  [[nodiscard]] int NumNeckFlips() const { return numNeckFlips; }
  [[nodiscard]] int NumAirTime() const { return numAirTime; }
  [[nodiscard]] int NumFuels() const { return numFuels; }
  [[nodiscard]] int NumBoostersUsed() const { return numBoostersUsed; }
  [[nodiscard]] int NumBackFlipCoins() const { return numBackFlipCoins; }
  [[nodiscard]] int NumFrontFlipCoins() const { return numFrontFlipCoins; }
  [[nodiscard]] int NumNeckFlipCoins() const { return numNeckFlipCoins; }
  [[nodiscard]] int NumAirTimeCoins() const { return numAirTimeCoins; }
  [[nodiscard]] int LevelBonusCoins() const { return levelBonusCoins; }
  [[nodiscard]] BoosterType GetBoosterType() const { return boosterType; }
  [[nodiscard]] RunDebugOptions& DebugOptions() { return debugOptions; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline engine::Ref<BonusController> instance;

  int coin = 0;
  int diamond = 0;
  int numBackFlips = 0;
  int numFrontFlips = 0;
  int numNeckFlips = 0;
  int numAirTime = 0;
  int numFuels = 0;
  int numBoostersUsed = 0;
  int numBackFlipCoins = 0;
  int numFrontFlipCoins = 0;
  int numNeckFlipCoins = 0;
  int numAirTimeCoins = 0;
  int levelBonusCoins = 0;
  BoosterType boosterType = BoosterType::Jump;
  engine::Subscription gameStartListener;
  RunDebugOptions debugOptions;
};

}  // namespace crag
