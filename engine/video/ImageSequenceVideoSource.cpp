/*
 * Lists the PNG files of a folder once, then loads one image per requested frame. Open fixes the
 * frame order, the rate and the frame size, which it takes from the first image. ReadFrame relies
 * on all three and rejects an image of another size, so callers can size their buffers once.
 */
#include "engine/video/ImageSequenceVideoSource.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::unique_ptr<ImageSequenceVideoSource> ImageSequenceVideoSource::Open(const std::filesystem::path& folder,
                                                                         double framesPerSecond) {
  std::unique_ptr<ImageSequenceVideoSource> source(new ImageSequenceVideoSource());
  source->description_ = folder.string();
  source->frameRate_ = framesPerSecond > 0.0 ? framesPerSecond : 24.0;
  std::error_code error;
  // A folder that cannot be opened sets `error` instead of throwing, so the list stays empty and
  // the check below reports it.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == ".png") source->files_.push_back(it->path());
  }
  // Directory iteration has no defined order. Names compare as text, so 10.png comes before 2.png;
  // numbered frames need leading zeros to play in sequence.
  std::sort(source->files_.begin(), source->files_.end());
  if (source->files_.empty()) {
    Log::Error("The image sequence {} holds no PNG frames", folder.string());
    return nullptr;
  }
  const std::shared_ptr<Texture2D> first = Texture2D::Load(source->files_.front());
  if (!first) return nullptr;
  source->width_ = first->width();
  source->height_ = first->height();
  return source;
}

bool ImageSequenceVideoSource::ReadFrame(std::int64_t index, std::vector<std::uint8_t>& rgba) {
  if (index < 0 || index >= frameCount()) return false;
  const std::filesystem::path& file = files_[static_cast<std::size_t>(index)];
  const std::shared_ptr<Texture2D> image = Texture2D::Load(file);
  if (!image) return false;
  if (image->width() != width_ || image->height() != height_) {
    Log::Error("Frame {} of {} is {}x{}, not {}x{} like the first", file.string(), description_, image->width(),
               image->height(), width_, height_);
    return false;
  }
  // Textures keep row 0 at the bottom; frames have it at the top.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  rgba.resize(row * static_cast<std::size_t>(height_));
  // Copies the rows in reverse: with a height of 4, frame row 0 comes from texture row 3.
  for (int y = 0; y < height_; ++y) {
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                image->data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
  }
  return true;
}

}  // namespace engine
