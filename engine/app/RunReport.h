#pragma once
// What a run knows at exit (`crag --report`): the app fills frames, seconds and errors; game code adds its own
// facts (distance, coins, fail cause) under its own keys.

#include <string>

#include "engine/io/Json.h"

namespace engine {

class RunReport {
 public:
  static void Set(const std::string& key, Json value) { Data()[key] = std::move(value); }
  [[nodiscard]] static Json& Data() {
    static Json data = Json::object();
    return data;
  }
};

}  // namespace engine
