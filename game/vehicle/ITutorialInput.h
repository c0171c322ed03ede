#pragma once

namespace crag {

// What the pedals and the lean torque read of the tutorial: a pedal it holds for the player, and whether the
// lean is being taught (which strengthens the lean torque).
class ITutorialInput {
 public:
  virtual ~ITutorialInput() = default;
  [[nodiscard]] virtual bool gasInput() const = 0;
  [[nodiscard]] virtual bool brakeInput() const = 0;
  [[nodiscard]] virtual bool rotationPart() const = 0;
};

}  // namespace crag
