/*
 * Fills a demo scene with cards built from a loaded data resource. LoadAndCreateAll walks the
 * events and then the rewards, and each entry goes through MakeCard, receives its data, is
 * registered with the manager and is placed in its row. The two counters are the only state
 * carried from one entry to the next, and they set the horizontal position.
 */
#include "devtools/timetest/TestTimerController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/time/DailyEvent.h"
#include "framework/time/InGameReward.h"
#include "framework/time/JsonDataLoader.h"

namespace crag {

void TestTimerController::LoadAndCreateAll() {
  const std::optional<EventRewardData> data = JsonDataLoader::LoadEventRewardData(JsonDataLoader::DemoResource);
  if (!data) return;
  for (const EventData& event : data->dailyEvents) CreateDailyEvent(event.id, event.startDateTime, event.endDateTime);
  for (const RewardData& reward : data->inGameRewards) CreateInGameReward(reward.id, reward.countdownTime);
}

engine::GameObject* TestTimerController::MakeCard(const engine::Ref<engine::GameObject>& prefab,
                                                  const engine::Ref<engine::Transform>& parent, std::string name) {
  // The name is still intact here because it is moved only at the end, so the log line can say
  // which card failed.
  if (!prefab || !parent) {
    engine::Log::Write(engine::LogLevel::Error, "TestTimerController: no card template or parent for " + name,
                       gameObject()->name());
    return nullptr;
  }
  engine::GameObject* card = engine::World::Current().Instantiate(*prefab.get(), parent.get());
  card->SetName(std::move(name));
  return card;
}

void TestTimerController::CreateDailyEvent(const std::string& id, const std::string& startDateTime,
                                           const std::string& endDateTime) {
  engine::GameObject* card = MakeCard(dailyEventPrefab, eventParent, "DailyEvent_" + id);
  if (!card) return;
  auto* dailyEvent = card->GetComponent<DailyEvent>();
  if (!dailyEvent) {
    engine::Log::Write(engine::LogLevel::Error, "TestTimerController: the event card carries no DailyEvent", card->name());
    return;
  }
  // The times are set before registration, so the manager is handed a card that already has its
  // data. Without a manager the card is still placed.
  dailyEvent->SetTime(id, startDateTime, endDateTime);
  if (TimeManager* manager = timeManager.get()) manager->AddDailyEvent(dailyEvent);
  // The counter is raised only after a card succeeds, so a failed entry leaves no gap. The third
  // card has count 2 and lands at x = 400.
  card->transform()->SetLocalPosition({static_cast<float>(dailyEventCount) * CardSpacing, EventRowHeight, 0.f});
  ++dailyEventCount;
}

void TestTimerController::CreateInGameReward(const std::string& id, float countdownTime) {
  engine::GameObject* card = MakeCard(inGameRewardPrefab, rewardParent, "InGameReward_" + id);
  if (!card) return;
  auto* reward = card->GetComponent<InGameReward>();
  if (!reward) {
    engine::Log::Write(engine::LogLevel::Error, "TestTimerController: the reward card carries no InGameReward",
                       card->name());
    return;
  }
  reward->SetCountdownTime(id, countdownTime);
  if (TimeManager* manager = timeManager.get()) manager->AddInGameReward(reward);
  // Rewards have their own counter, so this row also starts at x 0 however many events were made.
  card->transform()->SetLocalPosition({static_cast<float>(inGameRewardCount) * CardSpacing, RewardRowHeight, 0.f});
  ++inGameRewardCount;
}

}  // namespace crag
