#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "content/ContentRegistry.h"
#include "content/scenes/LoadingScene.h"
#include "engine/app/Application.h"
#include "engine/app/RunReport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace crag::app {
namespace {

std::atomic<bool> stopSignal{false};
extern "C" void OnStopSignal(int) { stopSignal = true; }

}  // namespace

int GameApp::Run() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!options_.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options_.dataDir);
  if (!options_.assetDir.empty()) engine::AssetDatabase::SetAssetRoot(options_.assetDir);
  engine::Application::SetHeadless(options_.headless);

  const auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<engine::Clock> clock;
  if (options_.headless) {
    clock = std::make_unique<engine::VirtualClock>();
  } else {
    clock = std::make_unique<engine::SteadyClock>();
  }
  long long frames = 0;
  double simSeconds = 0.0;
  std::string sceneName;
  {
    engine::World world(std::move(clock));
    RegisterContent(world);
    world.Scenes().LoadScene(kLoadingSceneIndex);

    std::optional<long long> frameLimit;
    if (options_.frames) frameLimit = *options_.frames;
    if (options_.seconds) {
      frameLimit = static_cast<long long>(std::llround(*options_.seconds / engine::VirtualClock::kDefaultFrameSeconds));
    }
    const auto frameBudget = std::chrono::duration<double>(engine::VirtualClock::kDefaultFrameSeconds);
    while (!world.QuitRequested()) {
      if (frameLimit && frames >= *frameLimit) break;
      if (!options_.headless && options_.seconds && world.TimeData().unscaledTime >= *options_.seconds) break;
      if (stopSignal) {
        engine::Log::Info("Stop requested; quitting");
        break;
      }
      const auto frameStart = std::chrono::steady_clock::now();
      world.Tick();
      ++frames;
      if (!options_.headless) std::this_thread::sleep_until(frameStart + frameBudget);
    }
    world.Quit();
    simSeconds = world.TimeData().unscaledTime;
    if (engine::Scene* active = world.Scenes().GetActiveScene()) sceneName = active->name();
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!options_.reportPath.empty() && !WriteReport(frames, simSeconds, wall, sceneName)) return 1;
  return 0;
}

bool GameApp::WriteReport(long long frames, double simSeconds, double wallSeconds, const std::string& scene) const {
  engine::Json report = engine::RunReport::Data();
  report["frames"] = frames;
  report["sim_seconds"] = std::round(simSeconds * 1e6) / 1e6;
  report["wall_seconds"] = std::round(wallSeconds * 1e3) / 1e3;
  report["scene"] = scene;
  report["log_errors"] = engine::Log::ErrorCount();
  const std::string text = report.dump() + "\n";
  if (options_.reportPath == "-") {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
  }
  return engine::WriteFileAtomic(options_.reportPath, text);
}

}  // namespace crag::app
