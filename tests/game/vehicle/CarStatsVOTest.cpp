// The vehicle statistics record: its defaults, the option names its setters announce, and its JSON form.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/vehicle/CarStatsVO.h"

namespace crag {
namespace {

// Every field's default, by its JSON name (bools and ints as numbers).
const std::map<std::string, double>& Defaults() {
  // A field added to the record needs an entry here as well, since the test below compares the
  // number of fields. The 0 for jumpCapability means "Time" and the 0 for enableFuel means false,
  // as AsNumber converts them.
  static const std::map<std::string, double> defaults{
      {"suspensionDistance", 0.4},          {"forwardSuspensionForce", 30000},   {"backSuspensionForce", 30000},
      {"forwardSuspensionDamper", 50},      {"backSuspensionDamper", 50},         {"allSuspensionForceZDivision", 10},
      {"suspensionBottomedOutForce", 1000}, {"suspensionBottomedOutDamper", 10},  {"antiSquat", -0.12},
      {"climbingCoefficient", 1},           {"maxApplyForceToOthers", 10000},     {"acceleration", 3000},
      {"driveBalance", 0.5},                {"rigidBodyForceRatio", 0.8},         {"dragAmount", 4},
      {"maxSpeed", 100},                    {"maxRpm", 100},                      {"maxVisualRpm", 1000},
      {"fuelConsumeIdle", 0.1},             {"movingFuelConsume", 0.4},           {"gravity", -20},
      {"mass", 1000},                       {"drag", 1},                          {"groundAngularDrag", 4},
      {"airAngularDrag", 0.1},              {"brakeTorque", 1000},                {"brakeForce", 150},
      {"brakeTorqueIdle", 100},             {"longitudinalSlipCoeffecient", 2},   {"longitudinalForceCoeffecient", 0.4},
      {"enableFuel", 0},                    {"numberOfGroundedWheels", 2},        {"climbingSteepness", 0.3},
      {"allSuspensionForceZMultiplier", 1.2}, {"maxZBackwardForce", 10},          {"bodyTorqueMultiplier", 0.1},
      {"maxAngularVelocity", 2.4},          {"forwardTorque", 50},                {"reverseTorque", 50},
      {"airMultiplier", 10},                {"jumpCapability", 0},                {"jumpForceForward", 250},
      {"jumpForceUp", 100},                 {"jumpTime", 5},                      {"stageFloorMultiplier", 1}};
  return defaults;
}

// Brings the three JSON kinds to one number for the table. Any string other than "Time" counts as
// 1, so this tells the default from the rest but does not check that the text is a valid name.
double AsNumber(const engine::Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (value.is_string()) return value.get<std::string>() == "Time" ? 0.0 : 1.0;
  return value.get<double>();
}

TEST(CarStatsVOTest, AFreshRecordHoldsTheDefaultOfEveryField) {
  const engine::Json json = CarStatsVO();
  // Equal sizes, together with every listed name being present, mean that the record writes
  // exactly these fields and no others.
  ASSERT_EQ(json.size(), Defaults().size());
  for (const auto& [name, value] : Defaults()) {
    ASSERT_TRUE(json.contains(name)) << name;
    // The record stores floats, and 0.4 as a float widens to about 0.400000006, so an exact
    // comparison with the table's double would fail.
    EXPECT_NEAR(AsNumber(json.at(name)), value, 1e-6) << name;
  }
  EXPECT_FALSE(CarStatsVO().EnableFuel());
  EXPECT_EQ(CarStatsVO().JumpCapability(), JumpCapability::Time);
}

// Records each option name a record announces.
struct Announcements {
  // The handler captures this, so the object must stay where it was built for as long as it
  // listens. Each name arrives as a view and is copied into a string, so it outlasts the call.
  explicit Announcements(CarStatsVO& stats)
      : subscription(stats.PropertyChanged.Subscribe(
            [this](SROptionsBase*, std::string_view name) { names.emplace_back(name); })) {}
  std::vector<std::string> names;
  // Declared after names, so the list exists before listening starts, and the subscription is
  // destroyed before the list it fills.
  engine::Subscription subscription;
};

struct OptionCase {
  // Only labels the case; the name expected from the record is in option, and the two differ for
  // renamed options.
  const char* property;
  void (*write)(CarStatsVO&);
  const char* option;
};

class OptionNameTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionNameTest, EveryWriteAnnouncesItsOptionName) {
  CarStatsVO stats;
  Announcements heard(stats);
  GetParam().write(stats);
  // Exactly one announcement for a write: neither silence nor a second one under the plain
  // property name.
  ASSERT_EQ(heard.names.size(), 1u);
  EXPECT_EQ(heard.names.front(), GetParam().option);
}

// The BrakeTorqueIdle literal is split in two because a hex escape takes in every hex digit that
// follows: without the split, the d of "dle" would become part of \xB0.
INSTANTIATE_TEST_SUITE_P(
    RenamedAndPlain, OptionNameTest,
    ::testing::Values(OptionCase{"Acceleration", [](CarStatsVO& s) { s.SetAcceleration(10.f); }, "Speed"},
                      OptionCase{"FuelConsumeIdle", [](CarStatsVO& s) { s.SetFuelConsumeIdle(1.f); }, "IdleFuelConsume"},
                      OptionCase{"SuspensionBottomedOutForce", [](CarStatsVO& s) { s.SetSuspensionBottomedOutForce(5.f); },
                                 "SuspensionMaxDepenetrationForce"},
                      // U+0130 in UTF-8, not the ASCII capital I.
                      OptionCase{"BrakeTorqueIdle", [](CarStatsVO& s) { s.SetBrakeTorqueIdle(7.f); }, "\xC4\xB0" "dleBrakeTorque"},
                      OptionCase{"LongitudinalSlipCoeffecient", [](CarStatsVO& s) { s.SetLongitudinalSlipCoeffecient(3.f); },
                                 "LongitudinalSlipCoeffecient"},
                      OptionCase{"MaxSpeed", [](CarStatsVO& s) { s.SetMaxSpeed(3.f); }, "MaxSpeed"},
                      OptionCase{"JumpCapability", [](CarStatsVO& s) { s.SetJumpCapability(JumpCapability::Grounded); },
                                 "JumpCapability"}),
    [](const ::testing::TestParamInfo<OptionCase>& p) { return std::string(p.param.property); });

TEST(CarStatsVOTest, WritingTheValueItAlreadyHoldsStillAnnouncesIt) {
  CarStatsVO stats;
  Announcements heard(stats);
  // The setters do not compare with the old value first. Code that listens must therefore expect
  // announcements without a change, and a listener that writes the same property back would
  // trigger itself again.
  stats.SetMaxSpeed(stats.MaxSpeed());
  stats.SetEnableFuel(stats.EnableFuel());
  EXPECT_EQ(heard.names, (std::vector<std::string>{"MaxSpeed", "EnableFuel"}));
}

TEST(CarStatsVOTest, CopyStatsWritesEveryValueThroughTheSettersOfTheTarget) {
  CarStatsVO from;
  // One field of each type is changed: float, int, bool and enumeration. The others stay at their
  // defaults in both records, so the full count of announcements shows that equal values are
  // written too.
  from.SetMaxSpeed(55.f);
  from.SetNumberOfGroundedWheels(1);
  from.SetEnableFuel(true);
  from.SetJumpCapability(JumpCapability::Grounded);
  CarStatsVO to;
  Announcements heard(to);
  CarStatsVO::CopyStats(from, to);
  EXPECT_EQ(heard.names.size(), static_cast<std::size_t>(CarStatsVO::FieldCount));
  EXPECT_EQ(engine::Json(to), engine::Json(from));
}

TEST(CarStatsVOTest, JsonKeepsMissingFieldsAndRefusesAnUnknownJumpCapability) {
  CarStatsVO stats;
  // Reading changes an existing record in place, so what the text leaves out keeps the value it
  // had, here the default acceleration of 3000.
  from_json(engine::Json::parse(R"({"maxSpeed": 80, "jumpCapability": "Grounded", "enableFuel": true})"), stats);
  EXPECT_EQ(stats.MaxSpeed(), 80.f);
  EXPECT_EQ(stats.JumpCapability(), JumpCapability::Grounded);
  EXPECT_TRUE(stats.EnableFuel());
  EXPECT_EQ(stats.Acceleration(), 3000.f) << "absent: kept";
  // An unknown name or a value of the wrong type throws instead of falling back to a default, so
  // callers that read loose data must be ready to catch it. What the record holds after such a
  // throw is not checked here.
  EXPECT_THROW(from_json(engine::Json::parse(R"({"jumpCapability": "Sometimes"})"), stats), engine::Json::exception);
  EXPECT_THROW(from_json(engine::Json::parse(R"({"mass": "heavy"})"), stats), engine::Json::exception);
}

}  // namespace
}  // namespace crag
