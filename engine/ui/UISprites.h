#pragma once
// Sprites the UI draws without an artist: white shapes to tint, made once per size and shared (like
// Texture2D::White()). A rounded rectangle is 9-sliced by its corner radius, so one sprite serves every panel
// and button with that radius; a disc suits radial fills and round buttons.

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class UISprites {
 public:
  // Corners of `radius` pixels (1..128), anti-aliased; borders set for slicing.
  [[nodiscard]] static std::shared_ptr<Sprite> RoundedRect(int radius);
  // A filled circle `diameter` pixels across (2..512).
  [[nodiscard]] static std::shared_ptr<Sprite> Disc(int diameter);
};

}  // namespace engine
