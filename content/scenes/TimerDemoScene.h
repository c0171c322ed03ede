#pragma once

namespace crag {

// The time-manager demo: countdown reward and dated event cards (content/timetest); started by name.
constexpr int kTimerDemoSceneIndex = 2;
inline constexpr const char* kTimerDemoSceneName = "TimerDemo";

}  // namespace crag
