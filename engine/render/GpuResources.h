#pragma once
// How assets that carry GL handles (textures, meshes, render textures) hand them back when they die: the
// open window's renderer installs a releaser; with none installed (headless, no window) handles are always 0.

#include <cstdint>

namespace engine {

class Texture2D;
class Mesh;
class RenderTexture;

struct GpuReleaser {
  virtual ~GpuReleaser() = default;
  virtual void Release(Texture2D& texture) = 0;
  virtual void Release(Mesh& mesh) = 0;
  virtual void Release(RenderTexture& texture) = 0;
};

class GpuResources {
 public:
  [[nodiscard]] static GpuReleaser* releaser() { return releaser_; }
  static void SetReleaser(GpuReleaser* releaser) { releaser_ = releaser; }

 private:
  static inline GpuReleaser* releaser_ = nullptr;
};

}  // namespace engine
