// The remote balancing table written into the rows when a vehicle wakes, and the upgrade keys it reads.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Reachability.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "framework/remoteconfig/CragRemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigSO.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/ThemeController.h"
#include "game/vehicle/UpgradeControllerOnCar.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using Record = UpgradeControllerOnCar::RCUpgradeData;

// Every column holds `value`, except MaxSpeed (a speed cap, at least 1), which holds four times it.
Record Uniform(const std::string& id, std::size_t rows, float value) {
  const std::vector<float> column(rows, value);
  const std::vector<float> speed(rows, 4.f * value);
  return {id, column, column, column, speed, column, column, column, column, column, column};
}

struct ScaleCase {
  float floorMultiplier;
  float rowShare;  // the row's own stageFloorMultiplier
  float k;         // expected share of the remote value for the four scaled statistics
};

class RemoteScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RemoteScaleTest, FourStatisticsFollowTheStageFloorAndSixAreTakenAsTheyAre) {
  const ScaleCase c = GetParam();
  std::vector<CarStatsVO> rows(2);
  for (CarStatsVO& row : rows) row.SetStageFloorMultiplier(c.rowShare);
  constexpr float remote = 0.75f;  // within the accepted range of all ten statistics, also when scaled
  ASSERT_TRUE(UpgradeControllerOnCar::ApplyRemoteRecord(Uniform("Jeep", 2, remote), rows, c.floorMultiplier));
  for (const CarStatsVO& row : rows) {
    EXPECT_FLOAT_EQ(row.ClimbingCoefficient(), remote * c.k);
    EXPECT_FLOAT_EQ(row.Acceleration(), remote * c.k);
    EXPECT_FLOAT_EQ(row.BrakeTorque(), remote * c.k);
    EXPECT_FLOAT_EQ(row.ClimbingSteepness(), remote * c.k);
    for (float unscaled : {row.DriveBalance(), row.MaxSpeed() / 4.f, row.MaxRpm(), row.MaxVisualRpm(),
                           row.FuelConsumeIdle(), row.MovingFuelConsume()}) {
      EXPECT_FLOAT_EQ(unscaled, remote);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Floors, RemoteScaleTest,
                         ::testing::Values(ScaleCase{1.f, 1.f, 1.f}, ScaleCase{1.f, 0.5f, 1.f}, ScaleCase{0.8f, 0.f, 1.f},
                                           ScaleCase{0.8f, 1.f, 0.8f}, ScaleCase{0.8f, 0.5f, 0.9f}));

TEST(RemoteRecordTest, ARecordShorterThanTheRowsLeavesThemAlone) {
  std::vector<CarStatsVO> rows(3);
  Record record = Uniform("Jeep", 3, 7.f);
  record.BrakeTorque.pop_back();
  EXPECT_FALSE(UpgradeControllerOnCar::ApplyRemoteRecord(record, rows, 1.f));
  EXPECT_EQ(rows[0].Acceleration(), 3000.f);
}

// A remote number the vehicle cannot drive with (after the stage's scaling) is not written: that row keeps its
// authored value, the other rows take theirs, and the record gives one warning line.
class RemoteLimitsTest : public testing::EngineTest {
 protected:
  // A record of two rows a vehicle can drive with, as the remote table holds it.
  static engine::Json PlausibleRecord() {
    return engine::Json::parse(R"({"CarId": "Jeep", "ClimbingCoefficient": [1, 1.05], "Acceleration": [3000, 3300],
        "DriveBalance": [0.5, 0.52], "MaxSpeed": [100, 108], "MaxRpm": [100, 110], "MaxVisualRpm": [1000, 1000],
        "FuelConsumeIdle": [0.1, 0.1], "MovingFuelConsume": [0.4, 0.38], "BrakeTorque": [1000, 1100],
        "ClimbingSteepness": [0.3, 0.32]})");
  }
  static Record Read(const engine::Json& json) {
    Record record;
    from_json(json, record);
    return record;
  }
};

TEST_F(RemoteLimitsTest, AnEntryOutsideItsStatisticsRangeLeavesTheAuthoredValue) {
  struct Case {
    const char* column;
    const char* entries;  // rows 0 and 1; row 0 is refused
    float floorMultiplier;
    float (CarStatsVO::*get)() const;
    float row1;
  };
  const std::vector<Case> cases = {
      {"Acceleration", "[-5, 3300]", 1.f, &CarStatsVO::Acceleration, 3300.f},
      {"Acceleration", "[1e9, 3300]", 1.f, &CarStatsVO::Acceleration, 3300.f},
      {"MaxSpeed", "[0, 108]", 1.f, &CarStatsVO::MaxSpeed, 108.f},
      {"MaxSpeed", "[1e39, 108]", 1.f, &CarStatsVO::MaxSpeed, 108.f},
      {"DriveBalance", "[2, 0.6]", 1.f, &CarStatsVO::DriveBalance, 0.6f},
      {"MovingFuelConsume", "[-0.4, 0.3]", 1.f, &CarStatsVO::MovingFuelConsume, 0.3f},
      {"BrakeTorque", "[1e30, 1100]", 0.5f, &CarStatsVO::BrakeTorque, 550.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.entries);
    log().Clear();
    engine::Json json = PlausibleRecord();
    json[c.column] = engine::Json::parse(c.entries);
    const Record record = Read(json);
    std::vector<CarStatsVO> rows(2);
    const CarStatsVO authored;
    ASSERT_TRUE(UpgradeControllerOnCar::ApplyRemoteRecord(record, rows, c.floorMultiplier));
    EXPECT_EQ((rows[0].*c.get)(), (authored.*c.get)());
    EXPECT_FLOAT_EQ((rows[1].*c.get)(), c.row1);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, std::string(c.column) + "[0]"), 1);
  }
}

