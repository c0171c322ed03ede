/*
 * Drives a video source from Update and copies the due frame into a texture. Prepare, SetFrame and
 * SetTime only record what is wanted; the next updates act on it, with preparation first, then a
 * requested frame, then normal playback. Each update handles just one of these, so at most one
 * frame is decoded per update. Show is the single place where a frame is read, uploaded and
 * announced.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/video/FfmpegVideoSource.h"
#include "engine/video/ImageSequenceVideoSource.h"

namespace engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      url(other.url),
      imageSequenceFrameRate(other.imageSequenceFrameRate),
      isLooping(other.isLooping),
      sendFrameReadyEvents(other.sendFrameReadyEvents) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(std::unique_ptr<VideoSource> source) {
  source_ = std::move(source);
  prepared_ = false;
  frame_ = -1;
  requested_.reset();
}

void VideoPlayer::Prepare() { preparePending_ = true; }

void VideoPlayer::Play() {
  playing_ = true;
  if (!prepared_) Prepare();
}

void VideoPlayer::Pause() { playing_ = false; }

// Replaces a request that has not been served yet, so only the last one before an update counts.
void VideoPlayer::SetFrame(std::int64_t index) { requested_ = index; }

double VideoPlayer::time() const {
  const double rate = frameRate();
  return rate > 0.0 && frame_ >= 0 ? static_cast<double>(frame_) / rate : 0.0;
}

void VideoPlayer::SetTime(double seconds) {
  const double rate = frameRate();
  playTime_ = std::max(0.0, seconds);
  const double duration = rate > 0.0 ? static_cast<double>(frameCount()) / rate : 0.0;
  if (isLooping && duration > 0.0) playTime_ = std::fmod(playTime_, duration);
  // The small offset makes up for rounding: 0.29 * 100 gives 28.999999999999996, which would floor
  // to frame 28 instead of 29.
  if (rate > 0.0) requested_ = static_cast<std::int64_t>(std::floor(playTime_ * rate + 1e-9));
}

bool VideoPlayer::OpenSource() {
  if (source_) return true;
  if (url.empty()) {
    Log::Error("The video player on {} has no video to prepare", gameObject() ? gameObject()->name() : "?");
    return false;
  }
  std::error_code error;
  if (std::filesystem::is_directory(url, error)) {
    source_ = ImageSequenceVideoSource::Open(url, imageSequenceFrameRate);
  } else {
    source_ = FfmpegVideoSource::Open(url);
  }
  return source_ != nullptr;
}

bool VideoPlayer::Show(std::int64_t index) {
  if (index < 0 || index >= source_->frameCount()) {
    Log::Error("Frame {} is past the end of the video {} ({} frames)", index, source_->description(),
               source_->frameCount());
    return false;
  }
  if (!source_->ReadFrame(index, pixels_)) return false;
  const int w = source_->width();
  const int h = source_->height();
  // The texture is replaced only when the size changes, so holders of the pointer otherwise see
  // each new frame in place.
  if (!texture_ || texture_->width() != w || texture_->height() != h) {
    texture_ = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
  }
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::memcpy(texture_->data() + static_cast<std::size_t>(h - 1 - y) * row,
                pixels_.data() + static_cast<std::size_t>(y) * row, row);
  }
  texture_->Apply();
  // Set before the event, so a handler already reads the new index from frame().
  frame_ = index;
  if (sendFrameReadyEvents) frameReady.Invoke(this, index);
  return true;
}

void VideoPlayer::Update() {
  if (preparePending_) {
    preparePending_ = false;
    if (!OpenSource()) {
      playing_ = false;
      return;
    }
    prepared_ = true;
    prepareCompleted.Invoke(this);
    // Checked after the event because a handler may have called Play or SetFrame; frame 0 must not
    // override that choice.
    if (!playing_ && frame_ < 0 && !requested_) requested_ = 0;
    return;
  }
  if (!prepared_) return;
  if (requested_) {
    const std::int64_t index = *requested_;
    // Cleared before Show, since a frameReady handler may request the next frame and clearing
    // afterwards would lose it.
    requested_.reset();
    Show(index);
    return;
  }
  if (!playing_) return;
  playTime_ += static_cast<double>(World::Current().TimeData().deltaTime);
  std::int64_t due = static_cast<std::int64_t>(std::floor(playTime_ * frameRate() + 1e-9));
  if (due >= frameCount()) {
    if (!isLooping) {
      playing_ = false;
      return;
    }
    // Keeps the overshoot, so looping does not drift: 48 frames at 24 fps last 2 seconds, and a
    // time of 2.1 wraps to 0.1, which is frame 2.
    playTime_ = std::fmod(playTime_, static_cast<double>(frameCount()) / frameRate());
    due = static_cast<std::int64_t>(std::floor(playTime_ * frameRate() + 1e-9));
  }
  // Updates faster than the video find the same frame due and decode nothing; slower ones skip the
  // frames between.
  if (due != frame_) Show(due);
}

}  // namespace engine
