// The TweenSystem's sequences: building them, and playing their timelines (the rest is in TweenSystem.cpp).
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// A sequence plays a nested infinite loop once.
int SpanLoops(const TweenCore& core) { return core.loops < 0 ? 1 : core.loops; }

}  // namespace

// ---- building sequences -----------------------------------------------------------------------------------------

TweenCore* TweenSystem::CheckBuildable(TweenId sequence, TweenId child) {
  // Returns the sequence's core if it may still take items, else null. With a null child only the
  // sequence is checked, which is what intervals and callbacks need.
  TweenCore* seq = Resolve(sequence);
  if (!seq || seq->kind != TweenKind::Sequence) return nullptr;
  if (seq->started) {
    Log::Warning("A sequence that has started cannot take more items");
    return nullptr;
  }
  if (child.IsNull()) return seq;
  TweenCore* c = Resolve(child);
  if (!c) {
    Log::Warning("A sequence cannot take a tween that is no longer active");
    return nullptr;
  }
  if (c == seq || !c->parent.IsNull() || c->started) {
    Log::Warning("A tween that has started or already belongs to a sequence cannot be added to one");
    return nullptr;
  }
  // The child has no parent here, so it can only close a loop by being the root above this
  // sequence; walking up the parents finds that case.
  for (TweenId p = seq->parent; !p.IsNull();) {
    const TweenCore* up = Resolve(p);
    if (!up) break;
    if (up == c) {
      Log::Warning("A sequence cannot contain itself");
      return nullptr;
    }
    p = up->parent;
  }
  return seq;
}

void TweenSystem::InsertItem(TweenCore& sequence, SequenceItem item) {
  // upper_bound puts the new item behind those with the same start, so callbacks added at the same
  // time run in the order they were added. MoveTimeline relies on the sorting.
  auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                             [](float t, const SequenceItem& i) { return t < i.start; });
  // The length only grows: an item that ends inside the current length leaves it as it is.
  sequence.duration = std::max(sequence.duration, item.start + item.span);
  sequence.items.insert(at, std::move(item));
}

bool TweenSystem::Insert(TweenId sequence, float at, TweenId child) {
  TweenCore* seq = CheckBuildable(sequence, child);
  // CheckBuildable accepts a null child, so it has to be refused here before the dereference
  // below.
  if (!seq || child.IsNull()) return false;
  TweenCore& c = *Resolve(child);
  if (c.loops < 0) Log::Warning("An endless loop inside a sequence plays once");
  c.parent = seq->id;
  c.playing = true;
  // From now on the sequence drives the child through Drive, so it leaves the list of top-level
  // tweens.
  std::erase(running_, child);
  // The span is computed once, here. A delay of 0.5 with 3 loops of 1 second gives 3.5.
  const float span = c.delay + c.duration * static_cast<float>(SpanLoops(c));
  at = std::max(0.0f, at);
  seq->lastItemStart = at;
  InsertItem(*seq, SequenceItem{at, span, child, {}});
  return true;
}

bool TweenSystem::Append(TweenId sequence, TweenId child) {
  TweenCore* seq = Resolve(sequence);
  // The current length is the start of the new item. After a 0.8 second tween joined by one of
  // 1.2, the next append starts at 1.2.
  return seq && Insert(sequence, seq->duration, child);
}

bool TweenSystem::Join(TweenId sequence, TweenId child) {
  TweenCore* seq = Resolve(sequence);
  return seq && Insert(sequence, seq->lastItemStart, child);
}

bool TweenSystem::AppendInterval(TweenId sequence, float seconds) {
  TweenCore* seq = CheckBuildable(sequence, {});
  if (!seq) return false;
  // No item is stored for a gap. With a length of 1, an interval of 0.5 makes the length 1.5, and
  // a Join that follows starts at 1, together with the gap.
  seq->lastItemStart = seq->duration;
  seq->duration += std::max(0.0f, seconds);
  return true;
}

bool TweenSystem::InsertCallback(TweenId sequence, float at, std::function<void()> callback) {
  TweenCore* seq = CheckBuildable(sequence, {});
  if (!seq || !callback) return false;
  // lastItemStart is left alone, so a Join after a callback still lines up with the tween or
  // interval before it. A callback placed past the end lengthens the sequence up to its start.
  InsertItem(*seq, SequenceItem{std::max(0.0f, at), 0.0f, {}, std::move(callback)});
  return true;
}

bool TweenSystem::AppendCallback(TweenId sequence, std::function<void()> callback) {
  TweenCore* seq = Resolve(sequence);
  return seq && InsertCallback(sequence, seq->duration, std::move(callback));
}

// ---- sequences --------------------------------------------------------------------------------------------------

