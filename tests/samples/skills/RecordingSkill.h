#pragma once
// A test skill that records each use (its name and the thread it ran on) in a shared journal, optionally after
// waiting at a gate the test opens, so a parallel run can be held while the test looks at it.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "samples/common/SampleErrors.h"
#include "samples/skills/ISkill.h"

namespace crag::samples::testing {

struct Use {
  std::string name;
  std::thread::id thread;
};

class Journal {
 public:
  void Record(std::string name) {
    std::lock_guard lock(mutex_);
    uses_.push_back({std::move(name), std::this_thread::get_id()});
  }
  [[nodiscard]] std::vector<Use> Uses() const {
    std::lock_guard lock(mutex_);
    return uses_;
  }
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Use& use : Uses()) names.push_back(use.name);
    return names;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Use> uses_;
};

// Opened once; every skill waiting at it goes on.
class Gate {
 public:
  void Open() {
    open_.store(true);
    open_.notify_all();
  }
  void Wait() const { open_.wait(false); }

 private:
  std::atomic<bool> open_{false};
};

class RecordingSkill final : public ISkill {
 public:
  RecordingSkill(std::string name, std::shared_ptr<Journal> journal, std::shared_ptr<Gate> gate = nullptr,
                 bool fails = false)
      : name_(std::move(name)), journal_(std::move(journal)), gate_(std::move(gate)), fails_(fails) {}
  void Use() override {
    if (gate_) gate_->Wait();
    journal_->Record(name_);
    if (fails_) throw InvalidOperationError(name_ + " fails");
  }
  void Add(std::shared_ptr<ISkill>) override { throw NotImplementedError(); }
  void Remove(const std::shared_ptr<ISkill>&) override { throw NotImplementedError(); }
  void Clear() override { throw NotImplementedError(); }

 private:
  std::string name_;
  std::shared_ptr<Journal> journal_;
  std::shared_ptr<Gate> gate_;
  bool fails_;
};

// Runs frames until `done` holds, giving the workers time between them. The wall-clock bound only keeps a broken
// run from hanging the suite; no result depends on how long anything takes.
template <class Condition>
bool FramesUntil(engine::World& world, Condition done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < giveUp) {
    world.RunFrames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return done();
}

}  // namespace crag::samples::testing
