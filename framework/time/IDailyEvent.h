#pragma once
// A dated event: when it starts and when it ends.

#include "framework/time/DateTimeText.h"

namespace crag {

class IDailyEvent {
 public:
  virtual ~IDailyEvent() = default;
  [[nodiscard]] virtual DateTime StartDateTime() const = 0;
  [[nodiscard]] virtual DateTime EndDateTime() const = 0;
};

}  // namespace crag
