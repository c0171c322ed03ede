#pragma once
// A start-up step. The loading controller calls Run() once, in list order, and polls IsFinished() every frame
// until it is true before it runs the next step. A step may finish inside Run() or later; a step that waits on
// the network or an SDK finishes within its start-up time-out (StartupSettingsSO) with its defaults.

namespace crag {

class ISequenceOrder {
 public:
  virtual ~ISequenceOrder() = default;
  virtual void Run() = 0;
  // Not const: a step may settle its state when asked (offline, time-out).
  [[nodiscard]] virtual bool IsFinished() = 0;

 protected:
  ISequenceOrder() = default;
  ISequenceOrder(const ISequenceOrder&) = default;
  ISequenceOrder& operator=(const ISequenceOrder&) = default;
};

}  // namespace crag
