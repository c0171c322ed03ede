// The real game scene mid-run at 960x540 on the offscreen window, at the lowest and the highest quality level
// side by side: frame time with the draw calls, triangles, meshes drawn and the scene's pixel size and
// multisampling beside it. The run is the full-gas scenario's (play at 3 s, full throttle from 4 s); the first 8
// simulated seconds run without drawing to get there quickly, then two seconds warm the GL caches.

#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/render/BenchWindow.h"
#include "content/ContentRegistry.h"
#include "content/scenes/LoadingScene.h"
#include "engine/app/Application.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataPaths.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "services/quality/CustomQualityController.h"

namespace {

constexpr int kFramesToTheRun = 8 * 60;
constexpr int kWarmFrames = 120;

void BM_GameSceneFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  engine::Window* window = crag::bench::BenchWindow();
  if (window == nullptr) {
    state.SkipWithError("no offscreen GL window");
    return;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "crag-bench-render";
  std::filesystem::remove_all(data);
  engine::DataPaths::SetPersistentDataPath(data);
  engine::Screen::SetSize(960, 540);
  {
    engine::World world(std::make_unique<engine::VirtualClock>());
    engine::InputSystem& input = world.System<engine::InputSystem>();
    std::optional<engine::InputScript> script = engine::InputScript::Load(CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json");
    if (script) input.AddSource(&*script);
    crag::RegisterContent(world);
    world.Scenes().LoadScene(crag::kLoadingSceneIndex);
    engine::Application::SetHeadless(true);
    world.RunFrames(kFramesToTheRun);
    engine::Application::SetHeadless(false);
    engine::QualitySettings::SetQualityLevel(level);
    crag::CustomQualityController::RaiseQualityChanged();
    world.RunFrames(kWarmFrames);

    const engine::RenderStats& stats = world.System<engine::RenderSystem>().stats();
    for (auto _ : state) world.Tick();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["meshes_drawn"] = stats.meshes;
    state.counters["scene_width"] = stats.sceneWidth;
    state.counters["samples"] = stats.samples;
    state.SetLabel(engine::QualitySettings::current().name);
    world.Quit();
    if (script) input.RemoveSource(&*script);
  }
  engine::AssetDatabase::Clear();  // the next world builds its own templates
  std::filesystem::remove_all(data);
}

BENCHMARK(BM_GameSceneFrame)->ArgName("level")->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(180);

}  // namespace

BENCHMARK_MAIN();
