// One fixed step of the whole vehicle (the jeep template: body wrapper substeps, four wheels with their ground
// scans and tyres, the physics step, lean and gravity) against the physics bench's raw vehicle scene (a body, two
// wheel bodies on sprung joints, four ray casts and a drive force, all through the engine layer), both driving up
// the same 6,000-triangle hill. BM_WholeVehicle_SideBySide reports whole / raw; the single ones also count heap
// allocations per step (goal: none).

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "bench/physics/EngineVehicleScene.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "game/vehicle/carController.h"

namespace {

using crag::bench::BuildHill;
using crag::bench::HillHeight;
using crag::bench::kStep;
using RawScene = crag::bench::EngineScene;

constexpr int kStepsPerScene = 500;  // 10 s, then the scene is built afresh
constexpr int kSettleSteps = 25;

// ---- the whole vehicle ------------------------------------------------------------------------------------------

struct VehicleScene {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(std::make_unique<engine::VirtualClock>(kStep));
  crag::carController* car = nullptr;

  VehicleScene() {
    engine::AssetDatabase::Clear();  // templates belong to the world that built them
    crag::RegisterVehicleTemplates();
    BuildHill(*world);
    engine::GameObject* source = engine::AssetDatabase::GetTemplate(crag::DefaultVehicleTemplate);
    car = world->Instantiate(*source, engine::Vector3(0.f, HillHeight(5.f) + 1.4f, 5.f), engine::Quaternion::identity())
              ->GetComponent<crag::carController>();
  }
  void Step() {
    car->moveVInput = 1.f;
    world->Tick();
  }
};

template <class Scene>
void BM_Step(benchmark::State& state) {
  std::unique_ptr<Scene> scene;
  int left = 0;
  std::uint64_t allocations = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      scene.reset();
      scene = std::make_unique<Scene>();
      for (int i = 0; i < kSettleSteps; ++i) scene->Step();  // land and size every buffer
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    const std::uint64_t before = crag::bench::AllocationCount();
    scene->Step();
    allocations += crag::bench::AllocationCount() - before;
    --left;
    ++steps;
  }
  state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
  state.SetItemsProcessed(steps);
}

void BM_RawVehicleScene(benchmark::State& state) { BM_Step<RawScene>(state); }
void BM_WholeVehicle(benchmark::State& state) { BM_Step<VehicleScene>(state); }

// Both step in turn, so machine load hits both alike; ratio = whole vehicle / raw scene.
void BM_WholeVehicle_SideBySide(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double whole = 0.0, raw = 0.0;
  std::int64_t steps = 0;
  std::unique_ptr<VehicleScene> vehicle;
  std::unique_ptr<RawScene> rawScene;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      rawScene.reset();  // worlds stack: the one made last goes first
      vehicle.reset();
      vehicle = std::make_unique<VehicleScene>();
      rawScene = std::make_unique<RawScene>();
      for (int i = 0; i < kSettleSteps; ++i) {
        vehicle->Step();
        rawScene->Step();
      }
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    vehicle->Step();
    const auto t1 = Clock::now();
    rawScene->Step();
    const auto t2 = Clock::now();
    whole += std::chrono::duration<double, std::micro>(t1 - t0).count();
    raw += std::chrono::duration<double, std::micro>(t2 - t1).count();
    --left;
    ++steps;
  }
  state.counters["whole_us"] = benchmark::Counter(whole / static_cast<double>(steps));
  state.counters["raw_us"] = benchmark::Counter(raw / static_cast<double>(steps));
  state.counters["ratio"] = benchmark::Counter(whole / raw);
}

BENCHMARK(BM_RawVehicleScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeVehicle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeVehicle_SideBySide)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
