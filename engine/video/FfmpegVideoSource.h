#pragma once
// A video file decoded with FFmpeg. Opening demuxes the whole file once to count its frames and learn each
// frame's time stamp (container frame counts are estimates in many formats), so frameCount is exact and the
// last frame is always reachable. Reading the frame after the one read last decodes on; any other index seeks
// to the key frame at or before it and decodes forward to it.

#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoSource.h"

namespace engine {

class FfmpegVideoSource final : public VideoSource {
 public:
  // Null with one error line when the file is missing, has no video stream or cannot be decoded.
  [[nodiscard]] static std::unique_ptr<FfmpegVideoSource> Open(const std::string& path);
  ~FfmpegVideoSource() override;

  [[nodiscard]] int width() const override { return width_; }
  [[nodiscard]] int height() const override { return height_; }
  [[nodiscard]] double frameRate() const override { return frameRate_; }
  [[nodiscard]] std::int64_t frameCount() const override { return static_cast<std::int64_t>(timestamps_.size()); }
  [[nodiscard]] const std::string& description() const override { return path_; }
  bool ReadFrame(std::int64_t index, std::vector<std::uint8_t>& rgba) override;

  struct Codec;  // the FFmpeg contexts

 private:
  FfmpegVideoSource() = default;
  bool Seek(std::int64_t index);
  // Decodes the next frame in stream order; its index in `decodedIndex`. False at the end or on an error.
  bool DecodeNext(std::int64_t& decodedIndex);
  [[nodiscard]] std::int64_t IndexOf(std::int64_t timestamp) const;

  std::string path_;
  std::unique_ptr<Codec> codec_;
  std::vector<std::int64_t> timestamps_;  // presentation time stamps in frame order
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0.0;
  std::int64_t lastDecoded_ = -1;  // index of the frame the decoder delivered last; -1 after a seek
};

}  // namespace engine