// A floor multiplier far out of range scales every drive statistic beyond what a vehicle can take.
TEST_F(RemoteLimitsTest, AHugeFloorMultiplierLeavesTheScaledStatisticsAsAuthored) {
  std::vector<CarStatsVO> rows(2);
  rows[0].SetAcceleration(2500.f);
  ASSERT_TRUE(UpgradeControllerOnCar::ApplyRemoteRecord(Read(PlausibleRecord()), rows, 1e9f));
  EXPECT_EQ(rows[0].Acceleration(), 2500.f);
  EXPECT_EQ(rows[1].BrakeTorque(), 1000.f);
  EXPECT_EQ(rows[1].MaxRpm(), 110.f) << "the unscaled statistics are written";
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

// The limits are wide enough for the shipped remote table on every shipped vehicle and stage.
TEST_F(RemoteLimitsTest, TheShippedTableFitsEveryShippedVehicleOnEveryStage) {
  const RemoteConfigSO* remote = engine::AssetDatabase::LoadConfig<RemoteConfigSO>("remote");
  std::string table, floors;
  for (const RemoteConfigVO& row : remote->sheetData) {
    if (row.Keys() == UpgradeControllerOnCar::RemoteKey) table = row.Default_Value();
    if (row.Keys() == "Stage_Floor_Multipliers") floors = row.Default_Value();
  }
  const std::vector<Record> records = engine::Json::parse(table).get<std::vector<Record>>();
  const std::vector<std::string> multipliers = engine::Json::parse(floors).get<std::vector<std::string>>();
  int applied = 0;
  for (const char* name : {"car_bike", "car_jeep", "car_racer", "car_truck"}) {
    const CarConfigSO* config = engine::AssetDatabase::LoadConfig<CarConfigSO>(name);
    for (const Record& record : records) {
      if (record.CarId != config->pageID) continue;
      for (const std::string& m : multipliers) {
        std::vector<CarStatsVO> rows = config->carStatsVOs;
        EXPECT_TRUE(UpgradeControllerOnCar::ApplyRemoteRecord(record, rows, std::stof(m))) << name;
        ++applied;
      }
    }
  }
  EXPECT_GT(applied, 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
}

// A vehicle object with the upgrade controller, woken with the remote defaults of the test settled.
class UpgradeControllerTest : public testing::EngineTest {
 protected:
  void SetUp() override { engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable); }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
  }

  // Settles remote configuration on `table` (a JSON array of records) as the default of the key.
  void SettleRemote(const std::string& table) {
    RemoteConfigVO row;
    row.keys = std::string(UpgradeControllerOnCar::RemoteKey);
    row.default_Value = table;
    defaults.sheetData = {row};
    engine::GameObject* object = world().CreateGameObject("RemoteConfig");
    object->SetActive(false);
    auto* step = object->AddComponent<CragRemoteConfigController>();
    step->remoteConfigSO = &defaults;
    object->SetActive(true);
    ASSERT_TRUE(step->IsFinished());
    warningsBefore = log().Count(engine::LogLevel::Warning);
  }
  [[nodiscard]] int NewWarnings() { return log().Count(engine::LogLevel::Warning) - warningsBefore; }

  void Stage(float floorMultiplier) {
    auto* themes = world().CreateGameObject("Themes")->AddComponent<ThemeController>();
    themes->SetSelectedStageFloorMultiplier(floorMultiplier);
  }

  void Wake() {
    engine::GameObject* car = world().CreateGameObject("Car");
    car->SetActive(false);
    auto* upgrade = car->AddComponent<UpgradeControllerOnCar>();
    upgrade->config = &config;
    upgrade->upgradeConfig = &upgrades;
    car->SetActive(true);
  }

  RemoteConfigSO defaults;
  int warningsBefore = 0;
  CarConfigSO config;
  UpgradeResourceData upgrades;
};

