/*
 * Turns a command-line request into running tools. Start creates an object carrying the request,
 * Awake builds the auto-player at once, and Update keeps looking for the frame counter and the
 * speed-test options until the game scene provides them. The object survives scene changes so that
 * this search can go on.
 */
#include "devtools/launch/DevToolsStarter.h"

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/AutoPlayerScript.h"
#include "devtools/autoplayer/VideoCanvas.h"
#include "devtools/diagnostics/FPSCounter.h"
#include "devtools/speedtest/CragInGameTestController.h"
#include "devtools/speedtest/CragTestGameOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/video/VideoPlayer.h"

namespace crag::devtools {

void DevToolsStarter::Start(const DevToolsRequest& request) {
  if (!request.Any()) return;
  engine::GameObject* object = engine::GameObject::Create("DevToolsStarter");
  // Awake reads the request, so the object stays inactive until the request has been copied in.
  object->SetActive(false);
  object->AddComponent<DevToolsStarter>()->request = request;
  object->SetActive(true);
}

void DevToolsStarter::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  if (request.record) {
    engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
    object->SetActive(false);
    auto* player = object->AddComponent<AutoPlayerScript>();
    player->record = request.record;
    player->playFPS = request.playFPS;
    player->isAutoPlayer = true;
    if (!request.video.empty()) {
      const VideoCanvas canvas = BuildVideoCanvas(request.video);
      player->videoPlayerCanvas = canvas.canvas;
      player->videoPlayer = canvas.player;
    }
    object->SetActive(true);
  }
}

void DevToolsStarter::Update() {
  if (request.frameCounter && !frameCounterShown) {
    // The true argument includes inactive objects, which is needed because the counter is built
    // hidden.
    if (FPSCounter* counter = engine::FindObjectOfType<FPSCounter>(true)) {
      counter->gameObject()->SetActive(true);
      // Set only after a counter was found: the search repeats until then and stops afterwards, so
      // hiding the counter later is not undone.
      frameCounterShown = true;
    }
  }
  if (!request.speedTest || speedTestShown) return;
  if (CragInGameTestController* tests = engine::FindObjectOfType<CragInGameTestController>()) {
    if (CragTestGameOptions* options = tests->TestOptions()) {
      options->SetIsSpeedPanelOpen(true);
      speedTestShown = true;
    }
  }
}

}  // namespace crag::devtools
