#pragma once
// A start-up step. The loading controller calls Run() once, in list order, and polls IsFinished() every frame
// until it is true before it runs the next step. A step may finish inside Run() or later; a step that waits on
// the network or an SDK finishes within its start-up time-out (StartupSettingsSO) with its defaults. A step that
// waits for the player (WaitsForPlayer) is never timed out and holds start-up offline too.

namespace crag {

class ISequenceOrder {
 public:
  virtual ~ISequenceOrder() = default;
  virtual void Run() = 0;
  // Not const: a step may settle its state when asked (offline, time-out).
  [[nodiscard]] virtual bool IsFinished() = 0;
  // True for a step that only the player can finish (a consent): no time-out, and offline it still holds the game.
  [[nodiscard]] virtual bool WaitsForPlayer() const { return false; }

 protected:
  ISequenceOrder() = default;
  ISequenceOrder(const ISequenceOrder&) = default;
  ISequenceOrder& operator=(const ISequenceOrder&) = default;
};

}  // namespace crag
