// The live statistics built from the rows and the stored upgrade levels, and the asset's file form.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/io/Json.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/CarStatsLimits.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

// The garage parts and the statistics each takes from the row of its level.
const std::map<std::string, std::set<std::string>>& Groups() {
  // Keyed by the part name as upgrades carry it in nameOnUI, and listing property names, not JSON
  // names. A field in none of the groups, such as Mass, is expected from row 0 whatever the levels
  // are.
  static const std::map<std::string, std::set<std::string>> groups{
      {"Engine",
       {"Acceleration", "MaxSpeed", "MaxRpm", "MaxAngularVelocity", "ForwardTorque", "ReverseTorque", "JumpCapability",
        "JumpTime", "JumpForceForward", "JumpForceUp", "AirMultiplier"}},
      {"Suspension",
       {"ForwardSuspensionDamper", "ForwardSuspensionForce", "SuspensionDistance", "BackSuspensionDamper",
        "BackSuspensionForce", "SuspensionBottomedOutDamper", "SuspensionBottomedOutForce", "BodyTorqueMultiplier"}},
      {"Tires",
       {"ClimbingCoefficient", "LongitudinalForceCoeffecient", "LongitudinalSlipCoeffecient",
        "AllSuspensionForceZDivision", "AllSuspensionForceZMultiplier", "StageFloorMultiplier", "BrakeTorque"}},
      {"Transmission", {"RigidBodyForceRatio", "DriveBalance", "ClimbingSteepness"}}};
  return groups;
}

// Row j of every field holds a value that names the row: j x 1000 + the field's index (the bool and the
// enumeration alternate with the row).
CarStatsVO MarkedRow(int j) {
  // The index k moves on for every field, the bool and the enumeration included, so numbers differ
  // between fields as well as between rows. In row 2 the field with index 5 holds 2005.
  CarStatsVO row;
  int k = 0;
  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    // Picks the setter's value by the accessor's type. The last branch takes whatever is not a
    // float, int or bool to be JumpCapability, so an accessor of a further type would need a
    // branch of its own.
    std::visit(
        [&](const auto& a) {
          using A = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<A, CarStatsVO::Accessor<float>>) {
            (row.*a.set)(static_cast<float>(j * 1000 + k));
          } else if constexpr (std::is_same_v<A, CarStatsVO::Accessor<int>>) {
            (row.*a.set)(j * 1000 + k);
          } else if constexpr (std::is_same_v<A, CarStatsVO::Accessor<bool>>) {
            (row.*a.set)(j % 2 == 1);
          } else {
            (row.*a.set)(j % 2 == 1 ? JumpCapability::Grounded : JumpCapability::Time);
          }
        },
        field.accessor);
    ++k;
  }
  return row;
}

// Whether a built field holds row j's value (the bool and the enumeration only tell the row's parity).
bool FromRow(const CarStatsVO& stats, const CarStatsVO::Field& field, int j) {
  // Comparing through JSON lets one line serve every field type. For the bool and the enumeration
  // rows 0 and 2 look the same, so the EngineTwo case, for instance, proves nothing about
  // JumpCapability.
  const std::string name(field.json);
  return engine::Json(stats)[name] == engine::Json(MarkedRow(j))[name];
}

// The two names do different work: nameOnUI selects the group of statistics, while _resourceName,
// prefixed with "Resource", is the key the level is stored under.
UpgradeResourceVO Upgrade(const std::string& part, const std::string& name) {
  UpgradeResourceVO upgrade;
  upgrade._resourceName = name;
  upgrade.nameOnUI = part;
  return upgrade;
}

struct BuildCase {
  const char* name;
  // A list and not a map, since the order matters and a part may appear twice.
  std::vector<std::pair<std::string, int>> levels;  // part, stored level, in list order
  std::map<std::string, int> expectedRow;           // part → row its group comes from (missing: 0)
};

class BuildStatsTest : public testing::EngineTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuildStatsTest, EachPartTakesItsGroupFromTheRowOfItsLevelAndTheRestFromRowZero) {
  // Valid levels are 0 to 3, which is why level 9 is expected to use row 3 and level -2 row 0.
  constexpr int rows = 4;
  CarConfigSO config;
  std::vector<CarStatsVO> marked;
  for (int j = 0; j < rows; ++j) marked.push_back(MarkedRow(j));
  config.SetRows(marked);
  std::vector<UpgradeResourceVO> upgrades;
  int n = 0;
  for (const auto& [part, level] : GetParam().levels) {
    // The running number gives repeated parts separate save keys. Engine listed twice becomes
    // CarEngine0 and CarEngine1, so the second level does not overwrite the first and the build
    // really sees two entries.
    const std::string key = "Car" + part + std::to_string(n++);
    SaveLoadController::SetInt("Resource" + key, level);
    upgrades.push_back(Upgrade(part, key));
  }
  config.BuildStatsFromUpgrades(upgrades);

  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    // Stays 0 for a field that belongs to no group or whose part the case does not mention, so
    // every field is checked and not just the upgraded ones.
    int expected = 0;
    for (const auto& [part, properties] : Groups()) {
      if (properties.contains(std::string(field.property)) && GetParam().expectedRow.contains(part)) {
        expected = GetParam().expectedRow.at(part);
      }
    }
    EXPECT_TRUE(FromRow(*config.data, field, expected)) << field.property << " should come from row " << expected;
  }
}

