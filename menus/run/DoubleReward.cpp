/*
 * Turns a grant from the offer into credited coins and a coin burst. HandleDoubleRewardGranted
 * saves and logs the capped amount at once, then starts SpawnRewardCoins, which fills the shared
 * counter and launches the coins one by one. Each landing calls OnRewardCoinArrived, which moves
 * the label and the counter on. The credit does not depend on the animation, so a burst that
 * cannot run costs the player nothing.
 */
#include "menus/run/DoubleReward.h"

#include <algorithm>
#include <cmath>

#include "engine/app/RunReport.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/FailScreenController.h"
#include "menus/run/RunScreenTexts.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {
namespace {

constexpr float liftAbove = 150.f;
constexpr float scatter = 150.f;
constexpr float spreadDegrees = 30.f;
// Multiplied by the coin's index, so the gaps grow: coins 1, 2 and 3 wait 0.005, 0.01 and 0.015 s,
// each after the one before. For 20 coins the waits add up to 0.95 s, or more where frames round
// them up.
constexpr float startStep = 0.005f;

}  // namespace

void DoubleReward::OnEnable() {
  FailScreenController* fail = failScreenController.get();
  // Picks up an offer loaded before this was enabled; the subscription below covers those loaded
  // later.
  ListenTo(fail ? fail->doubleBonusRewardScreen.get() : nullptr);
  if (fail) {
    offerLoadedListener =
        fail->OnOfferLoaded.Subscribe([this](DoubleBonusRewardScreenController* offer) { ListenTo(offer); }, Key());
  }
}

void DoubleReward::OnDisable() {
  grantListener.reset();
  offerLoadedListener.reset();
}

void DoubleReward::ListenTo(DoubleBonusRewardScreenController* offer) {
  // The old listener goes first, even when offer is null, so at most one offer can trigger a
  // grant.
  grantListener.reset();
  if (!offer) return;
  grantListener = offer->OnRewardGranted.Subscribe([this](int amount) { HandleDoubleRewardGranted(amount); }, Key());
}

void DoubleReward::HandleDoubleRewardGranted(int amount) {
  // From here on amount is the run's uncapped coins and granted the credited part. With 30000
  // coins and 10000 granted, the label counts from 30000 to 40000.
  const int granted =
      RewardedCoinAmount(RemoteConfigController::GetInt(DoubleBonusRewardScreenController::MaxRewardedCoinLimitKey),
                         amount);
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(ResourceType::Coin, granted);
  }
  if (AnalyticsLogger* logger = AnalyticsLogger::Instance()) {
    logger->StageEndRewardedSeen(SaveLoadController::GetInt(CustomSaveParameters::ActiveLevel, 0),
                                 SaveLoadController::GetInt(CustomSaveParameters::ActiveLevelUniqueId, 0), "Coin",
                                 static_cast<float>(granted));
  }
  engine::RunReport::Set("coins_doubled", true);
  FailScreenController* fail = failScreenController.get();
  StopRoutine(burst);
  burst = StartRoutine(SpawnRewardCoins(amount, granted, fail ? fail->coinAmountText : engine::Ref<engine::Text>{}));
}

int DoubleReward::CoinsInFlight() const {
  // Counts the coins that still exist, including one waiting for its start.
  return static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const auto& c) { return c.get() != nullptr; }));
}

engine::Routine DoubleReward::SpawnRewardCoins(int baseAmount, int gainedAmount, engine::Ref<engine::Text> label) {
  counter.coinCountText = label;
  counter.currentValue = baseAmount;
  counter.coinValue = CoinShare(gainedAmount, numCoinsToSpawn);
  // A saturating add, since a plain sum of two large amounts could overflow int.
  counter.finalValue = engine::Mathf::SaturatingAdd(baseAmount, gainedAmount);
  counter.arrived = 0;
  counter.expected = numCoinsToSpawn;
  FailScreenController* fail = failScreenController.get();
  // The counter is already filled here, so Counter() describes the grant even when no coin can
  // fly.
  if (!coinTemplate || !fail || !label) co_return;
  for (int i = 0; i < numCoinsToSpawn; ++i) {
    engine::GameObject* coin = engine::Instantiate(*coinTemplate, fail->transform());
    coin->SetActive(true);
    coins.emplace_back(coin);
    const engine::Vector3 target = label->transform()->position();
    LaunchCoin(*coin, target);
    // The coin may be destroyed during the wait below, which would leave the raw pointer dangling;
    // the reference can be tested afterwards.
    engine::Ref<engine::GameObject> ref = coin;
    if (i > 0) co_await engine::WaitForSecondsRealtime{static_cast<float>(i) * startStep};
    if (!ref || ref->IsDestroyPending()) continue;
    engine::Transform* t = ref->transform();
    engine::DOMove(t, target, 1.f).SetEase(engine::Ease::OutBounce).SetUpdate(true).OnComplete([this, ref] {
      OnRewardCoinArrived(ref);
    });
    engine::DORotate(t, {0.f, 0.f, 360.f}, 1.f, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1)
        .SetUpdate(true);
    // The delay and the duration of half a second each end together with the one-second move, so
    // the coin has lost its random size when it lands.
    engine::DOScale(t, 1.f, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.5f).SetUpdate(true);
  }
}

void DoubleReward::LaunchCoin(engine::GameObject& coin, engine::Vector3 target) {
  engine::Transform* t = coin.transform();
  const engine::Vector3 from = t->position();
  const engine::Vector3 toTarget = target - from;
  const float distance = toTarget.magnitude();
  // A coin already on its target has no direction; the zero vector avoids a division by zero and
  // makes the scatter vanish.
  const engine::Vector3 direction = distance > 1e-5f ? toTarget * (1.f / distance) : engine::Vector3{};
  const float d = random.Range(0.f, scatter);
  const float theta = random.Range(-spreadDegrees, spreadDegrees);
  const engine::Vector3 turned = engine::Quaternion::AngleAxis(theta, {0.f, 0.f, 1.f}) * direction;
  t->SetPosition(from + target + engine::Vector3{0.f, liftAbove, 0.f} + turned * d);
  const float s = random.Range(0.5f, 1.5f);
  t->SetLocalScale({s, s, s});
}

void DoubleReward::OnRewardCoinArrived(engine::Ref<engine::GameObject> coin) {
  if (engine::Text* label = counter.coinCountText.get()) {
    const int from = counter.currentValue;
    // The last arrival takes the exact sum, because equal shares need not add up to it. From 100
    // to 110 with three coins and a share of 3, the arrivals aim at 103, 106 and 110.
    const int to = counter.arrived + 1 >= counter.expected ? counter.finalValue : from + counter.coinValue;
    engine::Ref<engine::Text> ref = counter.coinCountText;
    engine::Tweens::To<float>([from] { return static_cast<float>(from); },
                              [ref](float v) {
                                // Tested at each step, as the label can disappear while the count
                                // is still running.
                                if (engine::Text* text = ref.get()) text->SetText(GroupedInt(static_cast<int>(std::lround(v))));
                              },
                              static_cast<float>(to), 1.f, label)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true);
  }
  counter.currentValue += counter.coinValue;
  counter.arrived += 1;
  if (engine::GameObject* object = coin.get()) {
    // The spin loops for ever: it must not outlive its coin.
    engine::DOKill(object->transform());
    engine::Destroy(object);
  }
  // The coin just destroyed may still be held as pending, so a null test alone could leave it in
  // the list.
  std::erase_if(coins, [](const auto& c) { return !c || c->IsDestroyPending(); });
}

}  // namespace crag
