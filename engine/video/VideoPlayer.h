#pragma once
// Plays a video source into a texture. Preparing opens the source; `prepareCompleted` is raised in the next
// update, and a prepared player that is not playing then shows its first frame. SetFrame seeks: the frame is
// decoded in the next update and announced through `frameReady` (when sendFrameReadyEvents is on), so a handler
// that asks for the next frame has it one update later and at most one frame is in work at a time. A seek past
// the last frame delivers nothing and logs one error line; it is never clamped to the last frame.
//
// While playing, the player advances by its own frame rate on scaled game time, and loops when isLooping.
//
// `url` names a video file, or a folder of PNG frames played at imageSequenceFrameRate; SetSource hands in any
// other source.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "engine/video/VideoSource.h"

namespace engine {

class Texture2D;

class VideoPlayer final : public Behaviour {
 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer& other);  // settings only; the copy opens its own source
  ~VideoPlayer() override;

  std::string url;
  double imageSequenceFrameRate = 24.0;
  bool isLooping = false;
  bool sendFrameReadyEvents = false;

  void SetSource(std::unique_ptr<VideoSource> source);
  void Prepare();
  [[nodiscard]] bool isPrepared() const { return prepared_; }
  void Play();
  void Pause();
  [[nodiscard]] bool isPlaying() const { return playing_; }

  // The index of the frame in the texture; -1 before the first.
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  void SetFrame(std::int64_t index);
  // Seconds: the shown frame's start. A looping player's time wraps into the video.
  [[nodiscard]] double time() const;
  void SetTime(double seconds);

  [[nodiscard]] std::int64_t frameCount() const { return source_ ? source_->frameCount() : 0; }
  [[nodiscard]] double frameRate() const { return source_ ? source_->frameRate() : 0.0; }
  [[nodiscard]] int width() const { return source_ ? source_->width() : 0; }
  [[nodiscard]] int height() const { return source_ ? source_->height() : 0; }
  // The shown frame (row 0 at the bottom); null before the first.
  [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*, std::int64_t> frameReady;

  void Update() override;

 private:
  bool OpenSource();
  bool Show(std::int64_t index);

  std::unique_ptr<VideoSource> source_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::uint8_t> pixels_;
  std::optional<std::int64_t> requested_;
  std::int64_t frame_ = -1;
  double playTime_ = 0.0;
  bool preparePending_ = false;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace engine
