#pragma once
// Boots the engine world with the game's content, runs frames until quit or the requested length, and writes
// the run report.

#include "app/AppOptions.h"

namespace crag::app {

class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  // Exit code: 0 on a clean stop.
  int Run();

 private:
  bool WriteReport(long long frames, double simSeconds, double wallSeconds, const std::string& scene) const;
  AppOptions options_;
};

}  // namespace crag::app
