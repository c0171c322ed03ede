#pragma once
// A GPU colour + depth target that a camera renders into (Camera::SetTargetTexture) and that can be read back
// into a Texture2D (RenderSystem::ReadPixels) or drawn as a texture. The GL objects are made on first use by
// the renderer and freed with the texture; copies share nothing (a copy makes its own GL objects).

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class RenderTexture : public Object {
 public:
  RenderTexture(int width, int height, bool depth = true);
  RenderTexture(const RenderTexture& other);
  ~RenderTexture() override;
  RenderTexture& operator=(const RenderTexture&) = delete;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool hasDepth() const { return depth_; }
  // Frees the GL objects; the next render remakes them at the new size.
  void Resize(int width, int height);

  // Renderer-owned GL handles (0 until made).
  std::uint32_t framebuffer = 0;
  std::uint32_t colorTexture = 0;
  std::uint32_t depthBuffer = 0;

 private:
  int width_;
  int height_;
  bool depth_;
};

}  // namespace engine
