#pragma once
// Runs every tween of the world at the tween point of the frame (after routines, before animators).
//
// Tweens live in a pool of cores addressed by TweenId; a Tween or Sequence handle resolves its id each call
// and does nothing once the tween is gone. A tween with a target object is killed, without callbacks, as
// soon as the target is destroyed (its callbacks may point into the dead object). Tweens made during the
// tween step start in the next frame. Cores freed while tween code is on the stack (a callback killing its
// own tween) are recycled only when the outermost call returns, so no core changes identity under a caller.
// A running tween allocates nothing per frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenSystem final : public WorldSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The current world's system (made on first use) / null when it has none yet or there is no world.
  [[nodiscard]] static TweenSystem& Current();
  [[nodiscard]] static TweenSystem* TryCurrent();

  void OnTweens() override;

  // ---- making tweens (Tweens and the shortcuts call these) ----
  TweenId CreateTweener(std::unique_ptr<TweenPlugin> plugin, float duration, const Object* target);
  TweenId CreateSequence();
  // Adds a not yet started, top-level tween to a sequence that has not started. False (with a warning) if not.
  bool Insert(TweenId sequence, float at, TweenId child);
  bool Append(TweenId sequence, TweenId child);
  bool Join(TweenId sequence, TweenId child);
  bool AppendInterval(TweenId sequence, float seconds);
  bool InsertCallback(TweenId sequence, float at, std::function<void()> callback);
  bool AppendCallback(TweenId sequence, std::function<void()> callback);

  // ---- control ----
  [[nodiscard]] TweenCore* Resolve(TweenId id);
  [[nodiscard]] const TweenCore* Resolve(TweenId id) const;
  void Kill(TweenId id, bool complete);
  void Complete(TweenId id);
  void Restart(TweenId id);
  // Tweens whose target is `target` (nested ones stop writing; their sequence goes on). Returns how many.
  int KillTarget(ObjectId target, bool complete);
  int CompleteTarget(ObjectId target);
  int KillAll(bool complete);
  [[nodiscard]] int CountTarget(ObjectId target) const;
  [[nodiscard]] int ActiveCount() const;

  // Ease of tweens that set none (sequences default to Linear).
  Ease defaultEase = Ease::OutQuad;
  bool defaultAutoKill = true;
  // Draws of shakes; seeded so that runs repeat.
  [[nodiscard]] Random& random() { return random_; }

 private:
  class Busy;

  TweenId Allocate(TweenKind kind);
  void Advance(TweenCore& core, float deltaTime);
  void Start(TweenCore& core);
  void Goto(TweenCore& core, float position);
  void ApplyTweener(TweenCore& core, float normalized, int cycle);
  void SequenceTo(TweenCore& sequence, int cycle, float local);
  void MoveTimeline(TweenCore& sequence, float from, float to, bool fresh);
  void Drive(const SequenceItem& item, float local);
  void RewindChildren(TweenCore& sequence);
  void KillCore(TweenCore& core, bool fireOnKill);
  void CompleteCore(TweenCore& core);
  void Fire(TweenCore& core, std::function<void()> TweenCallbacks::*which);
  [[nodiscard]] bool TargetAlive(const TweenCore& core) const;
  [[nodiscard]] float Eased(const TweenCore& core, float normalized) const;
  TweenCore* CheckBuildable(TweenId sequence, TweenId child);
  void InsertItem(TweenCore& sequence, SequenceItem item);
  void FlushFrees();

  std::vector<std::unique_ptr<TweenCore>> slots_;  // [0] unused, so a zero slot never resolves
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> pendingFree_;
  std::vector<TweenId> running_;  // top-level tweens in creation order
  int busy_ = 0;
  Random random_{0x7E3E5EEDull};
};

}  // namespace engine
