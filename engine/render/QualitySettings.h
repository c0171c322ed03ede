#pragma once
// Named quality levels, lowest first, and the knobs each level turns. One table per process (like the
// project's quality settings); content may replace the levels at start-up. Changing the level raises
// OnLevelChanged(new level) after the knobs have switched.

#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

struct QualityLevel {
  std::string name;
  int antiAliasing = 0;         // MSAA samples of the screen cameras' picture (0, 2, 4, 8; capped by the driver)
  int vSyncCount = 1;           // 0: off, 1: every vertical blank
  float particleBudget = 1.f;   // fraction of each particle system's maxParticles that may live
  float lodBias = 1.f;          // segment count scale for procedural meshes built after the change
  float renderScale = 1.f;      // the screen cameras' resolution as a share of the window's (0.25 to 1); the
                                // picture is stretched onto the window under the UI, which keeps full size
  bool fog = true;              // fog drawn at all
  int maxLights = 4;            // directional lights used, up to Light::kMaxLights
};

class QualitySettings {
 public:
  // "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
  [[nodiscard]] static std::vector<QualityLevel> DefaultLevels();

  [[nodiscard]] static int GetQualityLevel() { return level_; }
  // Clamped to the table; raises OnLevelChanged when the level changes.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  [[nodiscard]] static int levelCount();
  [[nodiscard]] static std::vector<std::string> names();
  [[nodiscard]] static const QualityLevel& current();
  [[nodiscard]] static const QualityLevel& level(int index);
  // An empty list is refused (one error line). The current level is clamped into the new table.
  static void SetLevels(std::vector<QualityLevel> levels);
  [[nodiscard]] static Event<int>& OnLevelChanged();
  // The default table at its default level (tests).
  static void Reset();

  static constexpr int kDefaultLevel = 3;

 private:
  static std::vector<QualityLevel>& Levels();
  static inline int level_ = kDefaultLevel;
};

}  // namespace engine