// The case name becomes part of the test name, where only letters, digits and underscores are
// allowed, so these names have no spaces. Part names are matched by exact case: "engine" counts as
// unknown, just like "Paint".
INSTANTIATE_TEST_SUITE_P(
    Levels, BuildStatsTest,
    ::testing::Values(
        BuildCase{"AllZero", {{"Engine", 0}, {"Suspension", 0}, {"Tires", 0}, {"Transmission", 0}}, {}},
        BuildCase{"EngineTwo", {{"Engine", 2}, {"Suspension", 0}, {"Tires", 0}, {"Transmission", 0}}, {{"Engine", 2}}},
        BuildCase{"Mixed",
                  {{"Transmission", 3}, {"Tires", 1}, {"Engine", 2}, {"Suspension", 3}},
                  {{"Engine", 2}, {"Suspension", 3}, {"Tires", 1}, {"Transmission", 3}}},
        BuildCase{"LaterDuplicateWins", {{"Engine", 1}, {"Engine", 3}}, {{"Engine", 3}}},
        BuildCase{"UnknownPartChangesNothing", {{"Paint", 3}, {"engine", 2}}, {}},
        BuildCase{"LevelBeyondTheRowsUsesTheLastRow", {{"Engine", 9}, {"Tires", -2}}, {{"Engine", 3}, {"Tires", 0}}}),
    [](const ::testing::TestParamInfo<BuildCase>& p) { return std::string(p.param.name); });

class CarConfigSOTest : public testing::EngineTest {};

TEST_F(CarConfigSOTest, ALevelOutsideTheRowsIsReportedOnce) {
  CarConfigSO config;
  config.SetName("car_test");
  config.SetRows({CarStatsVO(), CarStatsVO()});
  SaveLoadController::SetInt("ResourceTestEngine", 5);
  const std::vector<UpgradeResourceVO> upgrades{Upgrade("Engine", "TestEngine")};
  config.BuildStatsFromUpgrades(upgrades);
  // One warning for the upgrade, although the Engine group takes eleven fields from the row.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

TEST_F(CarConfigSOTest, WithoutRowsTheLiveRecordIsTheDefaultRecord) {
  CarConfigSO config;
  config.BuildStatsFromUpgrades({});
  ASSERT_NE(config.data, nullptr);
  EXPECT_EQ(engine::Json(*config.data), engine::Json(CarStatsVO()));
  // Having no rows counts as an error, yet data still points to a usable record, so readers need
  // no null check after a build.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(CarConfigSOTest, EveryBuildMakesANewRecordSoHoldersOfTheOldOneSeeNoChange) {
  CarConfigSO config;
  CarStatsVO fast;
  fast.SetMaxSpeed(120.f);
  config.SetRows({fast});
  // SetRows has already built a live record, the one with 120. Copying the shared pointer keeps
  // that record alive after the next build replaces it.
  const std::shared_ptr<CarStatsVO> before = config.data;
  // Editing a row does not touch the live record; the new speed shows only after the build on the
  // next line.
  config.carStatsVOs[0].SetMaxSpeed(60.f);
  config.BuildStatsFromUpgrades({});
  EXPECT_NE(config.data, before);
  EXPECT_EQ(before->MaxSpeed(), 120.f);
  EXPECT_EQ(config.data->MaxSpeed(), 60.f);
}

TEST_F(CarConfigSOTest, LaterRowsInTheFileStartFromRowZero) {
  CarConfigSO config;
  from_json(engine::Json::parse(R"({"pageID": "Jeep", "carStatsVOs": [
      {"mass": 900, "maxSpeed": 90}, {"maxSpeed": 95}, {"mass": 950}]})"),
            config);
  // Row 1 gives only a speed and takes mass 900 from row 0. Row 2 gives only a mass, and its speed
  // is row 0's 90, not the 95 of the row just before it.
  ASSERT_EQ(config.carStatsVOs.size(), 3u);
  EXPECT_EQ(config.pageID, "Jeep");
  EXPECT_EQ(config.carStatsVOs[1].Mass(), 900.f);
  EXPECT_EQ(config.carStatsVOs[1].MaxSpeed(), 95.f);
  EXPECT_EQ(config.carStatsVOs[2].MaxSpeed(), 90.f);
  EXPECT_EQ(config.carStatsVOs[2].Mass(), 950.f);
  EXPECT_EQ(config.carStatsVOs[0].Acceleration(), 3000.f) << "row 0 starts from the record's defaults";
}

