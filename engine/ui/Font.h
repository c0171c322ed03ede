#pragma once
// A TrueType font (a regular and a bold face) rasterized by SDL2_ttf into one glyph atlas: an Alpha8 texture
// whose alpha is the glyph coverage, drawn tinted by the vertex colour. Glyphs are rasterized at the pixel size
// they are shown at (font size times the canvas scale), so text is sharp at every scale. The atlas grows as
// needed; when it cannot grow further it is emptied and refilled, and generation() changes so texts rebuild.
//
// The default font is the bundled one in assets/fonts (Comfortaa, OFL), loaded on first use.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

struct _TTF_Font;

namespace engine {

class Font {
 public:
  struct Glyph {
    // Pixel rect in the atlas (origin bottom-left); empty for blanks.
    int atlasX = 0, atlasY = 0, width = 0, height = 0;
    int bearingX = 0;   // pen to the bitmap's left edge
    int bearingY = 0;   // baseline to the bitmap's top edge (up is positive)
    int advance = 0;
    bool present = false;  // the face has this character
  };
  struct Metrics {
    int ascent = 0;    // above the baseline, positive
    int descent = 0;   // below the baseline, negative
    int lineSkip = 0;  // baseline to baseline
  };

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Null, with one error line, when the regular face cannot be opened. Without a bold face, bold is emboldened
  // by the rasterizer.
  [[nodiscard]] static std::shared_ptr<Font> Load(const std::filesystem::path& regular,
                                                  const std::filesystem::path& bold = {});
  // The bundled font; null (logged once) if its files are missing.
  [[nodiscard]] static const std::shared_ptr<Font>& Default();

  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  // The glyph of a character at a pixel size, rasterized on first use. Characters the face lacks fall back to
  // '?'. Null only when the size cannot be opened.
  [[nodiscard]] const Glyph* GetGlyph(char32_t character, int pixelSize, bool bold);
  [[nodiscard]] int Kerning(char32_t previous, char32_t character, int pixelSize, bool bold);
  [[nodiscard]] Metrics GetMetrics(int pixelSize, bool bold);

  [[nodiscard]] Texture2D* atlas() const { return atlas_.get(); }
  [[nodiscard]] std::uint32_t generation() const { return generation_; }
  // Uploads pending glyph pixels (marks the atlas changed once per batch of new glyphs).
  void ApplyAtlas();

 private:
  Font() = default;
  struct Face {
    int pixelSize;
    bool bold;
    _TTF_Font* font;
  };
  [[nodiscard]] _TTF_Font* FaceFor(int pixelSize, bool bold);
  [[nodiscard]] bool Pack(int width, int height, int& x, int& y);
  void Grow();
  void Reset();
  [[nodiscard]] static std::uint64_t Key(char32_t character, int pixelSize, bool bold) {
    return static_cast<std::uint64_t>(character) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           (static_cast<std::uint64_t>(bold ? 1 : 0) << 48);
  }

  std::filesystem::path regularPath_;
  std::filesystem::path boldPath_;
  std::vector<Face> faces_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unique_ptr<Texture2D> atlas_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  std::uint32_t generation_ = 1;
  bool dirty_ = false;
};

}  // namespace engine
