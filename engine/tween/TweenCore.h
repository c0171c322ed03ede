#pragma once
// The state of one pooled tween or sequence. Game code never sees it: it holds a Tween or Sequence handle, and
// the TweenSystem runs the playback (see TweenSystem.cpp).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/ObjectId.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Handle identity: a pool slot plus the serial of the tween made in it. Serials are unique per process, so a
// handle to a finished tween never reaches the tween that reuses its slot, nor one of a later world.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t serial = 0;
  [[nodiscard]] bool IsNull() const { return serial == 0; }
  friend bool operator==(TweenId, TweenId) = default;
};

struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

enum class TweenKind : std::uint8_t { Tweener, Sequence };

struct SequenceItem {
  float start = 0.0f;
  float span = 0.0f;  // a nested tween's delay + duration x loops; 0 for a callback
  TweenId child;      // null for a callback
  std::function<void()> callback;
};

struct TweenCore {
  TweenId id;
  bool alive = false;
  TweenKind kind = TweenKind::Tweener;
  TweenId parent;  // the sequence that owns this tween, if any
  ObjectId target;

  float duration = 0.0f;  // one cycle, seconds
  float delay = 0.0f;
  float delayElapsed = 0.0f;
  float position = 0.0f;  // seconds into the looped timeline, after the delay
  int loops = 1;          // cycles; -1 repeats without end
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Scaled;
  bool autoKill = true;
  bool playing = true;
  bool started = false;
  bool completed = false;
  int completedLoops = 0;

  Ease ease = Ease::Unset;
  EaseShape shape;
  std::shared_ptr<const AnimationCurve> curve;

  std::unique_ptr<TweenPlugin> plugin;  // tweeners
  std::vector<SequenceItem> items;      // sequences, sorted by start
  float lastItemStart = 0.0f;           // where a Join goes
  int lastCycle = 0;
  float lastTimeline = 0.0f;
  bool freshCycle = true;

  TweenCallbacks callbacks;

  [[nodiscard]] float TotalDuration() const { return loops < 0 ? -1.0f : duration * static_cast<float>(loops); }
  // Back to the pool's blank state; keeps the items' capacity.
  void Reset();
};

}  // namespace engine