// A number the vehicle cannot drive with is not taken from the file: row 0 keeps the record's default, a later
// row the value of row 0, and the asset gives one warning line for all of them.
TEST_F(CarConfigSOTest, StatisticsOutsideTheirRangesKeepTheValueTheRowStartsFrom) {
  struct Case {
    const char* member;
    // Kept as JSON text because it is pasted into the document unchanged, which lets a case hold
    // numbers that fit no field.
    const char* value;
    bool refused;
  };
  // 1e39 does not fit a float and 1e20 does not fit an int, so these have to be judged before they
  // are narrowed to the field's type. The last two cases show that unusual values within range are
  // accepted.
  const std::vector<Case> cases = {
      {"mass", "0", true},
      {"mass", "1e38", true},
      {"mass", "-50", true},
      {"gravity", "-1e30", true},
      {"gravity", "15", true},
      {"acceleration", "-3000", true},
      {"acceleration", "1e12", true},
      {"maxSpeed", "0", true},
      {"maxSpeed", "1e39", true},
      {"driveBalance", "1.5", true},
      {"allSuspensionForceZDivision", "0", true},
      {"numberOfGroundedWheels", "1e20", true},
      {"stageFloorMultiplier", "-2", true},
      {"mass", "1", false},
      {"gravity", "-981", false},
  };
  const engine::Json defaults(CarStatsVO{});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + c.value);
    // The warnings are counted per case, so lines from the case before must go.
    log().Clear();
    CarConfigSO config;
    config.SetName("car_test");
    // Doubled braces stand for single ones in the format string. The first case gives
    // {"carStatsVOs": [{"mass": 0}, {"mass": 0}]}, the same value in both rows.
    from_json(engine::Json::parse(fmt::format(R"({{"carStatsVOs": [{{"{0}": {1}}}, {{"{0}": {1}}}]}})", c.member, c.value)),
              config);
    ASSERT_EQ(config.carStatsVOs.size(), 2u);
    // One expected value serves both rows: when the value is refused, row 0 keeps the default and
    // row 1 starts from row 0, so it ends at that default too.
    const double expected = c.refused ? defaults[c.member].get<double>() : std::stod(c.value);
    for (const CarStatsVO& row : config.carStatsVOs) {
      EXPECT_DOUBLE_EQ(engine::Json(row)[c.member].get<double>(), expected);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), c.refused ? 1 : 0);
    // The single warning must also name the second row's member, which shows that it covers both
    // refusals and not just the first.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "carStatsVOs[1]." + std::string(c.member)), c.refused ? 1 : 0);
  }
}

TEST_F(CarConfigSOTest, RowsThatAreNotAListOfRecordsGiveTheDefaultRecordAndOneWarning) {
  struct Case {
    const char* rows;
    std::size_t rowCount;
  };
  // A value that is not a list gives no rows at all. In a list, each entry that is not a record
  // still takes up a row, filled with defaults, so the levels of the rows after it do not shift.
  const std::vector<Case> cases = {{"5", 0}, {R"("rows")", 0}, {R"({"mass": 900})", 0}, {"null", 0}, {"[7, true]", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    log().Clear();
    CarConfigSO config;
    config.SetName("car_test");
    from_json(engine::Json::parse(std::string(R"({"pageID": "Jeep", "carStatsVOs": )") + c.rows + "}"), config);
    EXPECT_EQ(config.carStatsVOs.size(), c.rowCount);
    config.BuildStatsFromUpgrades({});
    EXPECT_EQ(engine::Json(*config.data), engine::Json(CarStatsVO()));
    // With no rows the build reports an error, not a warning, so the one warning counted here
    // comes from reading the file.
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
  }
}

// The limits are wide enough for every default and every shipped vehicle.
TEST_F(CarConfigSOTest, EveryDefaultAndEveryShippedVehicleLiesWithinTheLimits) {
  const engine::Json defaults(CarStatsVO{});
  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    const engine::Json& value = defaults[std::string(field.json)];
    // The bool and the enumeration are not numbers in JSON and have no range to test.
    if (!value.is_number()) continue;
    const std::optional<ValueRange> range = CarStatsLimits::For(field.property);
    // A numeric field added to the record without a limit fails here.
    ASSERT_TRUE(range.has_value()) << field.property << " has no limit";
    EXPECT_TRUE(range->Contains(value.get<double>())) << field.property;
  }
  for (const char* name : {"car_bike", "car_jeep", "car_racer", "car_truck"}) {
    const CarConfigSO* config = engine::AssetDatabase::LoadConfig<CarConfigSO>(name);
    // With a single row every upgrade level would give the same statistics.
    EXPECT_GT(config->carStatsVOs.size(), 1u) << name;
  }
  // This is what checks the shipped numbers: a value refused on loading would leave a warning.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
