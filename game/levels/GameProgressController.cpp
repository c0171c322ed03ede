/*
 * Keeps named integer counters both in memory and in the settings store. Instance() finds the
 * controller on first use and has Initialize load the stored values into the designer list's own
 * entries, which `progress` then points at by name. Reads go through Find to those entries, and an
 * update writes both the entry and the store, so the two stay equal.
 */
#include "game/levels/GameProgressController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {
namespace {

std::string KeyOf(std::string_view name) { return std::string(GameProgressController::PROGRESS_KEY) + std::string(name); }

}  // namespace

GameProgressController* GameProgressController::Instance() {
  if (GameProgressController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<GameProgressController>();
  // Initialize runs here only after a search; a stored controller skips it and does not read its
  // counters again.
  if (GameProgressController* found = instance.get()) found->Initialize();
  return instance.get();
}

void GameProgressController::Initialize() {
  progress.clear();
  ProgressSO* config = progressConfig.get();
  if (!config) {
    engine::Log::Error("The progress counters on '{}' have no counter list", gameObject()->name());
    return;
  }
  // The map keeps the address of each list entry, so the list must not be rebuilt without another
  // Initialize.
  for (ProgressVO& entry : config->progressData) {
    if (progress.contains(entry.progressName)) {
      engine::Log::Error("Progress counter '{}' is declared twice in '{}'; the first one is used", entry.progressName,
                         config->name());
      continue;
    }
    entry.progressValue = SaveLoadController::GetInt(KeyOf(entry.progressName), 0);
    progress.emplace(entry.progressName, &entry);
  }
}

ProgressVO* GameProgressController::Find(std::string_view name) const {
  auto it = progress.find(std::string(name));
  return it == progress.end() ? nullptr : it->second;
}

int GameProgressController::GetProgress(std::string_view name) const {
  const ProgressVO* entry = Find(name);
  return entry ? entry->progressValue : UndeclaredProgress;
}

void GameProgressController::UpdateProgress(std::string_view name, int value) {
  ProgressVO* entry = Find(name);
  // Leaves before the sound, so an undeclared name neither plays nor stores anything.
  if (!entry) return;
  if (AudioController* audio = AudioController::Instance(); audio && achievementSound) {
    audio->PlaySfx(achievementSound.get());
  }
  entry->progressValue = value;
  SaveLoadController::SetInt(KeyOf(name), value);
}

}  // namespace crag
