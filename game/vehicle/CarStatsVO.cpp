/*
 * Drives copying, the options panel, and JSON reading and writing from one table of statistics.
 * Each entry ties a property name and a JSON key to a getter and setter of the right type, and the
 * functions walk the table and use std::visit to reach the typed pair. A statistic added to the
 * table is therefore picked up by all of them. The property name is also the key for
 * CarStatsLimits and for the part groups in CarConfigSO, so renaming one means changing it there
 * too.
 */
#include "game/vehicle/CarStatsVO.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/vehicle/CarStatsLimits.h"

namespace crag {
namespace {

using Stats = CarStatsVO;
template <class T>
using Acc = CarStatsVO::Accessor<T>;

// Accepts the two names, case-sensitive, or the integers 0 and 1 as the enumerator's value.
// Anything else, such as "time", 2 or 1.0, throws a JSON type error; unlike a number out of range,
// it is not collected in the RangeCheck.
JumpCapability JumpCapabilityFromJson(const engine::Json& json) {
  if (json.is_string()) {
    const std::string name = json.get<std::string>();
    if (name == "Time") return JumpCapability::Time;
    if (name == "Grounded") return JumpCapability::Grounded;
  } else if (json.is_number_integer()) {
    const int value = json.get<int>();
    if (value == 0 || value == 1) return static_cast<JumpCapability>(value);
  }
  throw engine::Json::type_error::create(302, "jumpCapability is neither \"Time\" nor \"Grounded\"", &json);
}

}  // namespace

const std::array<CarStatsVO::Field, CarStatsVO::FieldCount>& CarStatsVO::Fields() {
  // Built on the first call and shared from then on, so it is ready even for callers that run
  // during static initialisation. The two numbers at the end of some entries are the panel's min
  // and max from DescribeOptions; values from data are checked against CarStatsLimits instead, so
  // a changed range may need both places.
  static const std::array<Field, FieldCount> fields{{
      {"SuspensionDistance", "suspensionDistance", Acc<float>{&Stats::SuspensionDistance, &Stats::SetSuspensionDistance}, 0.f, 5.f},
      {"ForwardSuspensionForce", "forwardSuspensionForce", Acc<float>{&Stats::ForwardSuspensionForce, &Stats::SetForwardSuspensionForce}},
      {"BackSuspensionForce", "backSuspensionForce", Acc<float>{&Stats::BackSuspensionForce, &Stats::SetBackSuspensionForce}},
      {"ForwardSuspensionDamper", "forwardSuspensionDamper", Acc<float>{&Stats::ForwardSuspensionDamper, &Stats::SetForwardSuspensionDamper}},
      {"BackSuspensionDamper", "backSuspensionDamper", Acc<float>{&Stats::BackSuspensionDamper, &Stats::SetBackSuspensionDamper}},
      {"AllSuspensionForceZDivision", "allSuspensionForceZDivision", Acc<float>{&Stats::AllSuspensionForceZDivision, &Stats::SetAllSuspensionForceZDivision}},
      {"SuspensionBottomedOutForce", "suspensionBottomedOutForce", Acc<float>{&Stats::SuspensionBottomedOutForce, &Stats::SetSuspensionBottomedOutForce}},
      {"SuspensionBottomedOutDamper", "suspensionBottomedOutDamper", Acc<float>{&Stats::SuspensionBottomedOutDamper, &Stats::SetSuspensionBottomedOutDamper}},
      {"AntiSquat", "antiSquat", Acc<float>{&Stats::AntiSquat, &Stats::SetAntiSquat}},
      {"ClimbingCoefficient", "climbingCoefficient", Acc<float>{&Stats::ClimbingCoefficient, &Stats::SetClimbingCoefficient}},
      {"MaxApplyForceToOthers", "maxApplyForceToOthers", Acc<float>{&Stats::MaxApplyForceToOthers, &Stats::SetMaxApplyForceToOthers}},
      {"Acceleration", "acceleration", Acc<float>{&Stats::Acceleration, &Stats::SetAcceleration}},
      {"DriveBalance", "driveBalance", Acc<float>{&Stats::DriveBalance, &Stats::SetDriveBalance}, 0.f, 1.f},
      {"RigidBodyForceRatio", "rigidBodyForceRatio", Acc<float>{&Stats::RigidBodyForceRatio, &Stats::SetRigidBodyForceRatio}, 0.f, 1.f},
      {"DragAmount", "dragAmount", Acc<float>{&Stats::DragAmount, &Stats::SetDragAmount}},
      {"MaxSpeed", "maxSpeed", Acc<float>{&Stats::MaxSpeed, &Stats::SetMaxSpeed}},
      {"MaxRpm", "maxRpm", Acc<float>{&Stats::MaxRpm, &Stats::SetMaxRpm}},
      {"MaxVisualRpm", "maxVisualRpm", Acc<float>{&Stats::MaxVisualRpm, &Stats::SetMaxVisualRpm}},
      {"FuelConsumeIdle", "fuelConsumeIdle", Acc<float>{&Stats::FuelConsumeIdle, &Stats::SetFuelConsumeIdle}},
      {"MovingFuelConsume", "movingFuelConsume", Acc<float>{&Stats::MovingFuelConsume, &Stats::SetMovingFuelConsume}},
      {"Gravity", "gravity", Acc<float>{&Stats::Gravity, &Stats::SetGravity}},
      {"Mass", "mass", Acc<float>{&Stats::Mass, &Stats::SetMass}},
      {"Drag", "drag", Acc<float>{&Stats::Drag, &Stats::SetDrag}},
      {"GroundAngularDrag", "groundAngularDrag", Acc<float>{&Stats::GroundAngularDrag, &Stats::SetGroundAngularDrag}},
      {"AirAngularDrag", "airAngularDrag", Acc<float>{&Stats::AirAngularDrag, &Stats::SetAirAngularDrag}},
      {"BrakeTorque", "brakeTorque", Acc<float>{&Stats::BrakeTorque, &Stats::SetBrakeTorque}},
      {"BrakeForce", "brakeForce", Acc<float>{&Stats::BrakeForce, &Stats::SetBrakeForce}},
      {"BrakeTorqueIdle", "brakeTorqueIdle", Acc<float>{&Stats::BrakeTorqueIdle, &Stats::SetBrakeTorqueIdle}},
      {"LongitudinalSlipCoeffecient", "longitudinalSlipCoeffecient", Acc<float>{&Stats::LongitudinalSlipCoeffecient, &Stats::SetLongitudinalSlipCoeffecient}},
      {"LongitudinalForceCoeffecient", "longitudinalForceCoeffecient", Acc<float>{&Stats::LongitudinalForceCoeffecient, &Stats::SetLongitudinalForceCoeffecient}},
      {"EnableFuel", "enableFuel", Acc<bool>{&Stats::EnableFuel, &Stats::SetEnableFuel}},
      {"NumberOfGroundedWheels", "numberOfGroundedWheels", Acc<int>{&Stats::NumberOfGroundedWheels, &Stats::SetNumberOfGroundedWheels}},
      {"ClimbingSteepness", "climbingSteepness", Acc<float>{&Stats::ClimbingSteepness, &Stats::SetClimbingSteepness}},
      {"AllSuspensionForceZMultiplier", "allSuspensionForceZMultiplier", Acc<float>{&Stats::AllSuspensionForceZMultiplier, &Stats::SetAllSuspensionForceZMultiplier}},
      {"MaxZBackwardForce", "maxZBackwardForce", Acc<float>{&Stats::MaxZBackwardForce, &Stats::SetMaxZBackwardForce}},
      {"BodyTorqueMultiplier", "bodyTorqueMultiplier", Acc<float>{&Stats::BodyTorqueMultiplier, &Stats::SetBodyTorqueMultiplier}},
      {"MaxAngularVelocity", "maxAngularVelocity", Acc<float>{&Stats::MaxAngularVelocity, &Stats::SetMaxAngularVelocity}},
      {"ForwardTorque", "forwardTorque", Acc<float>{&Stats::ForwardTorque, &Stats::SetForwardTorque}},
      {"ReverseTorque", "reverseTorque", Acc<float>{&Stats::ReverseTorque, &Stats::SetReverseTorque}},
      {"AirMultiplier", "airMultiplier", Acc<float>{&Stats::AirMultiplier, &Stats::SetAirMultiplier}},
      {"JumpCapability", "jumpCapability", Acc<crag::JumpCapability>{&Stats::JumpCapability, &Stats::SetJumpCapability}},
      {"JumpForceForward", "jumpForceForward", Acc<float>{&Stats::JumpForceForward, &Stats::SetJumpForceForward}},
      {"JumpForceUp", "jumpForceUp", Acc<float>{&Stats::JumpForceUp, &Stats::SetJumpForceUp}},
      {"JumpTime", "jumpTime", Acc<float>{&Stats::JumpTime, &Stats::SetJumpTime}},
      {"StageFloorMultiplier", "stageFloorMultiplier", Acc<float>{&Stats::StageFloorMultiplier, &Stats::SetStageFloorMultiplier}},
  }};
  return fields;
}

// Writes into the existing `to` through its setters, so whoever holds that record sees the new
// values. CarConfigSO relies on this to fill a record it has just created.
void CarStatsVO::CopyStats(const CarStatsVO& from, CarStatsVO& to) {
  for (const Field& field : Fields()) {
    std::visit([&](const auto& a) { (to.*a.set)((from.*a.get)()); }, field.accessor);
  }
}

void CarStatsVO::DescribeOptions(Description& description) const {
  const std::string category(Category);
  for (const Field& field : Fields()) {
    std::visit(
        [&](const auto& a) {
          using A = std::decay_t<decltype(a)>;
          // The enumeration goes to the panel as an index through its own pair of accessors and
          // gets no min or max here. The test is made at compile time, because the other branch
          // passes the typed getter and setter straight on.
          if constexpr (std::is_same_v<A, Accessor<crag::JumpCapability>>) {
            description.AddProperty(std::string(field.property), &CarStatsVO::JumpCapabilityIndex,
                                    &CarStatsVO::SetJumpCapabilityIndex, category);
          } else {
            Property& p = description.AddProperty(std::string(field.property), a.get, a.set, category);
            p.min = field.min;
            p.max = field.max;
          }
        },
        field.accessor);
  }
  description.AddAction("Reset", &CarStatsVO::Reset, category);
}

// Overwrites just the statistics named in `json`; the others keep what `stats` already holds,
// which is how a later row inherits from row 0. A number out of range is noted in `check` and the
// present value stays. A value of the wrong JSON type throws, and fields read before it have then
// already been changed.
void ReadStats(const engine::Json& json, CarStatsVO& stats, RangeCheck& check, std::string_view prefix) {
  if (!json.is_object()) {
    check.Note(fmt::format("{}is not a JSON object", prefix.empty() ? std::string() : std::string(prefix) + " "));
    return;
  }
  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    const auto member = json.find(field.json);
    // A missing key is normal, since rows list only their differences, so it is not noted.
    if (member == json.end()) continue;
    std::visit(
        [&](const auto& a) {
          using A = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<A, Acc<crag::JumpCapability>>) {
            (stats.*a.set)(JumpCapabilityFromJson(*member));
          } else if constexpr (std::is_same_v<A, Acc<bool>>) {
            (stats.*a.set)(member->template get<bool>());
          } else {
            // Read wide, so a value beyond the field's type is refused rather than converted.
            using T = std::decay_t<decltype((stats.*a.get)())>;
            // For "mass": 0 the range is 1 to 1e6, so the value is refused and the mass stays as
            // it was.
            const std::optional<ValueRange> range = CarStatsLimits::For(field.property);
            const double value = member->template get<double>();
            // The full path used in messages: prefix "carStatsVOs[2]" and key "mass" give
            // "carStatsVOs[2].mass", and with an empty prefix just "mass".
            const std::string name = fmt::format("{}{}{}", prefix, prefix.empty() ? "" : ".", field.json);
            // Every numeric statistic has a limit (a test holds the table to that); this is only the last guard.
            const ValueRange accepted = range.value_or(ValueRange{-1e9, 1e9});
            (stats.*a.set)(check.Checked<T>(name, value, accepted, (stats.*a.get)()));
          }
        },
        field.accessor);
  }
}

// Reads a single record with a check of its own and reports once at the end. CarConfigSO calls
// ReadStats directly instead, so that all its rows share one check and one report.
void from_json(const engine::Json& json, CarStatsVO& stats) {
  RangeCheck check("Vehicle statistics");
  ReadStats(json, stats, check, {});
  check.Report("those values are left as they were");
}

// Writes the whole table, including values still at their defaults, under the same keys that
// ReadStats looks up.
void to_json(engine::Json& json, const CarStatsVO& stats) {
  json = engine::Json::object();
  for (const CarStatsVO::Field& field : CarStatsVO::Fields()) {
    std::visit(
        [&](const auto& a) {
          using A = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<A, Acc<crag::JumpCapability>>) {
            // Written as a name, in the spelling JumpCapabilityFromJson accepts, so the output can
            // be read back.
            json[std::string(field.json)] = (stats.*a.get)() == JumpCapability::Time ? "Time" : "Grounded";
          } else {
            // The getter's type decides the JSON type: EnableFuel becomes true or false, as
            // ReadStats expects, and the wheel count an integer.
            json[std::string(field.json)] = (stats.*a.get)();
          }
        },
        field.accessor);
  }
}

}  // namespace crag
