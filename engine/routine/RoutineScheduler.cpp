/*
 * Keeps one record per coroutine and resumes it when what it waits for has happened. A co_await
 * stores its wait kind and data in the promise through await_transform; the passes then pick
 * records by kind, ask Ready, and Step them to their next suspension. Removal has two stages: Kill
 * destroys the frame and marks the record, and Compact erases it later. Loops go by index, since a
 * step can append records or finish others.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Frame times are sums of binary fractions; a wait of exactly N frames must not slip by one.
constexpr double kTimeSlack = 1e-7;
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler::Record* RoutineScheduler::Find(std::uint32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

RoutineScheduler::Record* RoutineScheduler::Adopt(Routine::Handle handle, const Behaviour* owner,
                                                  std::uint32_t parentId) {
  auto record = std::make_unique<Record>();
  record->handle = handle;
  record->id = nextId_++;
  // Id 0 is the null handle, so a wrapped counter restarts at 1.
  if (nextId_ == 0) nextId_ = 1;
  record->owner = owner;
  record->parentId = parentId;
  // Set before the first resume, because await_transform reads both: the scheduler to stamp
  // suspensions, the id as parent of any child it starts.
  handle.promise().scheduler = this;
  handle.promise().id = record->id;
  Record* raw = record.get();
  byId_[raw->id] = raw;
  records_.push_back(std::move(record));
  return raw;
}

// Runs the routine to its first suspension before returning, so the handle may already name a
// finished one. An invalid routine gives a null handle.
RoutineHandle RoutineScheduler::Start(Routine routine, const Behaviour* owner) {
  if (!routine.valid()) return {};
  Record* record = Adopt(routine.Release(), owner, 0);
  const std::uint32_t id = record->id;
  Step(*record);
  return {id};
}

RoutineHandle RoutineScheduler::StartChild(Routine child, std::uint32_t parentId, bool& finishedAtOnce) {
  finishedAtOnce = true;
  if (!child.valid()) return {};
  const Record* parent = Find(parentId);
  // The child takes its parent's owner, so StopAllOf matches both.
  Record* record = Adopt(child.Release(), parent ? parent->owner : nullptr, parentId);
  const std::uint32_t id = record->id;
  Step(*record);
  finishedAtOnce = IsFinished(id);
  return {id};
}

// Resumes a suspended coroutine until it suspends again or ends. Steps nest when a body starts
// another routine; runningDepth_ counts them and holds back Compact, which could free records that
// outer steps still use.
void RoutineScheduler::Step(Record& record) {
  Routine::promise_type& promise = record.handle.promise();
  promise.wait = WaitKind::None;
  record.running = true;
  ++runningDepth_;
  record.handle.resume();
  --runningDepth_;
  record.running = false;
  // A routine stopped during its own step ends here without ResumeAwaiters; its awaiters go on in
  // a frame pass, once Ready sees it finished.
  if (record.stopRequested) {
    Kill(record);
    return;
  }
  if (record.handle.done()) {
    const std::uint32_t id = record.id;
    Kill(record);
    ResumeAwaiters(id);
  }
}

void RoutineScheduler::ResumeAwaiters(std::uint32_t finishedId) {
  // Whoever awaits the routine that just ended continues at once, in the same frame point.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    // Records are separate heap objects, so this reference stays valid when a step makes records_
    // grow.
    Record& other = *records_[i];
    if (other.finished || other.running) continue;
    const Routine::promise_type& p = other.handle.promise();
    if (p.wait == WaitKind::Routine && p.awaitedRoutine == finishedId) Step(other);
  }
}

void RoutineScheduler::NoteSuspend(Routine::promise_type& promise) {
  promise.suspendedAtPass = pass_;
  promise.suspendedAtFrame = Time::frameCount();
}

void RoutineScheduler::Kill(Record& record) {
  if (record.finished) return;
  record.finished = true;
  needsCompact_ = true;
  const std::uint32_t id = record.id;
  if (record.running) {
    // Stopped from inside its own step: the frame is destroyed once the step returns.
    record.stopRequested = true;
    // Unmarked again, so that Compact keeps the record and the Kill in Step does not return early.
    record.finished = false;
    return;
  }
  // This also destroys the promise and the coroutine's locals, so finished must be tested before a
  // record's promise is read.
  record.handle.destroy();
  record.handle = {};
  // Children awaited by this routine end with it.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& other = *records_[i];
    // Recursive, so grandchildren end too. Routines from Start have parentId 0, which matches no
    // id.
    if (!other.finished && other.parentId == id) Kill(other);
  }
}

bool RoutineScheduler::IsFinished(std::uint32_t id) const {
  const Record* record = Find(id);
  // Erased ids and the null id 0 count as finished, so awaiting them does not suspend.
  return record == nullptr || record->finished;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return !IsFinished(handle.id); }

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [](const auto& r) { return !r->finished; }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Record* record = Find(handle.id)) Kill(*record);
  if (runningDepth_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    if (!record.finished && record.owner == owner) Kill(record);
  }
  if (runningDepth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < records_.size(); ++i) Kill(*records_[i]);
  if (runningDepth_ == 0) Compact();
}

bool RoutineScheduler::Ready(const Record& record) const {
  const Routine::promise_type& p = record.handle.promise();
  // A routine that suspends in pass 7 is stamped 7 and refused until pass 8, so a loop around a
  // co_await advances once per pass.
  if (p.suspendedAtPass >= pass_) return false;
  switch (p.wait) {
    case WaitKind::None: return true;
    // A routine started in frame 100 ahead of that frame's pass is held back until frame 101.
    case WaitKind::NextFrame: return p.suspendedAtFrame < Time::frameCount();
    // With resumeAt 10.5, a clock of 10.49999995 is enough, as the slack lifts it to 10.50000005.
    case WaitKind::Seconds: return Time::timeAsDouble() + kTimeSlack >= p.resumeAt;
    case WaitKind::SecondsRealtime: return Time::unscaledTimeAsDouble() + kTimeSlack >= p.resumeAt;
    case WaitKind::EndOfFrame:
    case WaitKind::FixedUpdate: return true;
    case WaitKind::Until: return p.predicate();
    case WaitKind::While: return !p.predicate();
    case WaitKind::Routine: return IsFinished(p.awaitedRoutine);
    case WaitKind::Async: return !p.awaitedOperation || p.awaitedOperation->isDone();
  }
  return false;
}

template <class KindFilter>
void RoutineScheduler::RunPass(KindFilter filter) {
  ++pass_;
  const std::size_t count = records_.size();  // routines started during the pass wait for the next one
  for (std::size_t i = 0; i < count; ++i) {
    Record& record = *records_[i];
    if (record.finished || record.running || !filter(record.handle.promise().wait)) continue;
    if (!Ready(record)) continue;
    Step(record);
  }
  if (runningDepth_ == 0) Compact();
}

void RoutineScheduler::RunFixedUpdateWaits() {
  RunPass([](WaitKind k) { return k == WaitKind::FixedUpdate; });
}

void RoutineScheduler::RunFrameWaits() {
  // Besides timers and predicates this pass covers Routine waits, which catches awaited routines
  // that were stopped rather than run to their end.
  RunPass([](WaitKind k) {
    return k != WaitKind::FixedUpdate && k != WaitKind::EndOfFrame && k != WaitKind::None;
  });
}

void RoutineScheduler::RunEndOfFrameWaits() {
  RunPass([](WaitKind k) { return k == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // The map holds raw pointers to the records, so its entries go before the records are freed.
  for (auto& record : records_) {
    if (record->finished) byId_.erase(record->id);
  }
  std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return r->finished; });
}

// ---- promise -------------------------------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  // Rethrows only to reach the message. The exception is swallowed, so the coroutine moves to its
  // final suspension and Step treats it as a normal end, resuming its awaiters.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
}

namespace {
Routine::promise_type::Suspend Suspending(Routine::promise_type& p, WaitKind kind) {
  p.wait = kind;
  if (p.scheduler) p.scheduler->NoteSuspend(p);
  return {};
}
}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
  return Suspending(*this, WaitKind::NextFrame);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Suspending(*this, WaitKind::EndOfFrame);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
  return Suspending(*this, WaitKind::FixedUpdate);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
  // The deadline is fixed at the await: 0.5 seconds awaited at 10.0 gives 10.5. Scaled time is
  // used, so it stretches when the game slows down.
  resumeAt = Time::timeAsDouble() + static_cast<double>(w.seconds);
  return Suspending(*this, WaitKind::Seconds);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  resumeAt = Time::unscaledTimeAsDouble() + static_cast<double>(w.seconds);
  return Suspending(*this, WaitKind::SecondsRealtime);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil&& w) {
  // A condition that already holds continues without suspending; otherwise Ready asks again in
  // later frame passes.
  if (w.predicate && w.predicate()) return {true};
  predicate = std::move(w.predicate);
  return Suspending(*this, WaitKind::Until);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile&& w) {
  if (!w.predicate || !w.predicate()) return {true};
  predicate = std::move(w.predicate);
  return Suspending(*this, WaitKind::While);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(RoutineHandle other) {
  if (!scheduler || scheduler->IsFinished(other.id)) return {true};
  awaitedRoutine = other.id;
  return Suspending(*this, WaitKind::Routine);
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& child) {
  if (!scheduler) return {true};
  bool finishedAtOnce = false;
  RoutineHandle handle = scheduler->StartChild(std::move(child), id, finishedAtOnce);
  // The child's first step runs inside the parent's. If it ended there, its ResumeAwaiters has
  // already run, so the parent must carry on without suspending.
  if (finishedAtOnce) return {true};
  awaitedRoutine = handle.id;
  wait = WaitKind::Routine;
  // The child ran this pass; let the parent pick up its end in the same pass it happens.
  suspendedAtPass = 0;
  suspendedAtFrame = Time::frameCount();
  return {};
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(const AsyncOperation& op) {
  return await_transform(op.State());
}
Routine::promise_type::Suspend Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperationState>& op) {
  if (!op || op->isDone()) return {true};
  // The shared pointer keeps the operation's state alive while the routine waits, even if the
  // caller drops its own.
  awaitedOperation = op;
  return Suspending(*this, WaitKind::Async);
}

}  // namespace engine
