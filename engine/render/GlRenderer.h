#pragma once
// The OpenGL 3.3 core backend behind RenderSystem, owned by the open Window (it lives as long as the context).
// Internal to engine/render: game code talks to RenderSystem, cameras and renderers.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Camera;
class Texture2D;
class Mesh;
class RenderTexture;

class GlRenderer final : public GpuReleaser {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }

  // One frame: every camera, EndScene, then the overlay. Screen size in pixels. The quality level's render scale
  // and multisampling apply to the cameras that draw to the screen; EndScene puts their picture on the window.
  void BeginFrame(int width, int height);
  void RenderCamera(const Camera& camera, const RenderSystem& system, RenderStats& stats);
  void EndScene(RenderStats& stats);
  void DrawOverlay(const DrawList2D& list, int width, int height, const Camera* worldCamera, RenderStats& stats);
  bool ReadScreen(int width, int height, Texture2D& into);
  bool ReadTarget(const RenderTexture& source, Texture2D& into);

  void Release(Texture2D& texture) override;
  void Release(Mesh& mesh) override;
  void Release(RenderTexture& texture) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
};

}  // namespace engine
