/*
 * Measures a run while the overlay is enabled, shows the figures on labels and keeps them in a
 * session record. OnEnable appends the record, takes the starting marks and subscribes to level
 * and failure events. From then on Update refreshes the running totals, while the level handler
 * closes one part and opens the next. They share the part marks and the session index, and reach
 * the record through CurrentSession, which yields null once OnDisable has ended the showing.
 * OnDisable then saves the whole list.
 */
#include "devtools/speedtest/TestSpeedText.h"

#include <cmath>
#include <ctime>
#include <string>

#include <fmt/format.h>

#include "devtools/speedtest/TestSpeedConfigSO.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/UpgradeResourceData.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/GameTime.h"
#include "game/flow/ThemeController.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/meter/DistanceMeter.h"
#include "game/vehicle/UpgradeControllerOnCar.h"

namespace crag::devtools {
namespace {

// Local date and time in one fixed form, whatever the machine's locale.
std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The format yields 19 characters, as in "2025-01-31 09:05:07", so 32 leaves room for the
  // terminator.
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// a / b, or 0 when there is no time to divide by.
float Rate(float a, float b) {
  // The test also sends a negative or NaN b to 0, and the next line catches a quotient that
  // overflows or comes from a non-finite a. Rate(30, 2) is 15 and Rate(30, 0) is 0.
  const float rate = b > 0.f ? a / b : 0.f;
  return std::isfinite(rate) ? rate : 0.f;
}

void Show(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* target = label.get()) target->SetText(std::move(text));
}

}  // namespace

// The session index, the marks and the subscriptions keep their defaults, so a copy has no session
// until its own OnEnable. The config pointer is shared, and both objects then append to the same
// list.
TestSpeedText::TestSpeedText(const TestSpeedText& other)
    : Behaviour(other),
      distanceMeter(other.distanceMeter),
      speedMeter(other.speedMeter),
      averageSpeedPerPart(other.averageSpeedPerPart),
      partTravelDistance(other.partTravelDistance),
      totalSeconds(other.totalSeconds),
      partDuration(other.partDuration),
      partID(other.partID),
      config(other.config) {}

std::string TestSpeedText::Fixed(float value, int decimals) {
  return fmt::format("{:.{}f}", std::isfinite(value) ? value : 0.f, decimals);
}

// Looked up afresh on each call because the result points into a vector: appending a session may
// reallocate it and leave an older pointer dangling. The range check covers a list that was
// shortened from outside.
testSpeedVO* TestSpeedText::CurrentSession() const {
  if (!hasSession || !config || currentSession >= config->sessionDatas.size()) return nullptr;
  return &config->sessionDatas[currentSession];
}

float TestSpeedText::Distance() const {
  const DistanceMeter* meter = distanceMeter.get();
  return meter ? meter->CurrentDistance() : 0.f;
}

