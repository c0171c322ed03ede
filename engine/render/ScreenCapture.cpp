/*
 * Forwards screenshot calls to the current world's RenderSystem: the file version only queues a
 * path for the next OnRender, while the texture version reads the pixels at once.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  World::Current().System<RenderSystem>().RequestScreenshot(path);
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
  auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24);
  if (!World::Current().System<RenderSystem>().ReadScreenPixels(*texture)) return nullptr;
  return texture;
}

}  // namespace engine
