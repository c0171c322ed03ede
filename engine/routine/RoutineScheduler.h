#pragma once
// Runs the routines of one world at the frame points the wait kinds name. Routines run strictly on the main
// thread; a routine may start or stop routines (itself included) from inside its own step.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes the routine and runs it up to its first wait. `owner` may be null (an engine-owned routine).
  RoutineHandle Start(Routine routine, const Behaviour* owner);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Behaviour* owner);
  void StopAll();
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t Count() const;

  // Frame points, called by the world loop.
  void RunFixedUpdateWaits();
  void RunFrameWaits();       // next frame, seconds (scaled and real), until/while, routines, async operations
  void RunEndOfFrameWaits();

  // Internal: called by promises while they suspend.
  void NoteSuspend(Routine::promise_type& promise);
  RoutineHandle StartChild(Routine child, std::uint32_t parentId, bool& finishedAtOnce);
  [[nodiscard]] bool IsFinished(std::uint32_t id) const;

 private:
  struct Record {
    Routine::Handle handle;
    std::uint32_t id = 0;
    std::uint32_t parentId = 0;   // set for a child awaited by its parent: stopped with it
    const Behaviour* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
  };

  [[nodiscard]] Record* Find(std::uint32_t id) const;
  Record* Adopt(Routine::Handle handle, const Behaviour* owner, std::uint32_t parentId);
  void Step(Record& record);
  void ResumeAwaiters(std::uint32_t finishedId);
  void Kill(Record& record);
  [[nodiscard]] bool Ready(const Record& record) const;
  template <class KindFilter>
  void RunPass(KindFilter filter);
  void Compact();

  std::vector<std::unique_ptr<Record>> records_;   // start order; stable addresses until compaction
  std::unordered_map<std::uint32_t, Record*> byId_;
  std::uint32_t nextId_ = 1;
  std::uint64_t pass_ = 1;
  int runningDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
