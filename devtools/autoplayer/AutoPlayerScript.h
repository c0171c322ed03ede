#pragma once
// Replays a pedal record on the run's two pedals: one entry per 1/playFPS seconds of game time, each entry
// pressing and releasing the pedals through their own press and release handling (gas wins over brake), looping
// at the end of the record until StopPlay. A game start replays from the first entry, hides the video canvas
// until the next replaying frame and puts the source video at videoStartTime.
//
// The replay's clock is a fixed grid on game time, at most one entry per frame. The grid is anchored at every
// game start and at StartPlay, so the replay stays in step with the run and its video however long the
// component lived before.
//
// Its StartPlay and StopPlay are buttons on the debug panel while it is enabled (from the moment a debug panel
// exists). One component claims the singleton and survives scene changes; later ones destroy their object. It listens to
// the game-flow hub from the moment one exists, and finds the run's pedals itself when none are assigned (the
// pedal with a positive input value is the gas).

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace crag {
class InputPedalButton;
}

namespace crag::devtools {

class AutoPlayerDebugOptions;
class AutoPlayerRecordSO;

class AutoPlayerScript : public engine::Behaviour {
 public:
  static constexpr std::string_view PressTrigger = "Press";
  static constexpr std::string_view ReleaseTrigger = "Release";
  static constexpr float DefaultPlayFPS = 24.f;

  AutoPlayerScript();
  AutoPlayerScript(const AutoPlayerScript& other);  // designer fields only
  ~AutoPlayerScript() override;

  // ---- designer data ----
  bool isAutoPlayer = false;
  float playFPS = DefaultPlayFPS;  // entries per second of game time; a non-positive rate falls back to 24
  engine::Ref<engine::GameObject> videoPlayerCanvas;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::shared_ptr<AutoPlayerRecordSO> record;
  engine::Ref<InputPedalButton> forwardButton;
  engine::Ref<InputPedalButton> backwardButton;
  float waitSeconds = 1.5f;  // kept with the scene data; the replay starts on the first frame
  float videoStartTime = 0.5f;

  [[nodiscard]] static AutoPlayerScript* Instance() { return instance.get(); }

  void StartPlay();
  void StopPlay();
  void HandleGameStart();

  [[nodiscard]] int FrameIndex() const { return frameIndex; }
  [[nodiscard]] float FrameInterval() const { return frameInterval; }
  [[nodiscard]] double NextFrameTime() const { return nextFrameTime; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ListenToHub();
  void ShowOnDebugPanel();
  void FindPedals();
  void FireEntry(int index);
  static void Fire(InputPedalButton* pedal, std::string_view trigger);
  void ShowCanvas(bool shown);

  static inline engine::Ref<AutoPlayerScript> instance;
  int frameIndex = 0;
  float frameInterval = 1.f / DefaultPlayFPS;
  double nextFrameTime = 0.0;  // double: a float grid stops advancing after days of game time
  engine::Subscription gameStartListener;
  std::unique_ptr<AutoPlayerDebugOptions> debugOptions;
  bool onDebugPanel = false;
};

}  // namespace crag::devtools
