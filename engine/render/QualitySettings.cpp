/*
 * Holds one process-wide table of quality levels and the index of the level in force. Lookups
 * clamp their index, which needs a table with at least one entry, so SetLevels refuses an empty
 * one. Only SetQualityLevel raises the change event; SetLevels and Reset swap the table silently.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Window.h"

namespace engine {

std::vector<QualityLevel> QualitySettings::DefaultLevels() {
  // Ordered from lowest to highest; kDefaultLevel = 3 is an index into this list and selects
  // "High".
  return {
      {"Very Low", 0, 1, 0.25f, 0.5f, 0.5f, false, 1},
      {"Low", 0, 1, 0.5f, 0.6f, 0.75f, true, 1},
      {"Medium", 0, 1, 0.75f, 0.8f, 1.f, true, 2},
      {"High", 2, 1, 1.f, 1.f, 1.f, true, 4},
      {"Very High", 4, 1, 1.f, 1.2f, 1.f, true, 4},
      {"Ultra", 8, 1, 1.f, 1.5f, 1.f, true, 4},
  };
}

std::vector<QualityLevel>& QualitySettings::Levels() {
  // Created on first use, so it is ready even for callers that run during static initialisation.
  static std::vector<QualityLevel> levels = DefaultLevels();
  return levels;
}

int QualitySettings::levelCount() { return static_cast<int>(Levels().size()); }

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (const QualityLevel& l : Levels()) out.push_back(l.name);
  return out;
}

const QualityLevel& QualitySettings::current() { return level(level_); }

const QualityLevel& QualitySettings::level(int index) {
  const auto& levels = Levels();
  return levels[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(levels.size()) - 1))];
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  level = std::clamp(level, 0, levelCount() - 1);
  if (level == level_) return;
  // Stored before the vsync update and the event, since both that update and listeners read
  // current().
  level_ = level;
  if (applyExpensiveChanges) {
    if (Window* window = Window::Current()) window->SetVsync(current().vSyncCount > 0);
  }
  OnLevelChanged().Invoke(level_);
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
  if (levels.empty()) {
    Log::Error("QualitySettings: an empty level table was refused");
    return;
  }
  // References obtained from current() or level() don't survive this.
  Levels() = std::move(levels);
  level_ = std::clamp(level_, 0, levelCount() - 1);
}

Event<int>& QualitySettings::OnLevelChanged() {
  static Event<int> changed;
  return changed;
}

void QualitySettings::Reset() {
  Levels() = DefaultLevels();
  level_ = kDefaultLevel;
}

}  // namespace engine
