#pragma once
// Every tunable number of one vehicle: suspension, drive, braking, fuel, body physics, tyre friction, climbing,
// lean torque and jump. A vehicle's configuration keeps one record per upgrade level and one live record that the
// vehicle, its wheels, the lean torque and the gravity read at the moment of use.
//
// The record is also a debug option set: every setter stores the value and then announces its option name (the
// property name, except for the four listed in the .cpp), also when the value did not change, so the debug panel
// and anything listening see each write. Forces are in N, torques in N·m, speeds in units/s, masses in kg.
//
// Fields(), in declaration order, is the one list the JSON form, the copy and the panel are built from; in JSON
// each field is named as in the code ("maxSpeed") and a missing one keeps the value it had.

#include <array>
#include <string_view>
#include <variant>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"
#include "framework/utility/RangeCheck.h"
#include "game/vehicle/JumpCapability.h"

namespace crag {

class CarStatsVO : public SROptionsBase {
 public:
  static constexpr std::string_view Category = "CarStatsVO";
  static constexpr int FieldCount = 45;

  template <class T>
  struct Accessor {
    T (CarStatsVO::*get)() const;
    void (CarStatsVO::*set)(T);
  };
  struct Field {
    std::string_view property;  // "MaxSpeed"
    std::string_view json;      // "maxSpeed"
    std::variant<Accessor<float>, Accessor<int>, Accessor<bool>, Accessor<crag::JumpCapability>> accessor;
    float min = 0.f;  // editor range; min == max: none
    float max = 0.f;
  };
  [[nodiscard]] static const std::array<Field, FieldCount>& Fields();

  CarStatsVO() = default;
  CarStatsVO(const CarStatsVO&) = default;  // values only (SROptionsBase copies no listeners)
  CarStatsVO& operator=(const CarStatsVO&) = default;
  ~CarStatsVO() override = default;

  void Reset() override { SROptionsBase::Reset(); }
  [[nodiscard]] std::string DisplayName() const override { return std::string(Category); }

  // Writes every value of `from` into `to` through `to`'s setters, in declaration order.
  static void CopyStats(const CarStatsVO& from, CarStatsVO& to);

