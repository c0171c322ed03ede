#pragma once
// A countdown reward kept by the time manager: an identifier and a countdown in seconds.

#include <string>

namespace crag {

class IDailyReward {
 public:
  virtual ~IDailyReward() = default;
  [[nodiscard]] virtual float CountdownTime() const = 0;
  [[nodiscard]] virtual const std::string& ID() const = 0;
  virtual void SetID(std::string id) = 0;
};

}  // namespace crag
