/*
 * Stores images as four bytes per pixel with the bottom row first, and converts at the edges where
 * stb wants the top row first. Loading decodes, copies and flips; saving flips a copy, packs it if
 * needed and encodes it. The format does not change the storage, only which channels are forced to
 * a fixed value and how many reach the PNG. Pixel writes leave version_ alone, so a batch of them
 * needs one Apply() at the end for the renderer to notice.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/io/Files.h"
#include "engine/render/GpuResources.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

int ClampSize(int v) { return std::max(v, 0); }

// Widens before multiplying, so a large image does not overflow int.
std::size_t ByteCount(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
}

// stb decodes top row first; our storage keeps row 0 at the bottom.
void FlipRows(std::uint8_t* pixels, int width, int height) {
  const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
  std::vector<std::uint8_t> row(stride);
  // Stops at the middle: with height 3 only rows 0 and 2 swap, and row 1 stays put.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = pixels + stride * static_cast<std::size_t>(y);
    std::uint8_t* b = pixels + stride * static_cast<std::size_t>(height - 1 - y);
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

// stb calls this with pieces of the encoded PNG, possibly several times, so it appends rather than
// assigns.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// pixels_ is sized from the clamped members, which are declared before it and so already set. A
// size of -3 by 4 becomes 0 by 4 with no bytes.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(ClampSize(width)), height_(ClampSize(height)), format_(format), pixels_(ByteCount(width_, height_), 0) {
  if (format_ != TextureFormat::RGBA32) {
    // Opaque black for RGB24, transparent white for Alpha8: the neutral value of each format.
    for (std::size_t i = 0; i < pixels_.size(); i += kChannels) {
      if (format_ == TextureFormat::RGB24) {
        pixels_[i + 3] = 255;
      } else {
        pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
      }
    }
  }
}

// gpuHandle and gpuVersion keep their defaults, so the copy never releases the source's GPU
// texture.
Texture2D::Texture2D(const Texture2D& other)
    : Object(other),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.pixels_) {}

Texture2D::~Texture2D() {
  if (gpuHandle != 0) {
    if (GpuReleaser* r = GpuResources::releaser()) r->Release(*this);
  }
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    Log::Error("Texture2D: cannot read '{}'", path.string());
    return nullptr;
  }
  auto texture = LoadFromMemory(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  if (!texture) {
    Log::Error("Texture2D: '{}' is not a readable image", path.string());
    return nullptr;
  }
  texture->SetName(path.stem().string());
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const std::uint8_t* bytes, std::size_t size) {
  // stb takes the length as an int, so larger buffers are refused before the cast below.
  if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  int width = 0;
  int height = 0;
  int fileChannels = 0;
  // Asking for kChannels makes stb expand every image to four bytes per pixel, which is what lets
  // the copy below use ByteCount; fileChannels still reports what the file held.
  stbi_uc* decoded =
      stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &fileChannels, kChannels);
  if (decoded == nullptr || width <= 0 || height <= 0) {
    if (decoded != nullptr) stbi_image_free(decoded);
    return nullptr;
  }
  // Two channels are grey plus alpha and four are RGBA; files with one or three have no alpha and
  // count as RGB24.
  const TextureFormat format = (fileChannels == 4 || fileChannels == 2) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  auto texture = std::make_shared<Texture2D>(width, height, format);
  std::memcpy(texture->pixels_.data(), decoded, ByteCount(width, height));
  stbi_image_free(decoded);
  FlipRows(texture->pixels_.data(), width, height);
  return texture;
}

// One shared instance, built on the first call; a change made through it shows for every user.
const std::shared_ptr<Texture2D>& Texture2D::White() {
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(1, 1);
    t->SetName("White");
    t->SetPixel(0, 0, Color::white());
    t->filterMode = FilterMode::Point;
    return t;
  }();
  return white;
}

// Coordinates outside the image are ignored, whereas GetPixel clamps them to the nearest edge.
void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color32 p(c);
  if (format_ == TextureFormat::RGB24) p.a = 255;
  if (format_ == TextureFormat::Alpha8) p.r = p.g = p.b = 255;
  // Byte offset of the pixel: in a texture 4 wide, (1, 2) is at (2 * 4 + 1) * 4 = 36.
  std::uint8_t* px = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * kChannels;
  px[0] = p.r;
  px[1] = p.g;
  px[2] = p.b;
  px[3] = p.a;
}

Color Texture2D::GetPixel(int x, int y) const {
  // An empty texture has no edge to clamp to, and std::clamp needs an upper bound that is not
  // below the lower one.
  if (width_ == 0 || height_ == 0) return Color::clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* px = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * kChannels;
  return Color32(px[0], px[1], px[2], px[3]).ToColor();
}

// All or nothing: a wrong count logs an error and leaves the pixels as they were.
void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  if (pixels.size() != count) {
    Log::Error("Texture2D::SetPixels32: {} pixels given for a {}x{} texture", pixels.size(), width_, height_);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Color32 p = pixels[i];
    if (format_ == TextureFormat::RGB24) p.a = 255;
    if (format_ == TextureFormat::Alpha8) p.r = p.g = p.b = 255;
    std::uint8_t* px = pixels_.data() + i * kChannels;
    px[0] = p.r;
    px[1] = p.g;
    px[2] = p.b;
    px[3] = p.a;
  }
}

std::vector<Color32> Texture2D::GetPixels32() const {
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  std::vector<Color32> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* px = pixels_.data() + i * kChannels;
    out[i] = Color32(px[0], px[1], px[2], px[3]);
  }
  return out;
}

// Discards the old image, even when the size stays the same, and bumps the version itself.
void Texture2D::Resize(int width, int height) {
  width_ = ClampSize(width);
  height_ = ClampSize(height);
  pixels_.assign(ByteCount(width_, height_), 0);
  if (format_ == TextureFormat::RGB24) {
    for (std::size_t i = 3; i < pixels_.size(); i += kChannels) pixels_[i] = 255;
  }
  Apply();
}

bool Texture2D::SavePng(const std::filesystem::path& path) const {
  if (width_ == 0 || height_ == 0) {
    Log::Error("Texture2D: cannot save an empty texture to '{}'", path.string());
    return false;
  }
  // Works on a copy, since the method is const and the stored rows must stay bottom first.
  std::vector<std::uint8_t> flipped(pixels_);
  FlipRows(flipped.data(), width_, height_);
  const int channels = format_ == TextureFormat::RGB24 ? 3 : kChannels;
  if (channels == 3) {
    // Pack to RGB in place so the PNG carries no meaningless alpha.
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // Must run forwards: each write lands at or before the bytes being read, so no unread pixel is
    // overwritten. Pixel 1 moves from bytes 4-6 to bytes 3-5.
    for (std::size_t i = 0; i < count; ++i) {
      flipped[i * 3] = flipped[i * 4];
      flipped[i * 3 + 1] = flipped[i * 4 + 1];
      flipped[i * 3 + 2] = flipped[i * 4 + 2];
    }
  }
  std::vector<std::uint8_t> encoded;
  // stb returns 0 on failure; the stride is width times channels because the packed rows have no
  // padding.
  if (stbi_write_png_to_func(AppendBytes, &encoded, width_, height_, channels, flipped.data(), width_ * channels) ==
          0 ||
      encoded.empty()) {
    Log::Error("Texture2D: PNG encoding failed for '{}'", path.string());
    return false;
  }
  return WriteFileAtomic(path, std::span<const std::uint8_t>(encoded.data(), encoded.size()));
}

// The sprite covers the whole texture. A null texture still gives a sprite, with zero width and
// height.
std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    sprite->width = static_cast<float>(texture->width());
    sprite->height = static_cast<float>(texture->height());
  }
  // Moved last, because the size is read through the pointer above.
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
