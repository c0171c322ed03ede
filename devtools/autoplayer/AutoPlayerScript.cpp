/*
 * Drives the replay from Update, which first retries the panel registration and the hub
 * subscription and then fires the entry that has come due. StartPlay and a game start both anchor
 * the due time at the present, but only a game start rewinds the index, so StartPlay goes on from
 * the entry where StopPlay left off.
 */
#include "devtools/autoplayer/AutoPlayerScript.h"

#include <cmath>
#include <string>
#include <vector>

#include "devtools/autoplayer/AutoPlayerDebugOptions.h"
#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/InputPedalButton.h"

namespace crag::devtools {

AutoPlayerScript::AutoPlayerScript() = default;
// Defined here, where AutoPlayerDebugOptions is a complete type, because the unique_ptr member
// needs that to delete it.
AutoPlayerScript::~AutoPlayerScript() = default;

// The option set is left out because it points back at its own player; a copy makes its own in
// ShowOnDebugPanel.
AutoPlayerScript::AutoPlayerScript(const AutoPlayerScript& other)
    : Behaviour(other),
      isAutoPlayer(other.isAutoPlayer),
      playFPS(other.playFPS),
      videoPlayerCanvas(other.videoPlayerCanvas),
      videoPlayer(other.videoPlayer),
      record(other.record),
      forwardButton(other.forwardButton),
      backwardButton(other.backwardButton),
      waitSeconds(other.waitSeconds),
      videoStartTime(other.videoStartTime) {}

void AutoPlayerScript::Awake() {
  if (AutoPlayerScript* claimed = instance.get(); claimed && claimed != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AutoPlayerScript::OnDestroy() {
  // The test keeps a duplicate's destruction from releasing a claim that another component holds.
  if (instance.get() == this) instance = nullptr;
}

void AutoPlayerScript::OnEnable() {
  ListenToHub();
  if (!(std::isfinite(playFPS) && playFPS > 0.f)) {
    Debug::LogWarning("The auto-player's rate " + std::to_string(playFPS) + " is not a positive number; using 24",
                      this);
    playFPS = DefaultPlayFPS;
  }
  // The interval is worked out only here, so a playFPS changed while enabled counts from the next
  // enable.
  frameInterval = 1.f / playFPS;
}

void AutoPlayerScript::OnDisable() {
  gameStartListener.reset();
  if (debugOptions && onDebugPanel) debugOptions->Unregister();
  onDebugPanel = false;
}

void AutoPlayerScript::ShowOnDebugPanel() {
  if (onDebugPanel || !SRDebuggerManager::Instance()) return;
  if (!debugOptions) debugOptions = std::make_unique<AutoPlayerDebugOptions>(*this);
  debugOptions->Register();
  onDebugPanel = true;
}

void AutoPlayerScript::ListenToHub() {
  ShowOnDebugPanel();
  // This runs on every Update, so an active subscription must block a second one, or one game
  // start would be handled twice.
  if (gameStartListener.active()) return;
  if (CragController* hub = CragController::Instance()) {
    gameStartListener = hub->OnGameStart.Subscribe([this] { HandleGameStart(); }, Key());
  }
}

void AutoPlayerScript::StartPlay() {
  isAutoPlayer = true;
  // Without the new anchor, the time spent stopped would count as overdue and entries would fire
  // on every frame until the grid caught up.
  nextFrameTime = GameTime::Time();
  ShowCanvas(true);
}

void AutoPlayerScript::StopPlay() { isAutoPlayer = false; }

void AutoPlayerScript::HandleGameStart() {
  ShowCanvas(false);
  frameIndex = 0;
  nextFrameTime = GameTime::Time();
  if (engine::VideoPlayer* video = videoPlayer.get()) video->SetTime(videoStartTime);
}

void AutoPlayerScript::ShowCanvas(bool shown) {
  if (engine::GameObject* canvas = videoPlayerCanvas.get(); canvas && canvas->activeSelf() != shown) {
    canvas->SetActive(shown);
  }
}

void AutoPlayerScript::FindPedals() {
  // One empty slot is enough to start a search, but filled slots are kept. A pedal whose input
  // value is zero or negative counts as the brake.
  if (forwardButton && backwardButton) return;
  std::vector<InputPedalButton*> pedals;
  engine::World::Current().FindObjectsOfType(pedals);
  for (InputPedalButton* pedal : pedals) {
    engine::Ref<InputPedalButton>& slot = pedal->_inputValue > 0.f ? forwardButton : backwardButton;
    if (!slot) slot = pedal;
  }
}

void AutoPlayerScript::Fire(InputPedalButton* pedal, std::string_view trigger) {
  if (!pedal) return;
  if (trigger == PressTrigger) {
    pedal->OnPress();
  } else {
    pedal->OnRelease();
  }
}

void AutoPlayerScript::FireEntry(int index) {
  const auto at = static_cast<std::size_t>(index);
  // The brake list is not read while gas is down, so an entry with both pedals down presses gas
  // and releases the brake.
  if (record->gasInput[at]) {
    Fire(forwardButton.get(), PressTrigger);
    Fire(backwardButton.get(), ReleaseTrigger);
  } else {
    const bool brake = at < record->brakeInput.size() && record->brakeInput[at];
    Fire(forwardButton.get(), ReleaseTrigger);
    Fire(backwardButton.get(), brake ? PressTrigger : ReleaseTrigger);
  }
}

void AutoPlayerScript::Update() {
  ListenToHub();
  if (!isAutoPlayer) return;
  ShowCanvas(true);
  const std::size_t length = record ? record->gasInput.size() : 0;
  // A missing or empty record ends here on every frame. At the end of a record the rewind uses up
  // one Update without firing; the due time stays as it was.
  if (static_cast<std::size_t>(frameIndex) >= length) {
    frameIndex = 0;
    return;
  }
  if (nextFrameTime >= static_cast<double>(GameTime::Time())) return;
  FindPedals();
  FireEntry(frameIndex);
  Debug::Log("Counter: " + std::to_string(frameIndex));
  ++frameIndex;
  // Stepping from the due time keeps late frames from adding up: at 24 entries per second, an
  // entry due at 10.000 but fired at 10.030 is followed by one due at 10.042, not 10.072.
  nextFrameTime += static_cast<double>(frameInterval);
}

}  // namespace crag::devtools
