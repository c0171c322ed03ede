#include "content/store/StorePackArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace crag {
namespace {

constexpr int artWidth = 192;
constexpr int artHeight = 108;

engine::Color Hex(const char* hex) { return engine::Color::FromHex(hex).value_or(engine::Color::white()); }

struct Piece {
  float x;  // centre, pixels from the left
  float y;  // centre, pixels from the bottom
};

// Pieces stacked in a pyramid from the bottom row up, `count` in all, centred.
std::vector<Piece> Pile(int count, float size) {
  std::vector<Piece> pieces;
  int row = 0;
  int perRow = count >= 6 ? 4 : (count >= 3 ? 2 : 1);
  while (static_cast<int>(pieces.size()) < count && perRow > 0) {
    const float width = static_cast<float>(perRow) * size * 0.9f;
    for (int i = 0; i < perRow && static_cast<int>(pieces.size()) < count; ++i) {
      pieces.push_back({artWidth * 0.5f - width * 0.5f + size * 0.45f + static_cast<float>(i) * size * 0.9f,
                        size * 0.55f + 4.f + static_cast<float>(row) * size * 0.62f});
    }
    ++row;
    --perRow;
  }
  return pieces;
}

// Colour of a coin (disc with a rim and a shine) or a diamond (rhombus with a lighter upper facet) at (dx, dy)
// from a piece's centre, if the piece covers it.
bool Shade(bool diamond, float dx, float dy, float radius, engine::Color& out) {
  if (diamond) {
    const float extent = std::abs(dx) / (radius * 0.85f) + std::abs(dy) / radius;
    if (extent > 1.f) return false;
    out = extent > 0.86f ? Hex("#00838F") : (dy > radius * 0.25f ? Hex("#B2EBF2") : Hex("#26C6DA"));
    if (dy > 0.f && dx < 0.f && extent < 0.86f && dy > radius * 0.25f) out = Hex("#E0F7FA");
    return true;
  }
  const float d = std::sqrt(dx * dx + dy * dy * 1.6f);
  if (d > radius) return false;
  out = d > radius * 0.82f ? Hex("#C68A00") : Hex("#FFC107");
  if (d < radius * 0.5f && dx < 0.f && dy > 0.f) out = Hex("#FFE082");
  return true;
}

}  // namespace

std::shared_ptr<engine::Sprite> StorePackArt::Picture(std::string_view name) {
  const bool diamond = name.find("diamonds") != std::string_view::npos;
  const bool coins = name.find("coins") != std::string_view::npos;
  if (name.rfind("pack_", 0) != 0 || (!diamond && !coins)) return nullptr;
  const int count = name.ends_with("large") ? 10 : (name.ends_with("medium") ? 6 : 3);
  const float size = count >= 10 ? 34.f : 40.f;
  const std::vector<Piece> pieces = Pile(count, size);

  auto texture = std::make_shared<engine::Texture2D>(artWidth, artHeight);
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(artWidth * artHeight), engine::Color32(0, 0, 0, 0));
  for (int y = 0; y < artHeight; ++y) {
    for (int x = 0; x < artWidth; ++x) {
      // Later pieces (higher rows) are drawn over earlier ones.
      for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        engine::Color colour;
        if (Shade(diamond, static_cast<float>(x) - it->x, static_cast<float>(y) - it->y, size * 0.5f, colour)) {
          pixels[static_cast<std::size_t>(y * artWidth + x)] = engine::Color32(colour);
          break;
        }
      }
    }
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return engine::Sprite::FromTexture(std::move(texture));
}

}  // namespace crag
