#pragma once
// A run with the HUD's distance meter (and, when asked, the best-distance marker) measuring the loader's vehicle,
// and a stage checkpoint table of three rows: 100 m / 25 coins, 250 m / 40, 3000 m / 500.

#include <memory>

#include "game/flow/run/HighScore.h"
#include "game/levels/StageBonusSO.h"
#include "game/levels/meter/DistanceMeter.h"
#include "tests/game/run/RunFixture.h"

namespace crag::testing {

class DistanceFixture : public RunFixture {
 protected:
  void SetUp() override {
    MakeRunScene();
    RegisterVehicleTemplate(1000.f);
    auto table = std::make_unique<StageBonusSO>();
    table->sheetData = {Row("1", "100", "25"), Row("2", "250", "40"), Row("3", "3000", "500")};
    stageTable = engine::AssetDatabase::AddConfig("test_stage_bonus", std::move(table));
    MakeLoader();
    engine::GameObject* meterObject = world().CreateGameObject("DistanceMeter");
    meterObject->SetActive(false);
    meter = meterObject->AddComponent<DistanceMeter>();
    meter->stageBonusSoList = {stageTable};
    checkpointIcon = world().CreateGameObject("CheckpointIcon", meterObject->transform());
    checkpointIcon->SetActive(false);
    checkpointGroup = world().CreateGameObject("CheckpointGroup", meterObject->transform());
    meter->checkpointIcon = checkpointIcon;
    meter->checkpointGroup = checkpointGroup;
    meterObject->SetActive(true);
    Frames(1);  // the game initialises: the parked vehicle
  }

  void MakeHighScore() {
    engine::GameObject* object = world().CreateGameObject("HighScore");
    object->SetActive(false);
    highScore = object->AddComponent<HighScore>();
    highScore->distanceMeter = meter;
    object->SetActive(true);
  }

  static StageBonusVO Row(const char* level, const char* distance, const char* coins) {
    StageBonusVO row;
    row.level = level;
    row.distance = distance;
    row.coinAmount = coins;
    return row;
  }

  // A run started the way the game starts it: the stage is built (levelLoaded) inside the run start.
  void StartRun() {
    if (!stageBuilt) stageBuilder = hub->OnGameStart.Subscribe([this] { levels->levelLoaded.Invoke(); });
    stageBuilt = true;
    hub->StartGame();
    Frames(1);
  }

  // Puts the run's vehicle `metres` ahead of where it started and lets a few frames run.
  void DriveTo(float metres) {
    engine::GameObject* vehicle = loader->Player();
    auto* body = vehicle->GetComponent<engine::Rigidbody>();
    body->SetPosition({0.f, 2.f, 5.f + metres / DistanceMeter::DefaultMetersPerUnit});
    Frames(3);
  }

  [[nodiscard]] int CoinBalance() const { return resources->GetResource(ResourceType::Coin); }

  StageBonusSO* stageTable = nullptr;
  DistanceMeter* meter = nullptr;
  HighScore* highScore = nullptr;
  engine::GameObject* checkpointIcon = nullptr;
  engine::GameObject* checkpointGroup = nullptr;
  engine::Subscription stageBuilder;
  bool stageBuilt = false;
};

}  // namespace crag::testing
