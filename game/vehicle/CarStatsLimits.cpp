/*
 * Holds one table of accepted ranges, keyed by statistic name, and looks names up in it. ReadStats
 * uses it to refuse numbers from data that lie outside.
 */
#include "game/vehicle/CarStatsLimits.h"

#include <array>
#include <utility>

namespace crag {
namespace {

constexpr ValueRange kForce{0.0, 1e7};
constexpr ValueRange kDamper{0.0, 1e6};
constexpr ValueRange kTorque{0.0, 1e6};
constexpr ValueRange kShare{0.0, 1.0};
constexpr ValueRange kCoefficient{0.0, 100.0};
constexpr ValueRange kDrag{0.0, 100.0};
constexpr ValueRange kRpm{0.0, 1e5};
constexpr ValueRange kFuelPerStep{0.0, 100.0};

// The keys must be spelled exactly like the property names in CarStatsVO::Fields(). The array size
// is written out, so a new entry needs a higher count. Gravity has its upper end at 0: a positive
// 9.8 is refused, while -9.8 passes.
constexpr std::array<std::pair<std::string_view, ValueRange>, 43> kLimits{{
    {"SuspensionDistance", {0.0, 5.0}},
    {"ForwardSuspensionForce", kForce},
    {"BackSuspensionForce", kForce},
    {"ForwardSuspensionDamper", kDamper},
    {"BackSuspensionDamper", kDamper},
    {"AllSuspensionForceZDivision", {0.001, 1e4}},
    {"SuspensionBottomedOutForce", kForce},
    {"SuspensionBottomedOutDamper", kDamper},
    {"AntiSquat", {-10.0, 10.0}},
    {"ClimbingCoefficient", kCoefficient},
    {"MaxApplyForceToOthers", kForce},
    {"Acceleration", {0.0, 1e5}},
    {"DriveBalance", kShare},
    {"RigidBodyForceRatio", kShare},
    {"DragAmount", kDrag},
    {"MaxSpeed", {1.0, 1000.0}},
    {"MaxRpm", kRpm},
    {"MaxVisualRpm", kRpm},
    {"FuelConsumeIdle", kFuelPerStep},
    {"MovingFuelConsume", kFuelPerStep},
    {"Gravity", {-1000.0, 0.0}},
    {"Mass", {1.0, 1e6}},
    {"Drag", kDrag},
    {"GroundAngularDrag", kDrag},
    {"AirAngularDrag", kDrag},
    {"BrakeTorque", kTorque},
    {"BrakeForce", kForce},
    {"BrakeTorqueIdle", kTorque},
    {"LongitudinalSlipCoeffecient", kCoefficient},
    {"LongitudinalForceCoeffecient", kCoefficient},
    {"NumberOfGroundedWheels", {0.0, 64.0}},
    {"ClimbingSteepness", {0.0, 10.0}},
    {"AllSuspensionForceZMultiplier", kCoefficient},
    {"MaxZBackwardForce", kForce},
    {"BodyTorqueMultiplier", {-100.0, 100.0}},
    {"MaxAngularVelocity", {0.0, 100.0}},
    {"ForwardTorque", kTorque},
    {"ReverseTorque", kTorque},
    {"AirMultiplier", {0.0, 1000.0}},
    {"JumpForceForward", kForce},
    {"JumpForceUp", kForce},
    {"JumpTime", {0.0, 1000.0}},
    {"StageFloorMultiplier", kShare},
}};

}  // namespace

// Returns a copy of the range, or nothing for an unknown name. EnableFuel and JumpCapability have
// no entry, and ReadStats handles those two without asking. The match is case-sensitive, so the
// JSON key "mass" finds nothing where "Mass" does.
std::optional<ValueRange> CarStatsLimits::For(std::string_view property) {
  for (const auto& [name, range] : kLimits) {
    if (name == property) return range;
  }
  return std::nullopt;
}

}  // namespace crag
