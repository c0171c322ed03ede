#pragma once
// A 2D image in CPU memory (RGBA8, row 0 at the bottom, as GL expects), uploaded to the GPU by the renderer when
// it is drawn and its pixels changed. Works the same headless: only the upload is skipped.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

enum class TextureFormat : std::uint8_t { RGBA32, RGB24, Alpha8 };
enum class FilterMode : std::uint8_t { Point, Bilinear };
enum class TextureWrapMode : std::uint8_t { Clamp, Repeat };

class Texture2D : public Object {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  // Copies the pixels and settings; the copy makes its own GPU texture when drawn.
  Texture2D(const Texture2D& other);
  Texture2D& operator=(const Texture2D&) = delete;
  ~Texture2D() override;

  // PNG/JPG through stb; null with one error line when the file is missing or not an image.
  [[nodiscard]] static std::shared_ptr<Texture2D> Load(const std::filesystem::path& path);
  [[nodiscard]] static std::shared_ptr<Texture2D> LoadFromMemory(const std::uint8_t* bytes, std::size_t size);
  [[nodiscard]] static const std::shared_ptr<Texture2D>& White();  // 1x1 white, for untextured quads

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] TextureFormat format() const { return format_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  void SetPixel(int x, int y, Color c);
  [[nodiscard]] Color GetPixel(int x, int y) const;
  void SetPixels32(const std::vector<Color32>& pixels);   // width*height, row 0 at the bottom
  [[nodiscard]] std::vector<Color32> GetPixels32() const;
  // Raw RGBA8 storage (always 4 bytes per pixel in memory, whatever the format).
  [[nodiscard]] std::uint8_t* data() { return pixels_.data(); }
  [[nodiscard]] const std::uint8_t* data() const { return pixels_.data(); }
  void Resize(int width, int height);
  // Marks the pixels changed so the renderer re-uploads them.
  void Apply() { ++version_; }
  [[nodiscard]] std::uint32_t version() const { return version_; }
  // Encodes PNG (stb); false with one error line on failure.
  bool SavePng(const std::filesystem::path& path) const;

  // Renderer-owned GPU handle (0 = not uploaded); the renderer frees it.
  std::uint32_t gpuHandle = 0;
  std::uint32_t gpuVersion = 0;

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<std::uint8_t> pixels_;
  std::uint32_t version_ = 1;
};

// A region of a texture drawn as UI (the sprite's rect in pixels, its border for 9-slicing, pixels per unit).
struct Sprite {
  std::shared_ptr<Texture2D> texture;
  float x = 0, y = 0, width = 0, height = 0;           // pixel rect inside the texture (origin bottom-left)
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  float pixelsPerUnit = 100.f;
  [[nodiscard]] static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture);
};

}  // namespace engine
