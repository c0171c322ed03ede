// The services' share of a frame once they are up and idle (dispatcher, web worker, remote configuration,
// analytics, debug console): the heap allocations a steady frame makes should be 0. And a GET to a loopback
// server from send to callback, frames included.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "bench/engine/AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/net/WebRequest.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/RemoteConfigService.h"

namespace {

// A small HTTP server on a thread of its own. The port is bound before the thread starts, so it is
// known as soon as the constructor returns, and the wait for is_running means no request can
// arrive too early.
struct Loopback {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  Loopback() {
    server.set_tcp_nodelay(true);
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Loopback() {
    // stop() makes listen_after_bind return; without it the join would wait for ever.
    server.stop();
    thread.join();
  }
  [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ping"; }
};

// Ticks the world while it waits, so the time measured by a caller is made up of whole frames.
void Await(engine::World& world, const engine::WebRequest& request) {
  while (!request.isDone()) {
    world.Tick();
    std::this_thread::yield();
  }
}

void BM_IdleServicesFrame(benchmark::State& state) {
  engine::Application::SetHeadless(true);
  Loopback loopback;
  {
    engine::World world;
    world.System<engine::RemoteConfigService>().SetDefaultsAsync({{"Version", "1"}});
    world.System<engine::AnalyticsSdk>().CheckAndFixDependenciesAsync();
    world.System<engine::DebugConsole>().Initialize();
    // The lambda is called on the spot and returns its request by value; the temporary lives until
    // Await returns. This first request gets the web path's one-time work done before counting
    // begins.
    Await(world, [&] {
      engine::WebRequest warmup = engine::WebRequest::Get(loopback.Url());
      warmup.SendWebRequest();
      return warmup;
    }());
    world.RunFrames(60);
    // The counter covers the whole process, so allocations on other threads, the server's
    // included, would show up here too.
    const std::uint64_t before = crag::bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
      world.Tick();
      ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(crag::bench::AllocationCount() - before) / static_cast<double>(frames));
    state.SetItemsProcessed(frames);
  }
  // The headless switch is process-wide and outlives the world, so it is put back for whatever
  // runs next.
  engine::Application::SetHeadless(false);
}

void BM_LoopbackGetToCallback(benchmark::State& state) {
  engine::Application::SetHeadless(true);
  Loopback loopback;
  {
    engine::World world;
    for (auto _ : state) {
      engine::WebRequest request = engine::WebRequest::Get(loopback.Url());
      bool called = false;
      request.SendWebRequest([&](const engine::WebRequest&) { called = true; });
      // The callback writes to a local by reference, so the iteration must not end before the
      // request is done.
      Await(world, request);
      benchmark::DoNotOptimize(called);
    }
  }
  engine::Application::SetHeadless(false);
}

BENCHMARK(BM_IdleServicesFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoopbackGetToCallback)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
