#pragma once
// What the vehicle's run extras talk to: the hub, the run counters and the resource manager, all woken together,
// and a world that runs exactly one 0.02 s fixed step per frame.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class RunExtrasFixture : public EngineTest {
 protected:
  static constexpr float kStep = 0.02f;

  RunExtrasFixture() {
    clock().SetFrameSeconds(kStep);
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    counters = world().CreateGameObject("BonusController")->AddComponent<BonusController>();
    resources = world().CreateGameObject("NorvaneResourceManager")->AddComponent<NorvaneResourceManager>();
  }

  [[nodiscard]] static int CoinBalance() { return SaveLoadController::GetInt("ResourceCoin", 0); }

  CragController* hub = nullptr;
  BonusController* counters = nullptr;
  NorvaneResourceManager* resources = nullptr;
};

}  // namespace crag::testing