void TweenSystem::SequenceTo(TweenCore& sequence, int cycle, float local) {
  // Turns a cycle and the time within it into a place on the timeline. With Yoyo, odd cycles are
  // mirrored: length 2, cycle 1, local 0.5 gives 1.5, which the sequence's own ease then reshapes.
  const bool yoyo = sequence.loopType == LoopType::Yoyo;
  const float length = sequence.duration;
  auto timelineOf = [&](int c, float l) {
    float t = yoyo && c % 2 == 1 ? length - l : l;
    if (length > 0.0f) t = Eased(sequence, t / length) * length;
    return t;
  };
  const float timeline = timelineOf(cycle, local);

  if (cycle == sequence.lastCycle) {
    MoveTimeline(sequence, sequence.lastTimeline, timeline, sequence.freshCycle);
  } else {
    // Finish the cycle that was playing, in its own direction; cycles skipped whole in one step are not
    // replayed.
    const bool wasBack = yoyo && sequence.lastCycle % 2 == 1;
    // Playing the old cycle to its end lets the items between the last position and that end still
    // run. Going from 0.9 to 1.1 with length 1 and Restart plays 0.9 to 1, rewinds, then plays 0
    // to 0.1.
    MoveTimeline(sequence, sequence.lastTimeline, wasBack ? 0.0f : length, sequence.freshCycle);
    if (!sequence.alive) return;
    const bool back = yoyo && cycle % 2 == 1;
    if (back) {
      MoveTimeline(sequence, length, timeline, false);
    } else if (yoyo) {
      // Not fresh: the backward pass has just reached 0 and run the callbacks there, so they must
      // not run again at the turn.
      MoveTimeline(sequence, 0.0f, timeline, false);
    } else {
      // The children stand at their ends and have to return to their start values first. The fresh
      // flag then lets callbacks at 0 run again in the new cycle.
      RewindChildren(sequence);
      MoveTimeline(sequence, 0.0f, timeline, true);
    }
  }
  sequence.lastCycle = cycle;
  sequence.lastTimeline = timeline;
  sequence.freshCycle = false;
}

void TweenSystem::MoveTimeline(TweenCore& sequence, float from, float to, bool fresh) {
  const std::size_t count = sequence.items.size();
  if (to >= from) {
    for (std::size_t i = 0; i < count && sequence.alive; ++i) {
      const SequenceItem& item = sequence.items[i];
      if (item.start > to) break;
      // Forward steps cover the times after `from` up to and including `to`, so a callback exactly
      // on the border of two steps runs once. A fresh cycle also includes `from`.
      if (item.child.IsNull()) {
        // A callback that kills the sequence is safe: its items are released after this call returns.
        if (item.start > from || (fresh && item.start >= from)) item.callback();
        continue;
      }
      const float end = item.start + item.span;
      if (end < from || (end == from && !fresh)) continue;
      // Reaching an item's end drives it to exactly its span, whatever the rounding of `to - start`.
      Drive(item, to >= end ? item.span : std::clamp(to - item.start, 0.0f, item.span));
    }
    return;
  }
  // Backward steps go from the latest item to the earliest and cover `to` up to, but not
  // including, `from`. A callback at the very end, already run on the way forward, is therefore
  // not repeated at a Yoyo turn.
  for (std::size_t i = count; i-- > 0 && sequence.alive;) {
    const SequenceItem& item = sequence.items[i];
    if (item.start >= from) continue;
    if (item.child.IsNull()) {
      if (item.start >= to) item.callback();
      continue;
    }
    if (item.start + item.span <= to) continue;
    Drive(item, to <= item.start ? 0.0f : std::clamp(to - item.start, 0.0f, item.span));
  }
}

void TweenSystem::Drive(const SequenceItem& item, float local) {
  TweenCore* child = Resolve(item.child);
  if (!child || !TargetAlive(*child)) return;
  // A child starts only when the timeline gets past its delay, so it captures the value that
  // earlier items have left behind.
  if (!child->started) {
    if (local < child->delay || (local == 0.0f && child->delay > 0.0f)) return;
    Start(*child);
    if (!child->alive) return;
  }
  // `local` includes the child's delay, while Goto wants the time after it: local 0.8 with a delay
  // of 0.5 is position 0.3.
  Goto(*child, std::max(0.0f, local - child->delay));
}

void TweenSystem::RewindChildren(TweenCore& sequence) {
  // Last item first: if one child moves a value from 0 to 5 and the next from 5 to 9, the rewind
  // writes 5, then 0, and the earliest start value wins. `started` stays set, so start values are
  // not captured again and onStart does not repeat.
  for (std::size_t i = sequence.items.size(); i-- > 0;) {
    TweenCore* child = Resolve(sequence.items[i].child);
    if (!child || !child->started) continue;
    if (child->kind == TweenKind::Sequence) {
      RewindChildren(*child);
      child->lastCycle = 0;
      child->lastTimeline = 0.0f;
      child->freshCycle = true;
    } else {
      ApplyTweener(*child, 0.0f, 0);
    }
    child->position = 0.0f;
    child->completedLoops = 0;
    child->completed = false;
  }
}

}  // namespace engine