TEST_F(UpgradeControllerTest, TheFirstRecordOfTheVehicleIsAppliedOnEveryWakeWithoutCompounding) {
  config.pageID = "Jeep";
  config.SetRows({CarStatsVO(), CarStatsVO()});
  SettleRemote(R"([{"CarId":"Truck","Acceleration":[1,1]},
                   {"CarId":"Jeep","ClimbingCoefficient":[1,2],"Acceleration":[4000,5000],"DriveBalance":[0.5,0.6],
                    "MaxSpeed":[100,110],"MaxRpm":[100,110],"MaxVisualRpm":[900,900],"FuelConsumeIdle":[0.1,0.1],
                    "MovingFuelConsume":[0.4,0.3],"BrakeTorque":[1000,1200],"ClimbingSteepness":[0.3,0.4]},
                   {"CarId":"Jeep","ClimbingCoefficient":[9,9],"Acceleration":[9,9],"DriveBalance":[9,9],"MaxSpeed":[9,9],
                    "MaxRpm":[9,9],"MaxVisualRpm":[9,9],"FuelConsumeIdle":[9,9],"MovingFuelConsume":[9,9],
                    "BrakeTorque":[9,9],"ClimbingSteepness":[9,9]}])");
  Stage(0.8f);
  Wake();
  Wake();
  EXPECT_FLOAT_EQ(config.carStatsVOs[1].Acceleration(), 5000.f * 0.8f);
  EXPECT_FLOAT_EQ(config.carStatsVOs[1].MaxSpeed(), 110.f);
  EXPECT_FLOAT_EQ(config.data->Acceleration(), 4000.f * 0.8f) << "the live record is built from the new rows";
  EXPECT_FLOAT_EQ(config.data->MaxVisualRpm(), 900.f);
}

TEST_F(UpgradeControllerTest, WithoutARemoteTableOrARecordTheRowsStayAsAuthored) {
  config.pageID = "Bike";
  CarStatsVO row;
  row.SetAcceleration(1100.f);
  config.SetRows({row});
  SettleRemote(R"([{"CarId":"Jeep","Acceleration":[1]}])");
  Wake();
  EXPECT_EQ(config.data->Acceleration(), 1100.f);
  EXPECT_EQ(NewWarnings(), 0);
}

TEST_F(UpgradeControllerTest, AShortRecordIsReportedAndSkipped) {
  config.pageID = "Jeep";
  config.SetRows({CarStatsVO(), CarStatsVO(), CarStatsVO()});
  SettleRemote(R"([{"CarId":"Jeep","ClimbingCoefficient":[1,2],"Acceleration":[4000,5000],"DriveBalance":[0.5,0.6],
                    "MaxSpeed":[100,110],"MaxRpm":[100,110],"MaxVisualRpm":[900,900],"FuelConsumeIdle":[0.1,0.1],
                    "MovingFuelConsume":[0.4,0.3],"BrakeTorque":[1000,1200],"ClimbingSteepness":[0.3,0.4]}])");
  Wake();
  EXPECT_EQ(config.carStatsVOs[1].Acceleration(), 3000.f);
  EXPECT_EQ(NewWarnings(), 1);
}

// The garage reads and buys a level under "Resource" + vehicle id + part; the vehicle reads the same key from
// its first wake on, even when the asset names the parts without the id.
TEST_F(UpgradeControllerTest, UpgradeKeysCarryTheVehicleIdOnceFromTheFirstWake) {
  config.pageID = "Jeep";
  CarStatsVO base, upgraded;
  upgraded.SetAcceleration(4500.f);
  config.SetRows({base, upgraded});
  upgrades._carID = "Jeep";
  UpgradeResourceVO engine, suspension;
  engine._resourceName = "Engine";
  engine.nameOnUI = "Engine";
  suspension._resourceName = "JeepSuspension";
  suspension.nameOnUI = "Suspension";
  upgrades._upgradeConfigs = {engine, suspension};
  SaveLoadController::SetInt("ResourceEngine", 0);
  SaveLoadController::SetInt("ResourceJeepEngine", 1);
  Wake();
  Wake();
  EXPECT_EQ(upgrades._upgradeConfigs[0]._resourceName, "JeepEngine");
  EXPECT_EQ(upgrades._upgradeConfigs[1]._resourceName, "JeepSuspension");
  EXPECT_EQ(config.data->Acceleration(), 4500.f);
}

}  // namespace
}  // namespace crag
