/*
 * Keeps a render target's size and the lifetime of its GL handles, but makes no GL objects itself.
 * Nonzero handles mean there is something to give back through GpuReleaser.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/GpuResources.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool depth)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), depth_(depth) {}

// The handles are not copied and so start at 0; sharing them would release the same GL objects
// twice.
RenderTexture::RenderTexture(const RenderTexture& other)
    : Object(other), width_(other.width_), height_(other.height_), depth_(other.depth_) {}

RenderTexture::~RenderTexture() {
  if (framebuffer != 0 || colorTexture != 0 || depthBuffer != 0) {
    if (GpuReleaser* r = GpuResources::releaser()) r->Release(*this);
  }
}

void RenderTexture::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so Resize(0, 0) on a 1x1 target keeps its GL objects.
  if (width == width_ && height == height_) return;
  if (framebuffer != 0 || colorTexture != 0 || depthBuffer != 0) {
    if (GpuReleaser* r = GpuResources::releaser()) r->Release(*this);
  }
  width_ = width;
  height_ = height;
}

}  // namespace engine
