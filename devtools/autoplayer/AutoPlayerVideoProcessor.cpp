/*
 * Steps through the video as a chain of seeks and frame events. OnEnable asks the player to
 * prepare; the prepared event pauses it, checks its length and sets up the buffers; after that
 * each frame event ends in another seek, a halt or the end of the pass. Screen capture puts the
 * reading off to a routine, but both capture modes meet in Process. Once `finished` is set, later
 * events do nothing until the component is enabled again.
 */
#include "devtools/autoplayer/AutoPlayerVideoProcessor.h"

#include <cstring>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/PedalPatch.h"
#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Waits.h"
#include "engine/video/VideoPlayer.h"

namespace crag::devtools {
namespace {

std::shared_ptr<engine::Texture2D> NewPatch() {
  return std::make_shared<engine::Texture2D>(PedalPatch::Size, PedalPatch::Size, engine::TextureFormat::RGB24);
}

std::string Pair(float x, float y) { return fmt::format("({:.2f}, {:.2f})", x, y); }

// Reuses the target while its size matches and replaces it otherwise. A pixel takes four bytes in
// the copy, the same stride PedalPatch uses.
void CopyInto(const engine::Texture2D& from, std::shared_ptr<engine::Texture2D>& to) {
  if (!to || to->width() != from.width() || to->height() != from.height()) {
    to = std::make_shared<engine::Texture2D>(from.width(), from.height(), engine::TextureFormat::RGB24);
  }
  std::memcpy(to->data(), from.data(), static_cast<std::size_t>(from.width()) * static_cast<std::size_t>(from.height()) * 4);
  to->Apply();
}

}  // namespace

AutoPlayerVideoProcessor::AutoPlayerVideoProcessor(const AutoPlayerVideoProcessor& other)
    : Behaviour(other),
      recordFile(other.recordFile),
      startFrameIndex(other.startFrameIndex),
      player(other.player),
      gasImagePosition(other.gasImagePosition),
      brakeImagePosition(other.brakeImagePosition),
      _screenWindowSize(other._screenWindowSize),
      captureSource(other.captureSource),
      colorThreshold(other.colorThreshold) {}

void AutoPlayerVideoProcessor::OnEnable() {
  halted = false;
  finished = false;
  failed = false;
  isProcessing = false;
  if (engine::VideoPlayer* video = player.get()) {
    video->Prepare();
    video->sendFrameReadyEvents = true;
    frameListener = video->frameReady.Subscribe(
        [this](engine::VideoPlayer* source, std::int64_t index) { OnVideoFrameReady(source, index); }, Key());
    preparedListener = video->prepareCompleted.Subscribe([this](engine::VideoPlayer* source) { OnVideoPrepared(source); },
                                                         Key());
  } else {
    engine::Log::Error("The video processor on {} has no video player", gameObject()->name());
    Fail();
  }
  if (!recordFile) recordFile = std::make_shared<AutoPlayerRecordSO>();
  // The lists are emptied in place, so whoever shares this record sees it cleared and refilled.
  recordFile->gasInput.clear();
  recordFile->brakeInput.clear();
}

void AutoPlayerVideoProcessor::OnDisable() {
  frameListener.reset();
  preparedListener.reset();
}

// Sets `finished` as well as `failed`, so that later frame events and a waiting routine stop.
// Entries appended before the failure stay in the record.
void AutoPlayerVideoProcessor::Fail() {
  finished = true;
  failed = true;
  halted = false;
}

void AutoPlayerVideoProcessor::StartProcessing() {
  if (finished || !player) return;
  // Set before the seek, because a frame past the reference that arrives without this flag only
  // halts the pass. Call this once IsHalted is true: the seek jumps beyond the reference frame.
  isProcessing = true;
  halted = false;
  player->SetFrame(static_cast<std::int64_t>(startFrameIndex) + 3);
}

void AutoPlayerVideoProcessor::OnVideoPrepared(engine::VideoPlayer* source) {
  Debug::Log("prepared");
  source->Pause();
  // With startFrameIndex 100 the first recorded frame is 103, so 103 frames are refused and 104
  // are enough. Widening to 64 bits before adding 3 keeps a large start index from overflowing.
  if (startFrameIndex < 0 || source->frameCount() <= static_cast<std::int64_t>(startFrameIndex) + 3) {
    engine::Log::Error("The video has {} frames; reading pedals from frame {} needs more than {}", source->frameCount(),
                       startFrameIndex, static_cast<std::int64_t>(startFrameIndex) + 3);
    Fail();
    return;
  }
  if (captureSource == CaptureSource::Screen) {
    screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  } else {
    screenSize = {static_cast<float>(source->width()), static_cast<float>(source->height())};
  }
  // This texture also marks the pass as prepared: OnVideoFrameReady ignores frames until it
  // exists.
  texture = std::make_shared<engine::Texture2D>(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y),
                                                engine::TextureFormat::RGB24);
  gasPatch = NewPatch();
  brakePatch = NewPatch();
  startGasPatch = NewPatch();
  startBrakePatch = NewPatch();
}

bool AutoPlayerVideoProcessor::Capture(engine::VideoPlayer& source) {
  if (captureSource == CaptureSource::DecodedFrame) {
    CopyInto(*source.texture(), texture);
    return true;
  }
  const std::shared_ptr<engine::Texture2D> screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
  if (!screen) {
    engine::Log::Error("The screen could not be captured; the pedal record stops here");
    return false;
  }
  CopyInto(*screen, texture);
  return true;
}