  [[nodiscard]] float SuspensionDistance() const { return suspensionDistance; }
  void SetSuspensionDistance(float v) { Set(suspensionDistance, v, "SuspensionDistance"); }
  [[nodiscard]] float ForwardSuspensionForce() const { return forwardSuspensionForce; }
  void SetForwardSuspensionForce(float v) { Set(forwardSuspensionForce, v, "ForwardSuspensionForce"); }
  [[nodiscard]] float BackSuspensionForce() const { return backSuspensionForce; }
  void SetBackSuspensionForce(float v) { Set(backSuspensionForce, v, "BackSuspensionForce"); }
  [[nodiscard]] float ForwardSuspensionDamper() const { return forwardSuspensionDamper; }
  void SetForwardSuspensionDamper(float v) { Set(forwardSuspensionDamper, v, "ForwardSuspensionDamper"); }
  [[nodiscard]] float BackSuspensionDamper() const { return backSuspensionDamper; }
  void SetBackSuspensionDamper(float v) { Set(backSuspensionDamper, v, "BackSuspensionDamper"); }
  [[nodiscard]] float AllSuspensionForceZDivision() const { return allSuspensionForceZDivision; }
  void SetAllSuspensionForceZDivision(float v) { Set(allSuspensionForceZDivision, v, "AllSuspensionForceZDivision"); }
  [[nodiscard]] float SuspensionBottomedOutForce() const { return suspensionBottomedOutForce; }
  void SetSuspensionBottomedOutForce(float v) { Set(suspensionBottomedOutForce, v, "SuspensionMaxDepenetrationForce"); }
  [[nodiscard]] float SuspensionBottomedOutDamper() const { return suspensionBottomedOutDamper; }
  void SetSuspensionBottomedOutDamper(float v) { Set(suspensionBottomedOutDamper, v, "SuspensionBottomedOutDamper"); }
  [[nodiscard]] float AntiSquat() const { return antiSquat; }
  void SetAntiSquat(float v) { Set(antiSquat, v, "AntiSquat"); }
  [[nodiscard]] float ClimbingCoefficient() const { return climbingCoefficient; }
  void SetClimbingCoefficient(float v) { Set(climbingCoefficient, v, "ClimbingCoefficient"); }
  [[nodiscard]] float MaxApplyForceToOthers() const { return maxApplyForceToOthers; }
  void SetMaxApplyForceToOthers(float v) { Set(maxApplyForceToOthers, v, "MaxApplyForceToOthers"); }
  [[nodiscard]] float Acceleration() const { return acceleration; }
  void SetAcceleration(float v) { Set(acceleration, v, "Speed"); }
  [[nodiscard]] float DriveBalance() const { return driveBalance; }
  void SetDriveBalance(float v) { Set(driveBalance, v, "DriveBalance"); }
  [[nodiscard]] float RigidBodyForceRatio() const { return rigidBodyForceRatio; }
  void SetRigidBodyForceRatio(float v) { Set(rigidBodyForceRatio, v, "RigidBodyForceRatio"); }
  [[nodiscard]] float DragAmount() const { return dragAmount; }
  void SetDragAmount(float v) { Set(dragAmount, v, "DragAmount"); }
  [[nodiscard]] float MaxSpeed() const { return maxSpeed; }
  void SetMaxSpeed(float v) { Set(maxSpeed, v, "MaxSpeed"); }
  [[nodiscard]] float MaxRpm() const { return maxRpm; }
  void SetMaxRpm(float v) { Set(maxRpm, v, "MaxRpm"); }
  [[nodiscard]] float MaxVisualRpm() const { return maxVisualRpm; }
  void SetMaxVisualRpm(float v) { Set(maxVisualRpm, v, "MaxVisualRpm"); }
  [[nodiscard]] float FuelConsumeIdle() const { return fuelConsumeIdle; }
  void SetFuelConsumeIdle(float v) { Set(fuelConsumeIdle, v, "IdleFuelConsume"); }
  [[nodiscard]] float MovingFuelConsume() const { return movingFuelConsume; }
  void SetMovingFuelConsume(float v) { Set(movingFuelConsume, v, "MovingFuelConsume"); }
  [[nodiscard]] float Gravity() const { return gravity; }
  void SetGravity(float v) { Set(gravity, v, "Gravity"); }
  [[nodiscard]] float Mass() const { return mass; }
  void SetMass(float v) { Set(mass, v, "Mass"); }
  [[nodiscard]] float Drag() const { return drag; }
  void SetDrag(float v) { Set(drag, v, "Drag"); }
  [[nodiscard]] float GroundAngularDrag() const { return groundAngularDrag; }
  void SetGroundAngularDrag(float v) { Set(groundAngularDrag, v, "GroundAngularDrag"); }
  [[nodiscard]] float AirAngularDrag() const { return airAngularDrag; }
  void SetAirAngularDrag(float v) { Set(airAngularDrag, v, "AirAngularDrag"); }
  [[nodiscard]] float BrakeTorque() const { return brakeTorque; }
  void SetBrakeTorque(float v) { Set(brakeTorque, v, "BrakeTorque"); }
  [[nodiscard]] float BrakeForce() const { return brakeForce; }
  void SetBrakeForce(float v) { Set(brakeForce, v, "BrakeForce"); }
  [[nodiscard]] float BrakeTorqueIdle() const { return brakeTorqueIdle; }
  // The option name begins with U+0130 (LATIN CAPITAL LETTER I WITH DOT ABOVE), as the panel has always shown it.
  void SetBrakeTorqueIdle(float v) { Set(brakeTorqueIdle, v, "\u0130dleBrakeTorque"); }
  [[nodiscard]] float LongitudinalSlipCoeffecient() const { return longitudinalSlipCoeffecient; }
  void SetLongitudinalSlipCoeffecient(float v) { Set(longitudinalSlipCoeffecient, v, "LongitudinalSlipCoeffecient"); }
  [[nodiscard]] float LongitudinalForceCoeffecient() const { return longitudinalForceCoeffecient; }
  void SetLongitudinalForceCoeffecient(float v) {
    Set(longitudinalForceCoeffecient, v, "LongitudinalForceCoeffecient");
  }
  [[nodiscard]] bool EnableFuel() const { return enableFuel; }
  void SetEnableFuel(bool v) { Set(enableFuel, v, "EnableFuel"); }
  [[nodiscard]] int NumberOfGroundedWheels() const { return numberOfGroundedWheels; }
  void SetNumberOfGroundedWheels(int v) { Set(numberOfGroundedWheels, v, "NumberOfGroundedWheels"); }
  [[nodiscard]] float ClimbingSteepness() const { return climbingSteepness; }
  void SetClimbingSteepness(float v) { Set(climbingSteepness, v, "ClimbingSteepness"); }
  [[nodiscard]] float AllSuspensionForceZMultiplier() const { return allSuspensionForceZMultiplier; }
  void SetAllSuspensionForceZMultiplier(float v) {
    Set(allSuspensionForceZMultiplier, v, "AllSuspensionForceZMultiplier");
  }
  [[nodiscard]] float MaxZBackwardForce() const { return maxZBackwardForce; }
  void SetMaxZBackwardForce(float v) { Set(maxZBackwardForce, v, "MaxZBackwardForce"); }
  [[nodiscard]] float BodyTorqueMultiplier() const { return bodyTorqueMultiplier; }
  void SetBodyTorqueMultiplier(float v) { Set(bodyTorqueMultiplier, v, "BodyTorqueMultiplier"); }
  [[nodiscard]] float MaxAngularVelocity() const { return maxAngularVelocity; }
  void SetMaxAngularVelocity(float v) { Set(maxAngularVelocity, v, "MaxAngularVelocity"); }
  [[nodiscard]] float ForwardTorque() const { return forwardTorque; }
  void SetForwardTorque(float v) { Set(forwardTorque, v, "ForwardTorque"); }
  [[nodiscard]] float ReverseTorque() const { return reverseTorque; }
  void SetReverseTorque(float v) { Set(reverseTorque, v, "ReverseTorque"); }
  [[nodiscard]] float AirMultiplier() const { return airMultiplier; }
  void SetAirMultiplier(float v) { Set(airMultiplier, v, "AirMultiplier"); }
  [[nodiscard]] crag::JumpCapability JumpCapability() const { return jumpCapability; }
  void SetJumpCapability(crag::JumpCapability v) { Set(jumpCapability, v, "JumpCapability"); }
  [[nodiscard]] float JumpForceForward() const { return jumpForceForward; }
  void SetJumpForceForward(float v) { Set(jumpForceForward, v, "JumpForceForward"); }
  [[nodiscard]] float JumpForceUp() const { return jumpForceUp; }
  void SetJumpForceUp(float v) { Set(jumpForceUp, v, "JumpForceUp"); }
  [[nodiscard]] float JumpTime() const { return jumpTime; }
  void SetJumpTime(float v) { Set(jumpTime, v, "JumpTime"); }
  [[nodiscard]] float StageFloorMultiplier() const { return stageFloorMultiplier; }
  void SetStageFloorMultiplier(float v) { Set(stageFloorMultiplier, v, "StageFloorMultiplier"); }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  template <class T>
  void Set(T& field, T value, std::string_view option) {
    field = value;
    OnPropertyChanged(option);
  }
  // The panel edits the enumeration as its integer.
  [[nodiscard]] int JumpCapabilityIndex() const { return static_cast<int>(jumpCapability); }
  void SetJumpCapabilityIndex(int v) { SetJumpCapability(static_cast<crag::JumpCapability>(v)); }

