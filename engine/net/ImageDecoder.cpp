#include "engine/net/ImageDecoder.h"

#include <cstring>
#include <limits>
#include <memory>

#include <stb_image.h>

namespace engine {

bool DecodeImage(std::string_view bytes, DecodedImage& out, std::string& error) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "Not an image: empty or too large";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0) {
    error = std::string("Not an image: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown format");
    return false;
  }
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    error = "Image too large: " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, size, &width, &height, &channels, 4),
                                                    stbi_image_free);
  if (!pixels) {
    error = std::string("Cannot decode image: ") + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  out.width = width;
  out.height = height;
  out.rgba.resize(stride * static_cast<std::size_t>(height));
  // stb hands the top row first; textures keep row 0 at the bottom.
  for (int y = 0; y < height; ++y) {
    std::memcpy(out.rgba.data() + stride * static_cast<std::size_t>(height - 1 - y),
                pixels.get() + stride * static_cast<std::size_t>(y), stride);
  }
  return true;
}

}  // namespace engine
