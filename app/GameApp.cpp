/*
 * Sets the process-wide switches first, then opens the window, builds the world, seeds settings,
 * registers content, loads the first scene and ticks until a stop condition holds. The world lives
 * in an inner block so that it is destroyed before the window; what the report needs is copied to
 * locals outside that block. The exit code is 1 when the window, the screenshot or the report
 * fails, and 2 when the scene name or the pedal record cannot be used.
 */
#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/FramePacer.h"
#include "content/ContentRegistry.h"
#include "content/samples/SampleScenes.h"
#include "content/scenes/LoadingScene.h"
#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/launch/DevToolsStarter.h"
#include "engine/app/Application.h"
#include "engine/app/Reachability.h"
#include "engine/app/RunReport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"

namespace crag::app {
namespace {

// The handler does nothing but set this flag. The frame loop polls it before each tick, so a stop
// signal still goes through the normal shutdown and the report.
std::atomic<bool> stopSignal{false};
extern "C" void OnStopSignal(int) { stopSignal = true; }

using ShotState = engine::RenderSystem::ScreenshotState;

}  // namespace

int GameApp::Run() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!options_.dataDir.empty()) engine::DataPaths::SetPersistentDataPath(options_.dataDir);
  if (!options_.assetDir.empty()) engine::AssetDatabase::SetAssetRoot(options_.assetDir);
  engine::Application::SetHeadless(options_.headless);
  // Nothing looks at the UI's draw lists in a headless run; layout and hit-testing run without them.
  engine::RenderSystem::SetFillOverlaysWithoutWindow(!options_.headless);
  if (options_.offline) engine::Reachability::ForceOffline(true);

  const bool screenshot = !options_.screenshotPath.empty();
  // A screenshot run renders offscreen on the virtual clock, so the picture at second S is the same every time.
  const bool virtualClock = options_.headless || screenshot;
  std::unique_ptr<engine::Window> window;
  if (!options_.headless) {
    // The final 0 means "do not overwrite": a driver already chosen in the environment wins.
    if (screenshot) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.hidden = screenshot;
    settings.vsync = false;  // FramePacer holds the frame rate; offscreen drivers have no vsync anyway
    window = engine::Window::Open(settings);
    if (!window) {
      engine::Log::Error("No window could be opened (no display? try SDL_VIDEODRIVER=offscreen, or --headless)");
      return 1;
    }
  }

  // Taken after the window has opened, so wall_seconds leaves that out but includes world set-up
  // and shutdown.
  const auto wallStart = std::chrono::steady_clock::now();
  std::unique_ptr<engine::Clock> clock;
  if (virtualClock) {
    clock = std::make_unique<engine::VirtualClock>();
  } else {
    clock = std::make_unique<engine::SteadyClock>();
  }
  long long frames = 0;
  double simSeconds = 0.0;
  std::string sceneName;
  bool screenshotFailed = false;
  {
    engine::World world(std::move(clock));
    engine::InputSystem& input = world.System<engine::InputSystem>();
    engine::RenderSystem& render = world.System<engine::RenderSystem>();
    if (window) input.AddSource(window.get());
    std::optional<engine::InputScript> script;
    if (!options_.inputPath.empty()) {
      script = engine::InputScript::Load(options_.inputPath);
      if (script) input.AddSource(&*script);
    }
    // Seeded settings go in before anything reads the store.
    if (script) script->ApplySettings(world.Settings());
    // Written after the script's settings, so the command line has the last word on a key that
    // both set.
    for (const auto& [key, value] : options_.settings) world.Settings().SetValue(key, value);
    RegisterContent(world);
    samples::RegisterSampleScenes(world.Scenes());
    // The name can only be looked up once the scenes are registered above; a negative index means
    // it was not found.
    const int firstScene = options_.scene.empty() ? kLoadingSceneIndex : world.Scenes().BuildIndexOf(options_.scene);
    if (firstScene < 0) {
      std::string known;
      for (const samples::SampleSceneEntry& entry : samples::kSampleScenes) known += " " + std::string(entry.name);
      engine::Log::Error("No scene named '{}'; the sample scenes are:{}", options_.scene, known);
      return 2;
    }
    devtools::DevToolsRequest tools;
    tools.speedTest = options_.speedTest;
    tools.frameCounter = options_.fpsCounter;
    tools.playFPS = static_cast<float>(options_.autoplayerFps);
    tools.video = options_.autoplayerVideo;
    if (!options_.autoplayerPath.empty()) {
      tools.record = devtools::AutoPlayerRecordSO::LoadFile(options_.autoplayerPath);
      if (!tools.record) return 2;
    }
    devtools::DevToolsStarter::Start(tools);
    world.Scenes().LoadScene(firstScene);

    std::optional<long long> frameLimit;
    if (options_.frames) frameLimit = *options_.frames;
    if (options_.seconds) {
      // Turns seconds into a frame count, replacing a --frames limit if both were given. Rounding
      // matters because the division may land just under a whole number: 119.9999 must give 120
      // frames, not 119. A run on the steady clock also has the time check in the loop and stops
      // at whichever comes first.
      frameLimit = static_cast<long long>(std::llround(*options_.seconds / engine::VirtualClock::kDefaultFrameSeconds));
    }
    // Without a length, a screenshot run ends with its picture.
    const bool stopAfterShot = screenshot && !frameLimit;
    bool shotRequested = false;
    FramePacer pacer;
    while (!world.QuitRequested()) {
      // Tested before the tick, so a limit of 0 runs no frame at all.
      if (frameLimit && frames >= *frameLimit) break;
      if (!virtualClock && options_.seconds && world.TimeData().unscaledTime >= *options_.seconds) break;
      if (stopSignal) {
        engine::Log::Info("Stop requested; quitting");
        break;
      }
      if (screenshot && !shotRequested) {
        // The request has to be made before the tick that draws the picture, so this predicts the
        // time at the end of that tick. If a frame were 0.02 s, "--at 1" would be requested when
        // the clock reads 0.98. The 1e-9 absorbs rounding built up by adding frame times.
        const double endOfFrame = world.TimeData().unscaledTime + engine::VirtualClock::kDefaultFrameSeconds;
        const bool lastFrame = frameLimit && frames + 1 >= *frameLimit;
        // With --at, the picture is due at that time or on the last frame, whichever comes first.
        // Without it, the last frame is used, or the very first one when the run has no limit.
        const bool due = options_.screenshotAt ? endOfFrame >= *options_.screenshotAt - 1e-9 || lastFrame
                                               : lastFrame || !frameLimit;
        if (due) {
          render.RequestScreenshot(options_.screenshotPath);
          shotRequested = true;
        }
      }
      world.Tick();
      ++frames;
      // Headless, the script is the only input: a run without a set length lasts as long as its script.
      if (options_.headless && script && !frameLimit && script->finished()) break;
      // While the state is Pending the loop keeps ticking, so the run does not end before the
      // picture is finished.
      if (shotRequested && stopAfterShot && render.screenshotState() != ShotState::Pending) break;
      // The target rate is read again each frame, so a change made during play takes effect at
      // once. Runs on the virtual clock are not paced and go as fast as they can.
      if (!virtualClock) pacer.Wait(engine::Application::targetFrameRate());
    }
    if (screenshot) {
      if (options_.screenshotAt && world.TimeData().unscaledTime + 1e-9 < *options_.screenshotAt) {
        engine::Log::Warning("--at {} is past the end of the run; the last frame was captured", *options_.screenshotAt);
      }
      // Anything but Written counts as a failure, a picture still pending included. The run goes
      // on to write its report and only then returns 1.
      screenshotFailed = render.screenshotState() != ShotState::Written;
      if (render.screenshotState() == ShotState::None) {
        engine::Log::Error("No frame was drawn, so no screenshot was written");
      }
    }
    world.Quit();
    simSeconds = world.TimeData().unscaledTime;
    if (engine::Scene* active = world.Scenes().GetActiveScene()) sceneName = active->name();
    // The input system was given plain pointers, so both sources are taken out while they still
    // exist: the script dies at the end of this block, the window just after it.
    if (script) input.RemoveSource(&*script);
    if (window) input.RemoveSource(window.get());
  }
  window.reset();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  if (!options_.reportPath.empty() && !WriteReport(frames, simSeconds, wall, sceneName)) return 1;
  return screenshotFailed ? 1 : 0;
}

// Adds this run's figures to the data RunReport has gathered. Simulated time is rounded to six
// decimals and wall time to three, so 1.23456 s of wall time is written as 1.235.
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
