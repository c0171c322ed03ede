#pragma once
// Drives the time-manager demo scene: when it wakes it reads the dated events and countdown rewards of the text
// resource "EventRewardData", makes one event card per dated event under `eventParent` (a row at height -200)
// and one reward card per countdown reward under `rewardParent` (a row at height 200), 200 apart from x 0 in
// array order, and registers each card with `timeManager` before placing it. The daily rewards of the resource
// make no cards. A missing resource (the loader logs it), a missing array, template or parent make no cards.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/time/TimeManager.h"

namespace crag {

class TestTimerController : public engine::Behaviour {
 public:
  static constexpr float CardSpacing = 200.f;
  static constexpr float EventRowHeight = -200.f;
  static constexpr float RewardRowHeight = 200.f;

  void Awake() override { LoadAndCreateAll(); }

  // ---- scene data ----
  engine::Ref<TimeManager> timeManager;
  engine::Ref<engine::Transform> eventParent;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<engine::GameObject> dailyEventPrefab;
  engine::Ref<engine::GameObject> dailyRewardPrefab;  // not used by the demo
  engine::Ref<engine::GameObject> inGameRewardPrefab;

  // ---- run-time state ----
  int dailyEventCount = 0;
  int dailyRewardCount = 0;
  int inGameRewardCount = 0;

 private:
  void LoadAndCreateAll();
  void CreateDailyEvent(const std::string& id, const std::string& startDateTime, const std::string& endDateTime);
  void CreateInGameReward(const std::string& id, float countdownTime);
  // A copy of `prefab` named `name` under `parent`; null with one error line when either is missing.
  engine::GameObject* MakeCard(const engine::Ref<engine::GameObject>& prefab, const engine::Ref<engine::Transform>& parent,
                               std::string name);
};

}  // namespace crag
