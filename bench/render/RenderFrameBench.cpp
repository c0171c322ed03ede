// One frame of 200 lit meshes and 1,000 particles at 960x540, drawn offscreen (llvmpipe through EGL) and with
// the null backend, with the heap allocations a steady frame makes (should be 0).

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "bench/render/BenchWindow.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace {

// The mesh loop in BuildScene lays these out as 5 columns by 8 rows by 5 layers, which is exactly
// 200. Another count leaves the last layer partly filled or adds layers along z.
constexpr int kMeshes = 200;
constexpr int kEmitters = 4;
// With 4 emitters this gives the 1,000 particles named in the benchmarks. It is a cap per emitter,
// reached only if the emission rate can keep up with the lifetime.
constexpr int kParticlesPerEmitter = 250;

using crag::bench::BenchWindow;

void BuildScene(engine::World& world) {
  using namespace engine;
  GameObject* cam = world.CreateGameObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({40.f, 4.f, 0.f});
  cam->transform()->SetRotation(Quaternion::Euler(5.f, -90.f, 0.f));
  cam->AddComponent<Camera>()->SetFieldOfView(35.f);
  GameObject* sun = world.CreateGameObject("Sun");
  sun->transform()->SetRotation(Quaternion::Euler(50.f, 30.f, 0.f));
  sun->AddComponent<Light>();

  const std::shared_ptr<Mesh> meshes[] = {MeshBuilder::Box({1.f, 1.f, 1.f}), MeshBuilder::Cylinder(0.5f, 1.f, 12),
                                          MeshBuilder::Sphere(0.5f, 10), MeshBuilder::Octahedron(0.6f)};
  const std::shared_ptr<Material> materials[] = {Material::Lit(Color::red()), Material::Lit(Color::green()),
                                                 Material::Lit(Color::yellow()), Material::Unlit(Color::cyan())};
  // Position and yaw follow from the index alone, so each run places the same meshes. For i = 47:
  // x = 2 * -3 = -6, y = 1 * 1.5 - 5 = -3.5, z = 1 * 3 - 7 + 5 * 0.3 = -2.5, yaw = 799 % 360 = 79
  // degrees.
  for (int i = 0; i < kMeshes; ++i) {
    GameObject* go = world.CreateGameObject("mesh");
    go->transform()->SetPosition({static_cast<float>(i % 5) * -3.f, static_cast<float>((i / 5) % 8) * 1.5f - 5.f,
                                  static_cast<float>(i / 40) * 3.f - 7.f + static_cast<float>(i % 7) * 0.3f});
    go->transform()->SetRotation(Quaternion::Euler(0.f, static_cast<float>(i * 17 % 360), 0.f));
    // Mesh and material use the same index, so there are four fixed pairs of 50 objects each, and
    // the octahedra are the unlit ones.
    go->AddComponent<MeshFilter>(meshes[i % 4]);
    go->AddComponent<MeshRenderer>(materials[i % 4]);
  }
  for (int e = 0; e < kEmitters; ++e) {
    GameObject* go = world.CreateGameObject("emitter");
    go->transform()->SetPosition({0.f, -2.f, static_cast<float>(e) * 3.f - 4.5f});
    go->transform()->SetRotation(Quaternion::Euler(-60.f, 0.f, 0.f));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.maxParticles = kParticlesPerEmitter;
    ps->main.startLifetime = 3.f;
    ps->main.startSize = 0.3f;
    ps->main.startSpeed = 2.f;
    // 200 per second over a 3 s lifetime would need 600 live particles, so the cap of 250 is what
    // limits the emitter, reached after about 1.25 s.
    ps->emission.rateOverTime = 200.f;  // the pool stays full
    ps->colorOverLifetime.enabled = true;
  }
}

// Both benchmarks share this body and differ only in the headless switch, which is set before the
// world exists and reset after the inner scope has destroyed it.
void RunFrames(benchmark::State& state, bool draw) {
  engine::Application::SetHeadless(!draw);
  // The null backend run skips this check and so never opens a window. The early return needs no
  // reset, because a drawing run has already turned headless off.
  if (draw && BenchWindow() == nullptr) {
    state.SkipWithError("no offscreen GL window");
    return;
  }
  engine::Screen::SetSize(960, 540);
  {
    engine::World world;
    BuildScene(world);
    world.RunFrames(180);  // warm up: uploads, shader compiles, pools fill
    const auto& stats = world.System<engine::RenderSystem>().stats();
    // Taken after the scene build and the warm-up, so their allocations stay out of the
    // difference.
    const std::uint64_t before = crag::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
      world.Tick();
      ++frames;
    }
    const std::uint64_t allocations = crag::bench::AllocationCount() - before;
    // Already divided by the frame count, so the counter carries no averaging flag. The three
    // counters below are plain readings made after the loop, not averages.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["meshes_drawn"] = stats.meshes;
    state.counters["particles_drawn"] = stats.particles;
    state.counters["draw_calls"] = stats.drawCalls;
    state.SetItemsProcessed(frames);
  }
  engine::Application::SetHeadless(false);
}

void BM_Frame200Meshes1000ParticlesOffscreen(benchmark::State& state) { RunFrames(state, true); }
void BM_Frame200Meshes1000ParticlesNullBackend(benchmark::State& state) { RunFrames(state, false); }

// The library chooses the iteration count and may call the function several times; each call
// builds and warms up a new world outside the timed loop.
BENCHMARK(BM_Frame200Meshes1000ParticlesOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame200Meshes1000ParticlesNullBackend)->Unit(benchmark::kMicrosecond);

}  // namespace