  float suspensionDistance = 0.4f;
  float forwardSuspensionForce = 30000.f;
  float backSuspensionForce = 30000.f;
  float forwardSuspensionDamper = 50.f;
  float backSuspensionDamper = 50.f;
  float allSuspensionForceZDivision = 10.f;
  float suspensionBottomedOutForce = 1000.f;
  float suspensionBottomedOutDamper = 10.f;
  float antiSquat = -0.12f;
  float climbingCoefficient = 1.f;
  float maxApplyForceToOthers = 10000.f;
  float acceleration = 3000.f;
  float driveBalance = 0.5f;
  float rigidBodyForceRatio = 0.8f;
  float dragAmount = 4.f;
  float maxSpeed = 100.f;
  float maxRpm = 100.f;
  float maxVisualRpm = 1000.f;
  float fuelConsumeIdle = 0.1f;
  float movingFuelConsume = 0.4f;
  float gravity = -20.f;
  float mass = 1000.f;
  float drag = 1.f;
  float groundAngularDrag = 4.f;
  float airAngularDrag = 0.1f;
  float brakeTorque = 1000.f;
  float brakeForce = 150.f;
  float brakeTorqueIdle = 100.f;
  float longitudinalSlipCoeffecient = 2.f;
  float longitudinalForceCoeffecient = 0.4f;
  bool enableFuel = false;
  int numberOfGroundedWheels = 2;
  float climbingSteepness = 0.3f;
  float allSuspensionForceZMultiplier = 1.2f;
  float maxZBackwardForce = 10.f;
  float bodyTorqueMultiplier = 0.1f;
  float maxAngularVelocity = 2.4f;
  float forwardTorque = 50.f;
  float reverseTorque = 50.f;
  float airMultiplier = 10.f;
  crag::JumpCapability jumpCapability = crag::JumpCapability::Time;
  float jumpForceForward = 250.f;
  float jumpForceUp = 100.f;
  float jumpTime = 5.f;
  float stageFloorMultiplier = 1.f;
};

// Members missing from the JSON object keep their current values, and so do numbers outside their accepted
// range (CarStatsLimits), each noted in `check` under `prefix` + "." + its JSON name; a member of the wrong kind
// throws (the asset loader turns that into one error line and the asset's defaults).
void ReadStats(const engine::Json& json, CarStatsVO& stats, RangeCheck& check, std::string_view prefix);
// ReadStats with a check of its own, reported on one warning line.
void from_json(const engine::Json& json, CarStatsVO& stats);
void to_json(engine::Json& json, const CarStatsVO& stats);

}  // namespace crag
