#pragma once
// Screenshots of the current world's frames: a PNG of the next presented frame, or the last drawn frame as a
// texture. Both need a window (headless: an error line, no file; a null texture).

#include <filesystem>
#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::filesystem::path& path);
  [[nodiscard]] static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
};

}  // namespace engine
