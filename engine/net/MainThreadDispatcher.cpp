#include "engine/net/MainThreadDispatcher.h"

#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) : world_(world) {}

MainThreadDispatcher::~MainThreadDispatcher() { queue_->Close(); }

MainThreadDispatcher& MainThreadDispatcher::Current() { return World::Current().System<MainThreadDispatcher>(); }

void MainThreadDispatcher::RunDue() {
  // A task may run the frame loop's dispatch again (a nested Tick in a tool); it then sees only newer tasks.
  std::vector<Task> batch;
  batch.swap(running_);
  batch.clear();
  queue_->TakeDue(world_.TimeData().realtimeSinceStartup, batch);
  for (Task& task : batch) {
    try {
      task();
    } catch (const std::exception& error) {
      Log::Error("A main-thread task failed: {}", error.what());
    } catch (...) {
      Log::Error("A main-thread task failed with an unknown exception");
    }
    task = nullptr;
  }
  batch.clear();
  if (running_.empty()) running_.swap(batch);  // keep the capacity for the next frame
}

}  // namespace engine
