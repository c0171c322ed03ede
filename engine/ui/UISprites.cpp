/*
 * Paints white textures pixel by pixel, with the shape held in the alpha channel, and wraps them
 * as sprites. Both makers follow the same path: clamp the size, look it up in a function-local
 * cache, and on a miss paint the texture, apply it and store the sprite. The cache keeps a
 * reference, and callers asking for the same size get the same Sprite object, so changing it
 * changes it for all of them.
 */
#include "engine/ui/UISprites.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {
// Coverage of the pixel centred at (x, y) by a disc of radius r at the origin, by 4x4 supersampling.
float DiscCoverage(float x, float y, float r) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      // The four samples per axis sit at -0.375, -0.125, 0.125 and 0.375 from the pixel centre, so
      // coverage moves in steps of 1/16.
      const float px = x - 0.375f + 0.25f * static_cast<float>(sx);
      const float py = y - 0.375f + 0.25f * static_cast<float>(sy);
      inside += (px * px + py * py <= r * r) ? 1 : 0;
    }
  }
  return static_cast<float>(inside) / 16.f;
}

std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture2D> texture, float border) {
  auto sprite = Sprite::FromTexture(std::move(texture));
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
  return sprite;
}
}  // namespace

std::shared_ptr<Sprite> UISprites::RoundedRect(int radius) {
  static std::map<int, std::shared_ptr<Sprite>> cache;
  // Clamping before the lookup makes out-of-range sizes share an entry: 0 and 1 both use key 1.
  radius = std::clamp(radius, 1, 128);
  if (auto it = cache.find(radius); it != cache.end()) return it->second;
  // Two corners and a one-pixel stretchable middle on each axis.
  const int size = radius * 2 + 2;
  auto texture = std::make_shared<Texture2D>(size, size);
  texture->SetName("RoundedRect");
  const float r = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float cx = static_cast<float>(x) + 0.5f;
      const float cy = static_cast<float>(y) + 0.5f;
      // Distance into the nearest corner's circle centre, or fully inside along the straight edges.
      const float farEdge = static_cast<float>(size) - r;
      // With radius 4 the size is 10 and farEdge is 6: cx 0.5 and cx 9.5 both give 3.5, and cx 4.5
      // gives 0.
      const float qx = cx < r ? r - cx : (cx > farEdge ? cx - farEdge : 0.f);
      const float qy = cy < r ? r - cy : (cy > farEdge ? cy - farEdge : 0.f);
      // A pixel is in a corner only when both offsets are positive; the rest is opaque.
      const float a = (qx > 0.f && qy > 0.f) ? DiscCoverage(qx, qy, r) : 1.f;
      texture->SetPixel(x, y, Color{1.f, 1.f, 1.f, a});
    }
  }
  texture->Apply();
  auto sprite = MakeSprite(std::move(texture), r);
  cache.emplace(radius, sprite);
  return sprite;
}

std::shared_ptr<Sprite> UISprites::Disc(int diameter) {
  static std::map<int, std::shared_ptr<Sprite>> cache;
  diameter = std::clamp(diameter, 2, 512);
  if (auto it = cache.find(diameter); it != cache.end()) return it->second;
  auto texture = std::make_shared<Texture2D>(diameter, diameter);
  texture->SetName("Disc");
  const float r = static_cast<float>(diameter) * 0.5f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      // Shifting by r puts the disc's centre at the origin: diameter 3 gives pixel centres at -1,
      // 0 and 1.
      const float a = DiscCoverage(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r, r);
      texture->SetPixel(x, y, Color{1.f, 1.f, 1.f, a});
    }
  }
  texture->Apply();
  auto sprite = MakeSprite(std::move(texture), 0.f);
  cache.emplace(diameter, sprite);
  return sprite;
}

}  // namespace engine
