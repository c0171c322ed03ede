#pragma once
// A button of a debug option container: a name, a category and what pressing it does.

#include <functional>
#include <string>

namespace engine {

struct DebugAction {
  std::string name;
  std::string category = "Default";
  std::function<void()> invoke;
};

}  // namespace engine
