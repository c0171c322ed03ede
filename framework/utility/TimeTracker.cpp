/*
 * Measures game time from the moment Start runs, through one shared tracker that is claimed in
 * Awake or by the first successful lookup. Until Start, the subtracted time is 0.
 */
#include "framework/utility/TimeTracker.h"

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace crag {

TimeTracker* TimeTracker::Instance() {
  if (TimeTracker* claimed = instance.get()) return claimed;
  instance = engine::FindObjectOfType<TimeTracker>();
  return instance.get();
}

void TimeTracker::Awake() {
  if (!instance) instance = this;
}

void TimeTracker::Start() { startTime = engine::Time::time(); }

float TimeTracker::GetTimeDifferenceSinceLaunch() const { return engine::Time::time() - startTime; }

}  // namespace crag
