// The cost of one frame of the engine loop, and the heap allocations it makes in steady state (should be 0).

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  void Update() override { transform()->Rotate({0.f, 30.f * engine::Time::deltaTime(), 0.f}); }
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

void RunFrames(benchmark::State& state, int objectCount) {
  engine::World world;
  for (int i = 0; i < objectCount; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
  world.RunFrames(120);  // warm up: starts, list growth
  const std::uint64_t before = crag::bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.Tick();
    ++frames;
  }
  const std::uint64_t allocations = crag::bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  state.SetItemsProcessed(frames);
}

void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }
void BM_ThousandUpdatingObjects(benchmark::State& state) { RunFrames(state, 1000); }

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_ThousandUpdatingObjects);

}  // namespace

BENCHMARK_MAIN();
