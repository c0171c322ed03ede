#pragma once
// Where a video player's frames come from: a fixed number of frames of one size at one rate, each decoded on
// request by its index. Frames are RGBA8, row 0 at the top (as decoders deliver them).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class VideoSource {
 public:
  VideoSource() = default;
  VideoSource(const VideoSource&) = delete;
  VideoSource& operator=(const VideoSource&) = delete;
  virtual ~VideoSource() = default;

  [[nodiscard]] virtual int width() const = 0;
  [[nodiscard]] virtual int height() const = 0;
  [[nodiscard]] virtual double frameRate() const = 0;
  [[nodiscard]] virtual std::int64_t frameCount() const = 0;
  // What log lines call the source (its file or folder).
  [[nodiscard]] virtual const std::string& description() const = 0;

  // Decodes frame `index` (0 ... frameCount - 1) into `rgba` (width * height * 4 bytes). False with one error
  // line when the frame cannot be decoded; the caller checks the range first.
  virtual bool ReadFrame(std::int64_t index, std::vector<std::uint8_t>& rgba) = 0;
};

}  // namespace engine
