#pragma once
// Handles to tweens and sequences, with the fluent set-up calls:
//
//   DOScale(panel, 1.2f, 0.5f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([this] { Hide(); });
//   Sequence s = Tweens::Sequence();
//   s.Append(DOLocalMove(star, mid, 0.8f)).Join(DOScale(star, 1.f, 0.8f)).AppendCallback([] { ... });
//
// A handle is an id (pool slot + serial): copy it freely and keep it after the tween has ended; every call on
// a finished or killed tween is a no-op and every query reads "inactive". Set a tween up before it starts
// (the frame it is made); delay, duration and loops are fixed once it is placed in a sequence.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  // Back: overshoot. Elastic: amplitude.
  Self& SetEase(Ease ease, float overshootOrAmplitude);
  // Elastic: amplitude and period (normalised time).
  Self& SetEase(Ease ease, float amplitude, float period);
  // The curve's key range maps onto the tween's duration.
  Self& SetEase(const AnimationCurve& curve);
  Self& SetDelay(float seconds);
  // loops: total cycles; -1 repeats without end.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time (keeps going at time scale 0).
  Self& SetUpdate(bool unscaled);
  Self& SetUpdate(UpdateType type);
  Self& SetAutoKill(bool autoKill);
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true);
  // The object whose destruction kills the tween and that Tweens::Kill(target) finds.
  Self& SetTarget(const Object* target);

  Self& OnStart(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);

  // complete = true first jumps to the end (OnComplete fires), then kills.
  void Kill(bool complete = false);
  // Jumps to the end; an endless loop ends with the cycle it is in.
  void Complete();
  void Pause();
  void Play();
  void Restart();

  [[nodiscard]] bool IsActive() const;
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsComplete() const;
  // Seconds played after the delay (includeLoops: across all cycles, else within the current one).
  [[nodiscard]] float Elapsed(bool includeLoops = true) const;
  // One cycle, or all cycles (-1 for endless loops).
  [[nodiscard]] float Duration(bool includeLoops = true) const;
  [[nodiscard]] int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

  [[nodiscard]] TweenId id() const { return id_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}
  ~TweenControls() = default;
  [[nodiscard]] TweenCore* Core() const;
  Self& self() { return static_cast<Self&>(*this); }
  Self& SetCallback(std::function<void()> TweenCallbacks::*field, std::function<void()> callback);

  TweenId id_;
};

class Tween final : public TweenControls<Tween> {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : TweenControls(id) {}
  // Plays backwards: the value jumps to the given end now and runs to the value it had.
  Tween& From();
};

class Sequence final : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenControls(id) {}

  Sequence& Append(const Tween& tween) { return Append(tween.id()); }
  Sequence& Append(const Sequence& sequence) { return Append(sequence.id()); }
  // Starts together with the item appended or inserted last.
  Sequence& Join(const Tween& tween) { return Join(tween.id()); }
  Sequence& Join(const Sequence& sequence) { return Join(sequence.id()); }
  Sequence& Insert(float atSeconds, const Tween& tween) { return Insert(atSeconds, tween.id()); }
  Sequence& Insert(float atSeconds, const Sequence& sequence) { return Insert(atSeconds, sequence.id()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // The sequence as a plain tween handle.
  [[nodiscard]] Tween AsTween() const { return Tween(id_); }

 private:
  Sequence& Append(TweenId child);
  Sequence& Join(TweenId child);
  Sequence& Insert(float atSeconds, TweenId child);
};

extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

}  // namespace engine
