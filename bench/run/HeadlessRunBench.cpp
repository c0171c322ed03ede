// A headless run of the real game, the way `crag --headless` runs it: loading scene, garage, the play button,
// then the full-gas scenario's input for 120 simulated seconds (the run, its end, the fail screen). Reported as
// times faster than real time (goal: at least 200x): times_real_time. About half of a run is Bullet's own work
// (contacts against the terrain, the wheels' ground rays); audio mixing and the UI layout pass come next.

#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameApp.h"

namespace {

constexpr double runSeconds = 120.0;

void BM_HeadlessRun120s(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "crag-bench-run";
  double simulated = 0.0;
  double wall = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);  // every run starts as a first start
    crag::app::AppOptions options;
    options.headless = true;
    options.seconds = runSeconds;
    options.dataDir = data.string();
    options.inputPath = CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json";
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const int exitCode = crag::app::GameApp(options).Run();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (exitCode != 0) {
      state.SkipWithError("the headless run failed");
      break;
    }
    simulated += runSeconds;
  }
  std::filesystem::remove_all(data);
  // Wall time of the runs themselves (the rate counters of the library divide by CPU time).
  state.counters["times_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
}

BENCHMARK(BM_HeadlessRun120s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