void TestSpeedText::OnEnable() {
  if (!distanceMeter) distanceMeter = engine::FindObjectOfType<DistanceMeter>();
  // A config made here stays for later showings, so their sessions collect in one list.
  if (!config) config = std::make_shared<TestSpeedConfigSO>();
  config->sessionDatas.emplace_back();
  currentSession = config->sessionDatas.size() - 1;
  hasSession = true;
  previousFrameDistance = Distance();
  speedTime = 0.f;
  partStartTime = GameTime::Time() + FirstPartDelaySeconds;
  // Shown at time 100 with the meter at 50, the marks become 102 and 40. If the segment is left at
  // time 130 and distance 180, the part is 140 m in 28 s, or 5 m/s.
  partStartDistance = Distance() - FirstPartLeadMetres;
  if (LevelManager* levels = LevelManager::Instance()) {
    nextLevelListener = levels->OnNextLevelLoaded.Subscribe(
        [this](Level* previous, Level* entered) { HandleNextLevelLoaded(previous, entered); }, Key());
  }
  sessionStartGameTime = GameTime::Time();
  // Safe to dereference only because the record was appended and hasSession set above; keep that
  // order.
  testSpeedVO& session = *CurrentSession();
  if (ThemeController* themes = ThemeController::Instance()) session.stageName = themes->SelectedTheme();
  session.sessionStartTime = LocalDateTime();
  session.PartDatas.clear();
  if (CragScreenController* screens = CragScreenController::Instance()) session.vehicleIndex = screens->currentPlayer;
  const UpgradeControllerOnCar* upgrades = engine::FindObjectOfType<UpgradeControllerOnCar>();
  const UpgradeResourceData* data = upgrades ? upgrades->upgradeConfig.get() : nullptr;
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (data) {
    for (const UpgradeResourceVO& row : data->_upgradeConfigs) {
      // A row gets 0 when there is no resource manager, so the list still lines up with the config
      // rows.
      session.upgradeLevels.push_back(resources ? resources->GetResource(row.ResourceKey()) : 0);
    }
  }
  if (CragController* hub = CragController::Instance()) {
    gameFailListener = hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
}

// Values are overwritten, not added, so calling this every frame is harmless. When a controller is
// absent, its fields keep what they last held.
void TestSpeedText::FillFromRun(testSpeedVO& session) const {
  if (const BonusController* run = BonusController::Instance()) {
    session.collectedCoin = run->Coin();
    session.collectedGem = run->Diamond();
    session.frontFlipCoins = run->NumFrontFlipCoins();
    session.backFlipCoins = run->NumBackFlipCoins();
    session.airTimeCoins = run->NumAirTimeCoins();
    session.levelBonusCoins = run->LevelBonusCoins();
    session.frontFlipCount = run->NumFrontFlips();
    session.backFlipCount = run->NumBackFlips();
    session.airTimeCount = run->NumAirTime();
  }
  if (const NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    session.totalCoin = resources->GetResource(ResourceType::Coin);
    session.totalGems = resources->GetResource(ResourceType::Diamond);
  }
}

void TestSpeedText::Update() {
  testSpeedVO* session = CurrentSession();
  if (!session) return;
  frameDistance = Distance();
  const float now = GameTime::Time();
  // The vehicle moves on physics steps, which not every frame has: a frame without one is no new reading.
  speedTime += GameTime::DeltaTime();
  // Time piles up until the distance changes. If one 0.01 s frame brings no movement and the next
  // brings 0.3 m, the reading is 0.3 / 0.02 = 15 m/s rather than 0 followed by 30. For a vehicle
  // at rest the time limit forces a reading of 0.
  const bool moved = frameDistance != previousFrameDistance;
  if (moved || speedTime >= MaxSpeedWindowSeconds) {
    Show(speedMeter, Fixed(Rate(frameDistance - previousFrameDistance, speedTime), 2) + " m/s");
    speedTime = 0.f;
    previousFrameDistance = frameDistance;
  }
  Show(totalSeconds, "Total Seconds: " + Fixed(now - sessionStartGameTime - 1.f, 2));
  session->totalDistance = frameDistance;
  session->totalDuration = now - sessionStartGameTime;
  session->averageSpeed = Rate(frameDistance, now - sessionStartGameTime);
  // Distance covered in the segment the vehicle is in now. The last value written before the
  // overlay closes is the one that gets saved.
  session->failedPartDistance = frameDistance - partStartDistance;
  FillFromRun(*session);
}

void TestSpeedText::HandleNextLevelLoaded(Level* previousLevel, Level* enteredLevel) {
  testSpeedVO* session = CurrentSession();
  if (!session) return;
  // Distance and time are read once and serve as both the end of this part and the start of the
  // next, so consecutive parts meet without a gap.
  const float d = Distance();
  const float t = GameTime::Time();
  const int id = previousLevel ? previousLevel->UniqueID() : 0;
  testPartData part;
  part.Distance = d - partStartDistance;
  part.Duration = t - partStartTime;
  part.AverageSpeed = Rate(part.Distance, part.Duration);
  part.levelID = id;
  part.Name = std::to_string(id);
  Show(averageSpeedPerPart, "Avg Speed Part " + part.Name + ": " + Fixed(part.AverageSpeed, 2) + " m/s");
  Show(partTravelDistance, "Part " + part.Name + " Length: " + Fixed(part.Distance, 1) + " m");
  partStartDistance = d;
  Show(partDuration, "Part " + part.Name + " Duration: " + Fixed(part.Duration, 2) + " s");
  // The part is moved from here, so the labels above have to use its name first.
  session->PartDatas.push_back(std::move(part));
  partStartTime = t;
  // The entered segment is noted as the failed one in advance: if the run ends there, the id is
  // already right.
  session->failedPartID = enteredLevel ? enteredLevel->UniqueID() : 0;
  Show(partID, "UniqueID: " + std::to_string(session->failedPartID));
}

void TestSpeedText::HandleGameFail(FailCause cause) {
  if (testSpeedVO* session = CurrentSession()) session->failType = std::string(FailCauseName(cause));
}

void TestSpeedText::OnDisable() {
  previousFrameDistance = 0.f;
  partStartTime = GameTime::Time();
  partStartDistance = 0.f;
  nextLevelListener.reset();
  gameFailListener.reset();
  // From here Update and both handlers return without writing, while the finished record stays in
  // the list.
  hasSession = false;
  if (config && !config->sessionDatas.empty()) {
    // The result is not checked. After a failed write the sessions are still in memory, and the
    // next hiding tries to write them again.
    config->SaveFile(engine::DataPaths::PersistentDataPath() / std::filesystem::path(SessionsFileName));
  }
}

}  // namespace crag::devtools
