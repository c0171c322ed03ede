#pragma once
// Named integer progress counters declared in a designer list, one settings key each ("PROGRESS" + name, 0 when
// never stored). Screens read a counter by name and set a new value; every update plays the achievement sound.
//
// A name the list does not declare reads 1 and cannot be updated. A name declared twice is reported once and the
// first entry is used.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/levels/ProgressSO.h"

namespace crag {

class SoundPlayerSO;

class GameProgressController : public engine::Behaviour {
 public:
  static constexpr std::string_view PROGRESS_KEY = "PROGRESS";
  static constexpr int UndeclaredProgress = 1;

  // The stored controller, else the live one found in the loaded scenes, stored and initialised; null when none.
  [[nodiscard]] static GameProgressController* Instance();

  void Initialize();
  [[nodiscard]] int GetProgress(std::string_view name) const;
  void UpdateProgress(std::string_view name, int value);

  // Designer data.
  engine::Ref<ProgressSO> progressConfig;
  engine::Ref<SoundPlayerSO> achievementSound;

 private:
  [[nodiscard]] ProgressVO* Find(std::string_view name) const;

  static inline engine::Ref<GameProgressController> instance;
  // Entries of progressConfig's list, by name.
  std::unordered_map<std::string, ProgressVO*> progress;
};

}  // namespace crag