bool AutoPlayerVideoProcessor::ReadBlock(const char* pedal, int x, int y, engine::Texture2D& patch,
                                         engine::Color& mean) {
  // Must come before Copy and Mean, which index the pixels without a bounds check of their own.
  if (!PedalPatch::Fits(*texture, x, y)) {
    engine::Log::Error("The {} block at ({}, {}) does not lie inside the {}x{} capture; the pedal record stops here",
                       pedal, x, y, texture->width(), texture->height());
    return false;
  }
  PedalPatch::Copy(*texture, x, y, patch);
  mean = PedalPatch::Mean(*texture, x, y);
  return true;
}

void AutoPlayerVideoProcessor::OnVideoFrameReady(engine::VideoPlayer* source, std::int64_t frameIndex) {
  if (finished || !texture) return;
  CopyInto(*source->texture(), renderTexture);
  const std::int64_t start = startFrameIndex;
  // With a start of 100, a first frame 0 leads to a seek to 100, then 101 is read as the
  // reference, and Process asks for 102, which halts.
  if (frameIndex < start) {
    source->SetFrame(start);
    return;
  }
  if (frameIndex == start) {  // leads on to the reference only: there is no reference to compare it with yet
    source->SetFrame(start + 1);
    return;
  }
  if (frameIndex > start + 1 && !isProcessing) {
    // Returning without a seek is what holds the pass: no further frame is asked for until
    // StartProcessing.
    halted = true;
    return;
  }
  if (captureSource == CaptureSource::Screen) {
    StartRoutine(ProcessOnceDrawn(frameIndex));
  } else {
    Process(*source, frameIndex);
  }
}

engine::Routine AutoPlayerVideoProcessor::ProcessOnceDrawn(std::int64_t frameIndex) {
  co_await engine::WaitForEndOfFrame{};
  // The player may have gone or the pass ended during the wait, so both are tested again.
  if (engine::VideoPlayer* source = player.get(); source && !finished) Process(*source, frameIndex);
}

void AutoPlayerVideoProcessor::Process(engine::VideoPlayer& video, std::int64_t frameIndex) {
  engine::VideoPlayer* source = &video;
  const std::int64_t start = startFrameIndex;
  if (!Capture(*source)) {
    Fail();
    return;
  }
  // Both sides must be positive for the window size to count, which also keeps a zero out of the
  // divisions below.
  const engine::Vector2 space = _screenWindowSize.x > 0.f && _screenWindowSize.y > 0.f ? _screenWindowSize : screenSize;
  // Scales from window units to capture pixels: x 960 in a 1920 wide window becomes 640 in a 1280
  // wide capture. For y the marker offset is taken off first, so it is in window units too.
  const float fx = gasImagePosition.x / space.x * screenSize.x;
  const float fy = (gasImagePosition.y - PedalPatch::MarkerOffset) / space.y * screenSize.y;
  const std::optional<int> gx = PedalPatch::RoundHalfEven(fx);
  const std::optional<int> gy = PedalPatch::RoundHalfEven(fy);
  // Only logs. The refusal of a block outside the capture comes from ReadBlock.
  if (gx && gy && (*gx > static_cast<int>(screenSize.x) || *gy > static_cast<int>(screenSize.y))) {
    Debug::Log("Pos: " + Pair(fx, fy));
  }
  Debug::Log("_screenWindowSize: " + Pair(space.x, space.y));
  Debug::Log(fmt::format("ScreenSize: {} : {}", static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)));
  // The brake position is cut toward zero while the gas position is rounded: 640.7 gives 640 here
  // and 641 there. Each block is compared only with its own reference, read at the same place.
  const std::optional<int> bx = PedalPatch::Truncate(brakeImagePosition.x / space.x * screenSize.x);
  const std::optional<int> by =
      PedalPatch::Truncate((brakeImagePosition.y - PedalPatch::MarkerOffset) / space.y * screenSize.y);
  engine::Color gasMean;
  engine::Color brakeMean;
  // The order matters: the positions are dereferenced only after all four are known to hold a
  // value. ReadBlock logs its own errors, so the message below is for missing positions alone.
  if (!gx || !gy || !bx || !by || !ReadBlock("gas", *gx, *gy, *gasPatch, gasMean) ||
      !ReadBlock("brake", *bx, *by, *brakePatch, brakeMean)) {
    if (!gx || !gy || !bx || !by) engine::Log::Error("A pedal marker position is not a number; the pedal record stops here");
    Fail();
    return;
  }
  if (frameIndex == start + 1) {
    gasReferenceColor = gasMean;
    brakeReferenceColor = brakeMean;
    // Kept as separate copies because gasPatch and brakePatch are overwritten by each processed
    // frame.
    PedalPatch::Copy(*texture, *gx, *gy, *startGasPatch);
    PedalPatch::Copy(*texture, *bx, *by, *startBrakePatch);
  } else {
    // Both lists grow together, so one index means the same frame in each. With a start of 100,
    // entry 0 is frame 103, and a 200-frame video read to its end gives 97 entries.
    recordFile->gasInput.push_back(PedalPatch::Differs(gasMean, gasReferenceColor, colorThreshold));
    recordFile->brakeInput.push_back(PedalPatch::Differs(brakeMean, brakeReferenceColor, colorThreshold));
  }
  if (frameIndex >= source->frameCount() - 1) {
    Debug::Log("Finished reading frames");
    finished = true;
    isProcessing = false;
    return;
  }
  // The seek comes last, so the record and the flags are up to date before the next frame event.
  source->SetFrame(frameIndex + 1);
}

}  // namespace crag::devtools
