/*
 * Holds four tuning values with working defaults, so an object that was never loaded is still
 * usable. Public setters pass through one private helper that stores and then announces, whereas
 * from_json is a friend and writes the fields silently.
 */
#pragma once
// The jump booster's tuning, also a debug option set (each setter announces its property's name). The run reads
// JumpTime and JumpCapability; the jump forces themselves are the vehicle's own statistics.

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"
#include "game/vehicle/JumpCapability.h"

namespace crag {

class JumpBoosterStatsVO : public SROptionsBase {
 public:
  [[nodiscard]] float JumpForceForward() const { return jumpForceForward; }
  void SetJumpForceForward(float v) { Set(jumpForceForward, v, "JumpForceForward"); }
  [[nodiscard]] float JumpForceUp() const { return jumpForceUp; }
  void SetJumpForceUp(float v) { Set(jumpForceUp, v, "JumpForceUp"); }
  [[nodiscard]] float JumpTime() const { return jumpTime; }
  void SetJumpTime(float v) { Set(jumpTime, v, "JumpTime"); }
  // The method has the same name as the enum, which hides the type inside this class; that is why
  // the type is spelled crag::JumpCapability throughout.
  [[nodiscard]] crag::JumpCapability JumpCapability() const { return jumpCapability; }
  void SetJumpCapability(crag::JumpCapability v) { Set(jumpCapability, v, "JumpCapability"); }

  [[nodiscard]] std::string DisplayName() const override { return "Jump Booster"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  friend void from_json(const engine::Json& json, JumpBoosterStatsVO& stats);
  // Stores before announcing, so a listener that reads the property back sees the new value. It
  // announces even when the value is unchanged.
  template <class T>
  void Set(T& field, T value, std::string_view name) {
    field = value;
    OnPropertyChanged(name);
  }
  [[nodiscard]] int CapabilityIndex() const { return static_cast<int>(jumpCapability); }
  // The options edit the capability as an integer: 1 means Grounded and every other number falls
  // back to Time, so no invalid enum value can be stored from here.
  void SetCapabilityIndex(int v) { SetJumpCapability(v == 1 ? crag::JumpCapability::Grounded : crag::JumpCapability::Time); }

  float jumpForceForward = 250.f;
  float jumpForceUp = 100.f;
  float jumpTime = 5.f;
  crag::JumpCapability jumpCapability = crag::JumpCapability::Time;
};

void from_json(const engine::Json& json, JumpBoosterStatsVO& stats);

}  // namespace crag
