/*
 * Rasterizes glyphs on demand with SDL_ttf and packs them into a single atlas texture. GetGlyph
 * looks in the glyphs_ cache first; on a miss it opens a face of that size through FaceFor, crops
 * the drawn glyph, finds it a place with Pack and copies its coverage in. Pack may grow or empty
 * the atlas, which changes generation_. New pixels only set dirty_, so ApplyAtlas has to run
 * before they are drawn.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr int kInitialAtlasSize = 512;
// Limits the height; the width stays at kInitialAtlasSize. Doubling takes it from 512 through 1024
// and 2048 to 4096.
constexpr int kMaxAtlasSize = 4096;
// An empty pixel between glyphs keeps bilinear filtering from mixing in a neighbour.
constexpr int kPadding = 1;

bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error("Font: SDL_ttf failed to start: {}", TTF_GetError());
    return false;
  }
  return true;
}
}  // namespace

Font::~Font() {
  // TTF_Quit may have run already, for instance when the static default font is destroyed at exit,
  // and faces must not be closed after it.
  if (TTF_WasInit() > 0) {
    for (Face& face : faces_) TTF_CloseFont(face.font);
  }
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
  if (!EnsureTtf()) return nullptr;
  // Opened once here to report a bad file at load rather than at the first draw.
  TTF_Font* probe = TTF_OpenFont(regular.string().c_str(), 16);
  if (probe == nullptr) {
    Log::Error("Font: cannot open '{}': {}", regular.string(), TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(probe, TTF_HINTING_LIGHT);
  std::shared_ptr<Font> font(new Font());
  font->regularPath_ = regular;
  font->faces_.push_back({16, false, probe});
  if (!bold.empty()) {
    if (TTF_Font* b = TTF_OpenFont(bold.string().c_str(), 16)) {
      TTF_SetFontHinting(b, TTF_HINTING_LIGHT);
      font->boldPath_ = bold;
      font->faces_.push_back({16, true, b});
    } else {
      Log::Warning("Font: cannot open bold face '{}': {}; bold is emboldened instead", bold.string(), TTF_GetError());
    }
  }
  font->atlas_ = std::make_unique<Texture2D>(kInitialAtlasSize, kInitialAtlasSize, TextureFormat::Alpha8);
  font->atlas_->SetName("FontAtlas");
  font->atlas_->filterMode = FilterMode::Bilinear;
  return font;
}

const std::shared_ptr<Font>& Font::Default() {
  // Runs once, so a failed load stays null for the rest of the run.
  static const std::shared_ptr<Font> font = [] {
    const std::filesystem::path dir = AssetDatabase::AssetRoot() / "fonts";
    return Load(dir / "Comfortaa-Regular.ttf", dir / "Comfortaa-Bold.ttf");
  }();
  return font;
}

// Faces are cached per clamped size and requested style and stay open until the font is destroyed.
// An emboldened regular face is stored as bold, so the next request finds it.
TTF_Font* Font::FaceFor(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const bool realBold = bold && !boldPath_.empty();
  for (const Face& face : faces_) {
    if (face.pixelSize == pixelSize && face.bold == bold) return face.font;
  }
  const std::filesystem::path& path = realBold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
  if (font == nullptr) {
    Log::Error("Font: cannot open '{}' at {} px: {}", path.string(), pixelSize, TTF_GetError());
    return nullptr;
  }
  if (bold && !realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  faces_.push_back({pixelSize, bold, font});
  return font;
}

Font::Metrics Font::GetMetrics(int pixelSize, bool bold) {
  Metrics m;
  if (TTF_Font* face = FaceFor(pixelSize, bold)) {
    m.ascent = TTF_FontAscent(face);
    m.descent = TTF_FontDescent(face);
    m.lineSkip = TTF_FontLineSkip(face);
  }
  return m;
}

int Font::Kerning(char32_t previous, char32_t character, int pixelSize, bool bold) {
  TTF_Font* face = FaceFor(pixelSize, bold);
  if (face == nullptr || previous == 0) return 0;
  return TTF_GetFontKerningSizeGlyphs32(face, previous, character);
}

// The pointer survives later insertions, as map nodes do not move, but not a Reset, which any call
// for a new glyph can cause. Copy what must outlive the next call.
const Font::Glyph* Font::GetGlyph(char32_t character, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  const std::uint64_t key = Key(character, pixelSize, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  TTF_Font* face = FaceFor(pixelSize, bold);
  if (face == nullptr) return nullptr;
  if (!TTF_GlyphIsProvided32(face, character)) {
    // Ends the recursion when the face lacks '?' too. Other missing characters are cached under
    // their own key as a copy sharing the '?' pixels, or as an empty glyph.
    if (character == U'?') return nullptr;
    const Glyph* fallback = GetGlyph(U'?', pixelSize, bold);
    Glyph copy = fallback ? *fallback : Glyph{};
    copy.present = false;
    return &glyphs_.emplace(key, copy).first->second;
  }
  Glyph glyph;
  glyph.present = true;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(face, character, &minX, &maxX, &minY, &maxY, &advance);
  glyph.advance = advance;
  // Blanks such as a space keep their advance but take no atlas room.
  if (maxX > minX && maxY > minY) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, SDL_Color{255, 255, 255, 255});
    if (surface != nullptr) {
      SDL_LockSurface(surface);
      // The rasterizer draws the glyph into a cell whose left edge is the pen (or the glyph's left overhang) and
      // whose bottom is the lower of the face's descent and the glyph's own; crop to the inked pixels.
      const int originX = minX < 0 ? -minX : 0;
      // With a surface 20 rows high, a descent of -5 and minY of -3, the baseline is row 15; ink
      // starting at row 4 then gives a bearingY of 11.
      const int baselineRow = surface->h + std::min(minY, TTF_FontDescent(face));
      // Starts inside out, so a surface without ink fails the test after the scan.
      int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
      auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint32_t*>(
            static_cast<const void*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch));
        return static_cast<std::uint8_t>(row[x] >> 24);
      };
      for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
          if (alphaAt(x, y) == 0) continue;
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
      }
      if (x1 >= x0 && y1 >= y0) {
        const int w = x1 - x0 + 1;
        const int h = y1 - y0 + 1;
        int ax = 0, ay = 0;
        if (Pack(w, h, ax, ay)) {
          // Fetched after Pack, which may have resized the atlas. If Pack fails, the glyph is
          // cached with its advance but no pixels.
          std::uint8_t* pixels = atlas_->data();
          const int atlasWidth = atlas_->width();
          for (int r = 0; r < h; ++r) {
            const int ty = ay + (h - 1 - r);  // the atlas's row 0 is at the bottom
            for (int c = 0; c < w; ++c) {
              std::uint8_t* p = pixels + (static_cast<std::size_t>(ty) * atlasWidth + ax + c) * 4;
              p[0] = p[1] = p[2] = 255;
              p[3] = alphaAt(x0 + c, y0 + r);
            }
          }
          glyph.atlasX = ax;
          glyph.atlasY = ay;
          glyph.width = w;
          glyph.height = h;
          glyph.bearingX = x0 - originX;
          glyph.bearingY = baselineRow - y0;
          dirty_ = true;
        }
      }
      SDL_UnlockSurface(surface);
      SDL_FreeSurface(surface);
    }
  }
  return &glyphs_.emplace(key, glyph).first->second;
}

// Fills shelves from left to right, each as high as its tallest glyph. A first glyph of 10x12
// lands at (1, 1) and the next at x = 12; when the row is full, the next shelf starts at y = 14.
// From 512 rows, three attempts can grow the atlas and a fourth empty it, so eight are enough to
// place a glyph that fits.
bool Font::Pack(int width, int height, int& x, int& y) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int atlasWidth = atlas_->width();
    const int atlasHeight = atlas_->height();
    if (width + 2 * kPadding > atlasWidth) return false;
    if (shelfX_ + width + kPadding > atlasWidth) {
      shelfY_ += shelfHeight_ + kPadding;
      shelfX_ = kPadding;
      shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding <= atlasHeight) {
      x = shelfX_;
      y = shelfY_;
      shelfX_ += width + kPadding;
      shelfHeight_ = std::max(shelfHeight_, height);
      return true;
    }
    if (atlasHeight < kMaxAtlasSize) {
      Grow();
    } else {
      Log::Warning("Font: glyph atlas full at {}x{}; starting it afresh", atlasWidth, atlasHeight);
      Reset();
    }
  }
  return false;
}

void Font::Grow() {
  // Taller keeps every glyph's pixel place; the texts rebuild their uvs for the new height.
  const std::size_t bytes = static_cast<std::size_t>(atlas_->width()) * atlas_->height() * 4;
  const std::vector<std::uint8_t> old(atlas_->data(), atlas_->data() + bytes);
  const int oldHeight = atlas_->height();
  atlas_->Resize(atlas_->width(), oldHeight * 2);
  std::uint8_t* pixels = atlas_->data();
  for (std::size_t i = 0; i < static_cast<std::size_t>(atlas_->width()) * atlas_->height(); ++i) {
    pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = 255;
  }
  // The width is unchanged and new rows come after the old ones, so one block copy restores every
  // glyph. Row 256 moves from v = 0.5 to 0.25 when 512 rows become 1024, hence the new generation.
  std::memcpy(pixels, old.data(), old.size());
  ++generation_;
  dirty_ = true;
}

// Every Glyph pointer handed out before this is dead. Only alpha is cleared, as the colour stays
// white.
void Font::Reset() {
  glyphs_.clear();
  std::uint8_t* pixels = atlas_->data();
  const std::size_t count = static_cast<std::size_t>(atlas_->width()) * atlas_->height();
  for (std::size_t i = 0; i < count; ++i) pixels[i * 4 + 3] = 0;
  shelfX_ = kPadding;
  shelfY_ = kPadding;
  shelfHeight_ = 0;
  ++generation_;
  dirty_ = true;
}

void Font::ApplyAtlas() {
  if (!dirty_) return;
  atlas_->Apply();
  dirty_ = false;
}

}  // namespace engine
