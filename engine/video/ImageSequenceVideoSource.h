#pragma once
// A video made of the PNG files of one folder, in the order of their names, at a declared frame rate: hand-made
// cases without a codec. Every image must have the size of the first.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoSource.h"

namespace engine {

class ImageSequenceVideoSource final : public VideoSource {
 public:
  // Null with one error line when the folder holds no PNG file or the first cannot be read.
  [[nodiscard]] static std::unique_ptr<ImageSequenceVideoSource> Open(const std::filesystem::path& folder,
                                                                      double framesPerSecond);

  [[nodiscard]] int width() const override { return width_; }
  [[nodiscard]] int height() const override { return height_; }
  [[nodiscard]] double frameRate() const override { return frameRate_; }
  [[nodiscard]] std::int64_t frameCount() const override { return static_cast<std::int64_t>(files_.size()); }
  [[nodiscard]] const std::string& description() const override { return description_; }
  bool ReadFrame(std::int64_t index, std::vector<std::uint8_t>& rgba) override;

 private:
  ImageSequenceVideoSource() = default;

  std::vector<std::filesystem::path> files_;
  std::string description_;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0.0;
};

}  // namespace engine
