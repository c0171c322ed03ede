/*
 * Drives a video processor through a whole video by ticking the world from inside one call, then
 * returns the record the processor filled. The player, the processor and, for screen capture, a
 * full-screen image live on one temporary object that is destroyed before returning. The call
 * blocks until the pass finishes, the player is no longer prepared, or the frame number stops
 * moving.
 */
#include "devtools/autoplayer/VideoToRecord.h"

#include <system_error>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/video/VideoPlayer.h"

namespace crag::devtools {
namespace {

void WritePatches(const AutoPlayerVideoProcessor& processor, const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::pair<const char*, const std::shared_ptr<engine::Texture2D>*> patches[] = {
      {"gas.png", &processor.gasPatch},
      {"brake.png", &processor.brakePatch},
      {"start_gas.png", &processor.startGasPatch},
      {"start_brake.png", &processor.startBrakePatch}};
  for (const auto& [name, patch] : patches) {
    // A null block is skipped, so a pass that stopped early writes just the blocks it has.
    if (*patch) (*patch)->SavePng(folder / name);
  }
}

// The video as the screen shows it: stretched over the whole window, above everything.
engine::Image* FullScreenImage(engine::GameObject& owner) {
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("VideoCanvas", 1000, owner.transform());
  engine::Image* image = engine::UIFactory::CreateImage("Video", canvas->transform(), engine::Color::white());
  engine::RectTransform* rect = engine::RectTransform::Of(image->gameObject());
  // Anchors in opposite corners with a zero size delta make the image take the canvas's full size.
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetSizeDelta({0.f, 0.f});
  rect->SetAnchoredPosition({0.f, 0.f});
  return image;
}

}  // namespace

std::shared_ptr<AutoPlayerRecordSO> VideoToRecord(engine::World& world, const VideoToRecordOptions& options) {
  engine::GameObject* object = engine::GameObject::Create("AutoPlayerVideoProcessor");
  // Inactive until every field below is set, so that the components do not start with half their
  // settings.
  object->SetActive(false);
  auto* player = object->AddComponent<engine::VideoPlayer>();
  player->url = options.video;
  player->imageSequenceFrameRate = options.imageSequenceFrameRate;
  auto* processor = object->AddComponent<AutoPlayerVideoProcessor>();
  processor->player = player;
  processor->startFrameIndex = options.startFrameIndex;
  processor->gasImagePosition = options.gasImagePosition;
  processor->brakeImagePosition = options.brakeImagePosition;
  processor->_screenWindowSize = options.screenWindowSize;
  processor->recordFile = std::make_shared<AutoPlayerRecordSO>();
  processor->captureSource = options.captureScreen ? AutoPlayerVideoProcessor::CaptureSource::Screen
                                                   : AutoPlayerVideoProcessor::CaptureSource::DecodedFrame;
  engine::Image* screen = options.captureScreen ? FullScreenImage(*object) : nullptr;
  object->SetActive(true);

  // Every frame of the pass costs one update; a pass that neither ends nor moves for this long is stuck.
  world.Tick();  // the player opens its video
  constexpr int idleLimit = 120;
  int idle = 0;
  // Lower than any frame index, so the first comparison does not mistake a real frame for an idle
  // one.
  std::int64_t lastFrame = -2;
  // A video that did not open leaves the player unprepared: the loop is skipped, no stall is
  // logged, and the result is null.
  while (player->isPrepared() && !processor->IsFinished() && idle < idleLimit) {
    // In screen mode the image has to carry the player's texture before the tick, because the
    // blocks are read from what is drawn.
    if (screen && player->texture() && (!screen->sprite() || screen->sprite()->texture != player->texture())) {
      screen->SetSprite(engine::Sprite::FromTexture(player->texture()));
    }
    world.Tick();
    // The processor halts until StartProcessing is called; here it is answered at once, with
    // nobody to wait for.
    if (processor->IsHalted()) processor->StartProcessing();
    // A frame held for five ticks takes idle to 4 before the next frame resets it; 120 unchanged
    // ticks in a row end the loop.
    if (player->frame() != lastFrame) {
      lastFrame = player->frame();
      idle = 0;
    } else {
      ++idle;
    }
  }
  if (player->isPrepared() && !processor->IsFinished()) engine::Log::Error("Reading pedals from {} stalled at frame {}", options.video, lastFrame);
  // Done before the object is destroyed, since the processor holds the blocks, and done for failed
  // or stalled passes too.
  if (!options.patchFolder.empty()) WritePatches(*processor, options.patchFolder);
  // This shared pointer keeps the record alive after the processor is gone. A stalled pass yields
  // null, just as a failed one does.
  std::shared_ptr<AutoPlayerRecordSO> record =
      processor->IsFinished() && !processor->Failed() ? processor->recordFile : nullptr;
  engine::Destroy(object);
  world.Tick();
  return record;
}

}  // namespace crag::devtools
