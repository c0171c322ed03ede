#pragma once
// Scripted input (`crag --input FILE`): timed key, pointer and UI-click events replayed through InputSystem, the
// same path as the window's events, so a run with the same script, seed and data replays identically.
//
//   {"events": [
//     {"t": 0.5, "type": "key", "key": "space", "down": true},     // "down": false releases
//     {"t": 1.0, "type": "key", "key": "right", "hold": 2.0},      // down at t, up at t + hold
//     {"t": 2.0, "type": "pointer", "phase": "down", "x": 100, "y": 80},   // "move", "up"; window pixels,
//     {"t": 2.5, "type": "click", "x": 480, "y": 270},             // (0,0) bottom-left; down, then up a frame on
//     {"t": 3.0, "type": "ui-click", "target": "PlayButton"},      // InputSystem::OnNamedClick("PlayButton")
//     {"t": 3.5, "type": "scroll", "y": -1},  {"t": 4.0, "type": "text", "text": "abc"},
//     {"t": 5.0, "type": "action", "target": "Run/AddRunCoins"}   // InputSystem::OnNamedAction: a developer
//   ],                                                             // action of the debug panel, by page/name
//   "settings": {"Play_Count": 3, "level_start_point": 0.5, "name": "x"}}
// A bare array of events is accepted too. "settings" (optional) are stored settings the run starts with, written
// before the first scene loads (whole numbers as integers, other numbers as floats, strings as strings), so a
// script on a fresh data directory can start past the first runs. `t` is seconds of unscaled time since the world started; an event is
// delivered at the start of the first frame whose time has reached it, events of one frame in file order.
// A malformed file is refused with one error line; a malformed event is skipped with one error line naming it.

#include <filesystem>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/store/SettingValue.h"

namespace engine {

class SettingsStore;

class InputScript final : public InputEventSource {
 public:
  struct Step {
    double time = 0.0;
    InputEvent event;
    std::string text;       // text events, ui-click and action targets
    bool namedClick = false;
    bool namedAction = false;
    bool releaseNextFrame = false;   // a click's button release
  };

  [[nodiscard]] static std::optional<InputScript> Load(const std::filesystem::path& path);
  [[nodiscard]] static std::optional<InputScript> Parse(std::string_view json, std::string_view what = "input script");

  void PumpInput(InputSystem& input) override;
  [[nodiscard]] bool finished() const { return next_ >= steps_.size() && pendingReleases_.empty(); }
  [[nodiscard]] const std::vector<Step>& steps() const { return steps_; }
  // The script's "settings", in file order.
  [[nodiscard]] const std::vector<std::pair<std::string, SettingValue>>& settings() const { return settings_; }
  // Writes them into the store.
  void ApplySettings(SettingsStore& store) const;

 private:
  std::vector<Step> steps_;
  std::vector<std::pair<std::string, SettingValue>> settings_;
  std::size_t next_ = 0;
  std::vector<InputEvent> pendingReleases_;
};

}  // namespace engine
