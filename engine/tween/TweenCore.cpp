/*
 * Puts a pooled core back to blank, both when its slot is handed out and when it is recycled;
 * clearing the items also destroys the callbacks they hold.
 */
#include "engine/tween/TweenCore.h"

namespace engine {

void TweenCore::Reset() {
  id = {};
  alive = false;
  kind = TweenKind::Tweener;
  parent = {};
  target = {};
  duration = delay = delayElapsed = position = 0.0f;
  loops = 1;
  loopType = LoopType::Restart;
  updateType = UpdateType::Scaled;
  autoKill = true;
  playing = true;
  started = completed = false;
  completedLoops = 0;
  ease = Ease::Unset;
  shape = {};
  curve.reset();
  plugin.reset();
  items.clear();
  lastItemStart = 0.0f;
  lastCycle = 0;
  lastTimeline = 0.0f;
  freshCycle = true;
  callbacks = {};
}

}  // namespace engine
