/*
 * Turns a string and its style into glyph quads for the canvas mesh, and reports the size the text
 * would like to have. Setters that affect layout call Dirty(), which marks the drawn layout stale
 * and raises version_, a key of the cached sizes. Populate lays out with generator_ when its
 * inputs have changed, then emits outline and face quads. The preferred sizes use measurer_, so
 * measuring leaves the drawn quads alone. Both paths also watch the font's generation, because
 * glyphs can move in the atlas.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMeshBuilder.h"

namespace engine {

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1.f}); }

// A new layout property must be added to this list, or copies silently take its default. The
// generators, cached sizes and their keys are left out, so the copy starts with dirty_ set and
// version_ ahead of both cached versions.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      lineSpacing_(other.lineSpacing_),
      richText_(other.richText_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      bestFit_(other.bestFit_),
      bestFitMin_(other.bestFitMin_),
      bestFitMax_(other.bestFitMax_),
      outlineColor_(other.outlineColor_),
      outlineWidth_(other.outlineWidth_) {}

void Text::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Dirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  Dirty();
}

void Text::SetFontSize(int size) {
  size = std::clamp(size, 0, Font::kMaxPixelSize);
  if (size == fontSize_) return;
  fontSize_ = size;
  Dirty();
}

void Text::SetFontStyle(FontStyle style) {
  fontStyle_ = style;
  Dirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  Dirty();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Dirty();
}

void Text::SetSupportRichText(bool value) {
  richText_ = value;
  Dirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  Dirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  Dirty();
}

void Text::SetResizeTextForBestFit(bool value) {
  bestFit_ = value;
  Dirty();
}

void Text::SetResizeTextRange(int minSize, int maxSize) {
  bestFitMin_ = std::max(1, minSize);
  // Uses the minimum just raised, so the range is never inverted: (12, 8) becomes 12 to 12.
  bestFitMax_ = std::max(bestFitMin_, maxSize);
  Dirty();
}

// Doesn't call Dirty(): the outline shifts no glyph, and Populate reads both fields whenever it
// draws.
void Text::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.f, width);
}

Font* Text::ResolvedFont() const { return font_ ? font_.get() : Font::Default().get(); }

TextSettings Text::Settings(float pixelsPerUnit) const {
  TextSettings s;
  s.font = ResolvedFont();
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.color = color();
  s.richText = richText_;
  s.lineSpacing = lineSpacing_;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.bestFit = bestFit_;
  s.bestFitMinSize = bestFitMin_;
  s.bestFitMaxSize = bestFitMax_;
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

float Text::LayoutPixelsPerUnit() const {
  const Canvas* c = canvas();
  if (c == nullptr) return lastPreferredPpu_;
  return c->isWorldSpace() ? c->dynamicPixelsPerUnit() : c->scaleFactor();
}

float Text::preferredWidth() {
  lastPreferredPpu_ = LayoutPixelsPerUnit();
  Font* font = ResolvedFont();
  // Read before measuring, which may itself add glyphs and move the generation on; the older
  // number is then stored and the next call measures again.
  const std::uint32_t generation = font ? font->generation() : 0;
  if (widthVersion_ != version_ || widthPpu_ != lastPreferredPpu_ || widthGeneration_ != generation) {
    cachedWidth_ = measurer_.PreferredWidth(text_, Settings(lastPreferredPpu_));
    if (font) font->ApplyAtlas();
    widthVersion_ = version_;
    widthPpu_ = lastPreferredPpu_;
    widthGeneration_ = generation;
  }
  return cachedWidth_;
}

float Text::preferredHeight() {
  lastPreferredPpu_ = LayoutPixelsPerUnit();
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0.f;
  Font* font = ResolvedFont();
  const std::uint32_t generation = font ? font->generation() : 0;
  if (heightVersion_ != version_ || heightPpu_ != lastPreferredPpu_ || heightForWidth_ != width ||
      heightGeneration_ != generation) {
    cachedHeight_ = measurer_.PreferredHeight(text_, Settings(lastPreferredPpu_), width);
    if (font) font->ApplyAtlas();
    heightVersion_ = version_;
    heightPpu_ = lastPreferredPpu_;
    heightForWidth_ = width;
    heightGeneration_ = generation;
  }
  return cachedHeight_;
}

float Text::PreferredSize(int axis) { return axis == 0 ? preferredWidth() : preferredHeight(); }

void Text::SetNativeSize() {
  RectTransform* rt = rectTransform();
  rt->SetAnchorMax(rt->anchorMin());
  // Width first: the height is measured wrapped at the rect's width.
  rt->SetSizeDelta({std::ceil(preferredWidth()), rt->sizeDelta().y});
  // Rounding up keeps room for the last fraction of a unit: at one pixel per unit, 30.7 becomes
  // 31, where 30 would lose a line to truncation.
  rt->SetSizeDelta({rt->sizeDelta().x, std::ceil(preferredHeight())});
}

void Text::Populate(UIMeshBuilder& mesh, const Rect& rect) {
  Font* font = ResolvedFont();
  if (font == nullptr || text_.empty()) return;
  const float ppu = mesh.pixelsPerUnit();
  lastPreferredPpu_ = ppu;
  const bool changed = dirty_ || !(rect == lastRect_) || ppu != lastPixelsPerUnit_ ||
                       font->generation() != lastGeneration_;
  if (changed) {
    generator_.Generate(text_, Settings(ppu), rect);
    font->ApplyAtlas();
    // A glyph that grew or reset the atlas during this layout leaves the earlier uvs stale: lay out once more.
    if (font->generation() != lastGeneration_) {
      // Stored before the second pass, so if that pass moves the generation again, the next
      // Populate sees a mismatch and lays out once more.
      lastGeneration_ = font->generation();
      generator_.Generate(text_, Settings(ppu), rect);
      font->ApplyAtlas();
    }
    lastRect_ = rect;
    lastPixelsPerUnit_ = ppu;
    dirty_ = false;
  }
  Texture2D* atlas = font->atlas();
  const auto& quads = generator_.quads();
  const Color base = color();
  // Untagged glyphs take the text's colour at draw time, which is why a colour change needs no new
  // layout. A tag keeps its own rgb but fades with the text: alpha 0.5 under a text alpha of 0.5
  // gives 0.25.
  auto colorOf = [&](const TextQuad& q) {
    if (q.baseColor) return base;
    Color c = q.color;
    c.a *= base.a;
    return c;
  };
  if (outlineWidth_ > 0.f && outlineColor_.a > 0.f) {
    // Diagonals use 0.7, close to 1/sqrt(2), so the eight copies lie at about the same distance:
    // width 2 gives (1.4, 1.4), which is 1.98 away.
    static constexpr Vector2 kOffsets[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f},
                                            {0.7f, -0.7f}, {-0.7f, -0.7f}};
    // Emits all outline quads before the first face quad, so a glyph's outline can't cover its
    // neighbour's face.
    for (const Vector2 dir : kOffsets) {
      const Vector2 offset = dir * outlineWidth_;
      for (const TextQuad& q : quads) {
        const Vector2 corners[4] = {q.corners[0] + offset, q.corners[1] + offset, q.corners[2] + offset,
                                    q.corners[3] + offset};
        const Vector2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y},
                                {q.uvMax.x, q.uvMin.y}};
        Color c = outlineColor_;
        c.a *= colorOf(q).a;
        mesh.Quad(corners, uvs, c, atlas, true, false);
      }
    }
  }
  for (const TextQuad& q : quads) {
    const Vector2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMax.y},
                            {q.uvMax.x, q.uvMin.y}};
    mesh.Quad(q.corners, uvs, colorOf(q), atlas, true, true);
  }
}

}  // namespace engine
