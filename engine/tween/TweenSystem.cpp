/*
 * Keeps the pool of tween cores and plays them once per frame. OnTweens passes the frame's delta
 * to Advance, which runs off the delay, has Start capture the start value and gives Goto an
 * absolute position. Goto turns that into a cycle and a place within it, writes the value and
 * fires the callbacks. User callbacks can kill tweens or make new ones in the middle of this, so
 * the playback code checks `alive` after firing them, and Busy holds back the recycling of slots
 * until the outermost guarded call returns.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

std::uint32_t NextSerial() {
  // Unique per process; 0 stays the null serial.
  static std::uint32_t serial = 0;
  // After 4294967295 the counter wraps to 0 and steps straight on to 1.
  if (++serial == 0) ++serial;
  return serial;
}

}  // namespace

// Defers recycling of killed cores until the outermost tween call returns.
class TweenSystem::Busy {
 public:
  // Guards nest by counting, so a kill inside a callback inside OnTweens does not flush; only the
  // guard that brings the count back to 0 does.
  explicit Busy(TweenSystem& system) : system_(system) { ++system_.busy_; }
  ~Busy() {
    if (--system_.busy_ == 0) system_.FlushFrees();
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  TweenSystem& system_;
};

TweenSystem::TweenSystem() {
  // Occupies slot 0, so the first tween gets slot 1 and the walks over the pool start there.
  slots_.push_back(std::make_unique<TweenCore>());
  running_.reserve(64);
  pendingFree_.reserve(64);
}

TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Current() { return World::Current().System<TweenSystem>(); }

TweenSystem* TweenSystem::TryCurrent() {
  World* world = World::TryCurrent();
  return world ? world->FindSystem<TweenSystem>() : nullptr;
}

// ---- pool -------------------------------------------------------------------------------------------------------

TweenId TweenSystem::Allocate(TweenKind kind) {
  std::uint32_t slot = 0;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    // Cores are held by pointer, so a TweenCore reference further up the stack stays valid when a
    // callback makes a tween and this vector grows.
    slots_.push_back(std::make_unique<TweenCore>());
  }
  TweenCore& core = *slots_[slot];
  core.Reset();
  core.id = {slot, NextSerial()};
  core.alive = true;
  core.kind = kind;
  core.autoKill = defaultAutoKill;
  // A new tween starts out top-level; adding it to a sequence takes it off this list again.
  running_.push_back(core.id);
  return core.id;
}

TweenCore* TweenSystem::Resolve(TweenId id) {
  if (id.slot == 0 || id.slot >= slots_.size()) return nullptr;
  TweenCore& core = *slots_[id.slot];
  // A stale handle fails on the serial: slot 5 with serial 10 finds nothing once the slot holds
  // serial 42. A killed core stops resolving at once, before its slot is recycled.
  return core.alive && core.id.serial == id.serial ? &core : nullptr;
}

const TweenCore* TweenSystem::Resolve(TweenId id) const { return const_cast<TweenSystem*>(this)->Resolve(id); }

void TweenSystem::FlushFrees() {
  if (pendingFree_.empty()) return;
  for (std::uint32_t slot : pendingFree_) {
    slots_[slot]->Reset();
    free_.push_back(slot);
  }
  pendingFree_.clear();
  // The list is compacted only here, keeping its order, because OnTweens and KillAll walk it by
  // index while a kill may happen.
  std::erase_if(running_, [this](TweenId id) { return Resolve(id) == nullptr; });
}

TweenId TweenSystem::CreateTweener(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target) {
  const TweenId id = Allocate(TweenKind::Tweener);
  TweenCore& core = *Resolve(id);
  core.plugin = std::move(plugin);
  // NaN, infinite and negative durations become 0, and such a tween reaches its end on its first
  // step.
  core.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  if (target) core.target = target->id();
  return id;
}

TweenId TweenSystem::CreateSequence() {
  const TweenId id = Allocate(TweenKind::Sequence);
  // Set explicitly so that defaultEase, meant for single tweens, does not bend a whole timeline.
  Resolve(id)->ease = Ease::Linear;
  return id;
}

// ---- the frame --------------------------------------------------------------------------------------------------

void TweenSystem::OnTweens() {
  Busy busy(*this);
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Tweens made by callbacks during this walk join at the end and wait for the next frame.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* core = Resolve(running_[i]);
    if (!core || !core->parent.IsNull()) continue;
    Advance(*core, core->updateType == UpdateType::Unscaled ? unscaled : scaled);
  }
}

bool TweenSystem::TargetAlive(const TweenCore& core) const {
  // A tween without a target counts as alive, so nothing but its own end or a kill stops it.
  return core.target.IsNull() || ObjectRegistry::Instance().Find(core.target) != nullptr;
}

void TweenSystem::Fire(TweenCore& core, std::function<void()> TweenCallbacks::*which) {
  std::function<void()>& stored = core.callbacks.*which;
  if (!stored) return;
  // Call a moved-out copy: the callback may replace itself or kill its tween.
  std::function<void()> callback = std::move(stored);
  // A moved-from std::function has an unspecified state, and the check after the call needs to see
  // it empty unless the callback stored a new one.
  stored = nullptr;
  const TweenId id = core.id;
  callback();
  // Put back so that it can fire again, for instance onStepComplete in the next cycle. Skipped if
  // the tween died, its slot was reused or the callback set a replacement.
  if (core.alive && core.id == id && !(core.callbacks.*which)) core.callbacks.*which = std::move(callback);
}

float TweenSystem::Eased(const TweenCore& core, float normalized) const {
  if (core.ease == Ease::Custom && core.curve) {
    const float start = core.curve->StartTime();
    // Maps 0..1 onto the key range: with keys from 2 to 6, 0.25 evaluates the curve at 2 + 0.25 *
    // 4 = 3.
    return core.curve->Evaluate(start + normalized * (core.curve->EndTime() - start));
  }
  // Custom without a curve is treated like Unset. defaultEase is read at every evaluation, so
  // changing it also affects running tweens that set none.
  const Ease ease = core.ease == Ease::Unset || core.ease == Ease::Custom
                        ? (core.kind == TweenKind::Sequence ? Ease::Linear : defaultEase)
                        : core.ease;
  return Evaluate(ease, normalized, core.shape);
}

void TweenSystem::Advance(TweenCore& core, float deltaTime) {
  // A paused tween does not use up its delay either.
  if (!core.playing) return;
  if (!TargetAlive(core)) {
    KillCore(core, false);
    return;
  }
  if (core.delayElapsed < core.delay) {
    core.delayElapsed += deltaTime;
    if (core.delayElapsed < core.delay) return;
    // The time left over after the delay is played in the same frame: delay 0.5, 0.49 elapsed and
    // a step of 0.02 leave 0.01.
    deltaTime = core.delayElapsed - core.delay;
    core.delayElapsed = core.delay;
  }
  if (!core.started) {
    Start(core);
    if (!core.alive) return;
  }
  Goto(core, core.position + deltaTime);
}

void TweenSystem::Start(TweenCore& core) {
  // Set before onStart fires, so a sequence already refuses new items inside that callback.
  core.started = true;
  if (core.duration <= 0.0f && core.loops < 0) core.loops = 1;  // an endless loop of nothing would never end
  if (core.kind == TweenKind::Tweener) {
    if (core.plugin && TargetAlive(core)) core.plugin->Capture();
  } else {
    core.lastCycle = 0;
    core.lastTimeline = 0.0f;
    core.freshCycle = true;
  }
  Fire(core, &TweenCallbacks::onStart);
}

void TweenSystem::Goto(TweenCore& core, float position) {
  const bool endless = core.loops < 0;
  // `position` is absolute across all cycles, not a step; an infinite total keeps an endless tween
  // from reaching an end.
  const float total = endless ? std::numeric_limits<float>::infinity() : core.duration * static_cast<float>(core.loops);
  bool reachedEnd = !endless && position >= total;
  position = reachedEnd ? total : std::max(0.0f, position);
  core.position = position;

  int cycle = 0;
  float local = 0.0f;
  if (core.duration <= 0.0f) {
    cycle = endless ? 0 : core.loops - 1;
    reachedEnd = !endless;
  } else if (reachedEnd) {
    // The exact end belongs to the last cycle. With duration 2 and 3 loops, position 6 is cycle 2
    // at local 2; the division below would give cycle 3 at local 0 and show the start value.
    cycle = core.loops - 1;
    local = core.duration;
  } else {
    // With duration 2, position 5 is cycle 2 at local 1. The clamp absorbs rounding at the cycle
    // borders.
    cycle = static_cast<int>(std::floor(position / core.duration));
    local = std::clamp(position - static_cast<float>(cycle) * core.duration, 0.0f, core.duration);
  }
  const int previousLoops = core.completedLoops;
  core.completedLoops = reachedEnd ? core.loops : cycle;

  if (core.kind == TweenKind::Tweener) {
    float n = core.duration > 0.0f ? local / core.duration : 1.0f;
    // Odd Yoyo cycles run back: a quarter of the way in gives 0.75.
    if (core.loopType == LoopType::Yoyo && cycle % 2 == 1) n = 1.0f - n;
    ApplyTweener(core, n, core.loopType == LoopType::Incremental ? cycle : 0);
  } else {
    SequenceTo(core, cycle, local);
  }
  if (!core.alive) return;
  Fire(core, &TweenCallbacks::onUpdate);
  // One call per finished cycle, even when a long step crosses several: from 0 to 2 completed
  // loops fires twice. Moving backwards fires none.
  for (int k = previousLoops; k < core.completedLoops && core.alive; ++k) Fire(core, &TweenCallbacks::onStepComplete);
  if (!core.alive) return;
  if (!reachedEnd) {
    // A parent sequence can move a finished child back; clearing the flag lets onComplete fire
    // when the end is reached again.
    core.completed = false;
    return;
  }
  if (core.completed) return;
  core.completed = true;
  Fire(core, &TweenCallbacks::onComplete);
  // A nested tween stays alive after its end, because its sequence may still play it backwards or
  // rewind it.
  if (core.alive && core.autoKill && core.parent.IsNull()) KillCore(core, true);
}

void TweenSystem::ApplyTweener(TweenCore& core, float normalized, int cycle) {
  // Checked before each write, since a callback earlier in the same frame may have destroyed the
  // target.
  if (!core.plugin || !TargetAlive(core)) return;
  core.plugin->Apply(Eased(core, normalized), cycle);
}

// ---- control ----------------------------------------------------------------------------------------------------

void TweenSystem::KillCore(TweenCore& core, bool fireOnKill) {
  if (!core.alive) return;
  Busy busy(*this);
  // Fired while the core is still alive, so the callback can query its tween. If the callback
  // kills that tween itself, the next check keeps the slot from being queued for recycling twice.
  if (fireOnKill) Fire(core, &TweenCallbacks::onKill);
  if (!core.alive) return;
  core.alive = false;
  core.playing = false;
  for (const SequenceItem& item : core.items) {
    if (TweenCore* child = Resolve(item.child)) KillCore(*child, fireOnKill);
  }
  pendingFree_.push_back(core.id.slot);
}

void TweenSystem::CompleteCore(TweenCore& core) {
  // The position of a nested tween belongs to its sequence, so it cannot be completed on its own.
  if (!core.alive || !core.parent.IsNull()) return;
  Busy busy(*this);
  if (!core.started) {
    // Completing skips whatever is left of the delay, but the start value is still captured and
    // onStart still fires.
    core.delayElapsed = core.delay;
    Start(core);
    if (!core.alive) return;
  }
  if (core.loops < 0) {
    // An endless tween completes at the end of the cycle it is in.
    const int cycle = core.duration > 0.0f ? static_cast<int>(std::floor(core.position / core.duration)) : 0;
    // With duration 2 and position 5 the tween is in cycle 2, so it becomes a tween of 3 loops
    // that ends at 6.
    core.loops = cycle + 1;
  }
  core.playing = true;
  Goto(core, core.duration * static_cast<float>(core.loops));
}

void TweenSystem::Kill(TweenId id, bool complete) {
  Busy busy(*this);
  TweenCore* core = Resolve(id);
  if (!core) return;
  if (complete && core->parent.IsNull()) {
    const bool autoKill = core->autoKill;
    // Keeps Goto from killing the tween at its end, so the kill below is the one that does it. If
    // onComplete has already killed it, KillCore returns at once.
    core->autoKill = false;
    CompleteCore(*core);
    if (core->alive) core->autoKill = autoKill;
  }
  KillCore(*core, true);
}

void TweenSystem::Complete(TweenId id) {
  if (TweenCore* core = Resolve(id)) CompleteCore(*core);
}

void TweenSystem::Restart(TweenId id) {
  Busy busy(*this);
  TweenCore* core = Resolve(id);
  if (!core || !core->parent.IsNull()) return;
  // A tween that has not started has written nothing through playback, so only its counters need
  // resetting. One that has started keeps its captured start value and does not fire onStart
  // again, though its delay runs anew.
  if (core->started) {
    if (core->kind == TweenKind::Sequence) {
      RewindChildren(*core);
      core->lastCycle = 0;
      core->lastTimeline = 0.0f;
      core->freshCycle = true;
    } else {
      ApplyTweener(*core, 0.0f, 0);
    }
  }
  core->position = 0.0f;
  core->delayElapsed = 0.0f;
  core->completedLoops = 0;
  core->completed = false;
  core->playing = true;
}

int TweenSystem::KillTarget(ObjectId target, bool complete) {
  if (target.IsNull()) return 0;
  Busy busy(*this);
  int killed = 0;
  // Walks the whole pool rather than running_, because nested tweens are not on that list.
  for (std::size_t slot = 1; slot < slots_.size(); ++slot) {
    TweenCore& core = *slots_[slot];
    if (!core.alive || core.target != target) continue;
    if (core.parent.IsNull()) {
      Kill(core.id, complete);
    } else {
      KillCore(core, true);  // the sequence plays on without it
    }
    ++killed;
  }
  return killed;
}

int TweenSystem::CompleteTarget(ObjectId target) {
  if (target.IsNull()) return 0;
  Busy busy(*this);
  int completed = 0;
  for (std::size_t slot = 1; slot < slots_.size(); ++slot) {
    TweenCore& core = *slots_[slot];
    // Nested tweens are passed over and not counted.
    if (!core.alive || core.target != target || !core.parent.IsNull()) continue;
    CompleteCore(core);
    ++completed;
  }
  return completed;
}

int TweenSystem::KillAll(bool complete) {
  Busy busy(*this);
  int killed = 0;
  const std::size_t count = running_.size();  // not the tweens that kill callbacks make
  for (std::size_t i = 0; i < count; ++i) {
    TweenCore* core = Resolve(running_[i]);
    // Nested tweens die with their sequence in KillCore, and the returned number does not include
    // them.
    if (!core || !core->parent.IsNull()) continue;
    Kill(core->id, complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::CountTarget(ObjectId target) const {
  int n = 0;
  for (std::size_t slot = 1; slot < slots_.size(); ++slot) {
    const TweenCore& core = *slots_[slot];
    // Counts top-level tweens only, while the result of KillTarget includes nested ones.
    n += core.alive && !target.IsNull() && core.target == target && core.parent.IsNull() ? 1 : 0;
  }
  return n;
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  // Ids of killed tweens stay listed until the next flush, so they are resolved before counting.
  for (TweenId id : running_) n += Resolve(id) ? 1 : 0;
  return n;
}

}  // namespace engine
