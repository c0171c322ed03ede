// A headless run of the real game, the way `crag --headless` runs it: loading scene, garage, the play button,
// then the full-gas scenario's input for 120 simulated seconds (the run, its end, the fail screen). Reported as
// times faster than real time (goal: at least 400x): times_real_time. Most of a run is Bullet's own work
// (contacts against the terrain, the solver), then the wheels' ground rays (the terrain's ray index and the
// solid-object tree), the UI's layout pass and the start (scene build, sound decoding).
//
// Every run must play the same game: each one's report (distance, frames, coins, how it ended...) is checked
// against the first run's, so a run that goes wrong cannot pass for a fast one.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "app/GameApp.h"
#include "engine/app/RunReport.h"
#include "engine/io/Json.h"

namespace {

constexpr double runSeconds = 120.0;

// The run's own facts: the report less its wall time and the process-wide error count.
engine::Json RunFacts(const std::filesystem::path& reportPath) {
  std::optional<engine::Json> report = engine::ReadJsonFile(reportPath);
  if (!report || !report->is_object()) return engine::Json();
  report->erase("wall_seconds");
  report->erase("log_errors");
  return *report;
}

void BM_HeadlessRun120s(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "crag-bench-run";
  const std::filesystem::path reportPath = std::filesystem::temp_directory_path() / "crag-bench-run-report.json";
  double simulated = 0.0;
  double wall = 0.0;
  engine::Json first;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(data);  // every run starts as a first start
    std::filesystem::remove(reportPath);
    engine::RunReport::Data() = engine::Json::object();  // no fact may be left over from the run before
    crag::app::AppOptions options;
    options.headless = true;
    options.seconds = runSeconds;
    options.dataDir = data.string();
    options.inputPath = CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json";
    options.reportPath = reportPath.string();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const int exitCode = crag::app::GameApp(options).Run();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    if (exitCode != 0) {
      state.ResumeTiming();
      state.SkipWithError("the headless run failed");
      break;
    }
    const engine::Json facts = RunFacts(reportPath);
    if (first.is_null()) first = facts;
    state.ResumeTiming();
    ++runs;
    if (facts.is_null() || facts != first) {
      const std::string message =
          "run " + std::to_string(runs) + " played another game: " + facts.dump() + " after " + first.dump();
      state.SkipWithError(message.c_str());
      break;
    }
    simulated += runSeconds;
  }
  std::filesystem::remove_all(data);
  std::filesystem::remove(reportPath);
  // Wall time of the runs themselves (the rate counters of the library divide by CPU time).
  state.counters["times_real_time"] = wall > 0.0 ? simulated / wall : 0.0;
}

BENCHMARK(BM_HeadlessRun120s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
