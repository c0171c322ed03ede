/*
 * Turns tagged UTF-8 text into positioned, textured glyph quads. Parse resolves the tags into a
 * run of styled characters, Layout places these with font metrics and breaks them into lines, and
 * Generate aligns the lines and writes the quads. Best fit runs Layout repeatedly at trial scales,
 * then once more at the chosen one. The methods share styled_, laid_ and lines_ as scratch space,
 * so Parse must run before Layout, and the height and width sums describe the latest Layout.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kItalicSlant = 0.2f;

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input gives U+FFFD and moves one byte on.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<std::size_t>(length) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
  // A byte that isn't one ends the attempt with i only one further, so it gets decoded in its own
  // right.
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},          {"cyan", {0, 1, 1, 1}},           {"aqua", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},         {"fuchsia", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},   {"orange", {1, 0.647f, 0, 1}},    {"purple", {0.5f, 0, 0.5f, 1}},
      {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"navy", {0, 0, 0.5f, 1}},  {"silver", {0.75f, 0.75f, 0.75f, 1}},
      {"teal", {0, 0.5f, 0.5f, 1}},      {"maroon", {0.5f, 0, 0, 1}},      {"olive", {0.5f, 0.5f, 0, 1}},
  };
  for (const Named& n : kNames) {
    if (n.name == name) return n.color;
  }
  return std::nullopt;
}

std::string_view Unquote(std::string_view v) {
  const bool quoted = v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
  return quoted ? v.substr(1, v.size() - 2) : v;
}

// Accepts digits and one point, at most 8 characters after unquoting; signs, exponents and zero
// are refused. In 12.5 the first digits build 12, then fraction is 0.1 and the 5 adds 0.5.
std::optional<float> ParseSize(std::string_view v) {
  v = Unquote(v);
  if (v.empty() || v.size() > 8) return std::nullopt;
  float value = 0.f;
  float fraction = 0.f;
  bool point = false;
  for (char c : v) {
    if (c == '.' && !point) {
      point = true;
      fraction = 0.1f;
    } else if (c >= '0' && c <= '9') {
      if (point) {
        value += fraction * static_cast<float>(c - '0');
        fraction *= 0.1f;
      } else {
        value = value * 10.f + static_cast<float>(c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (value <= 0.f) return std::nullopt;
  return value;
}
}  // namespace

// Runs the real parser with default settings, so unknown tags stay, carriage returns vanish and a
// tab becomes four spaces. Parse uses no font, so none is set.
std::u32string TextGenerator::StripTags(std::string_view text) {
  TextGenerator g;
  TextSettings settings;
  g.Parse(text, settings);
  std::u32string out;
  for (const StyledChar& c : g.styled_) out.push_back(c.character);
  return out;
}

void TextGenerator::Parse(std::string_view text, const TextSettings& settings) {
  styled_.clear();
  sizeStack_.clear();
  colorStack_.clear();
  // Counters rather than flags, so nested tags work: after one of two open b tags closes, the text
  // is still bold. The base values stop a stray closing tag from cancelling the style given in the
  // settings.
  int bold = (settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
  int italic = (settings.fontStyle == FontStyle::Italic || settings.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
  const int baseBold = bold;
  const int baseItalic = italic;
  const auto baseSize = static_cast<float>(settings.fontSize);

  // Returns true only if the tag took effect; on false nothing has changed and the caller shows
  // the '<' as text.
  auto tryTag = [&](std::string_view tag) -> bool {
    if (tag == "b") return ++bold, true;
    if (tag == "/b") return bold > baseBold ? (--bold, true) : false;
    if (tag == "i") return ++italic, true;
    if (tag == "/i") return italic > baseItalic ? (--italic, true) : false;
    if (tag == "/size") return sizeStack_.empty() ? false : (sizeStack_.pop_back(), true);
    if (tag == "/color") return colorStack_.empty() ? false : (colorStack_.pop_back(), true);
    if (tag.starts_with("size=")) {
      // "+12" and "-4" are relative to the size in force; the result must stay a positive size.
      std::string_view value = Unquote(tag.substr(5));
      const char sign = value.empty() ? '\0' : value.front();
      if (sign == '+' || sign == '-') value.remove_prefix(1);
      const std::optional<float> amount = ParseSize(value);
      if (!amount) return false;
      const float current = sizeStack_.empty() ? baseSize : sizeStack_.back();
      // From a base of 14, size=+6 gives 20 and a nested size=-4 gives 16; each closing tag
      // returns to the size before it.
      const float size = sign == '+' ? current + *amount : sign == '-' ? current - *amount : *amount;
      if (size <= 0.f) return false;
      return sizeStack_.push_back(size), true;
    }
    if (tag.starts_with("color=")) {
      const std::string_view value = Unquote(tag.substr(6));
      std::optional<Color> c = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
      if (c) return colorStack_.push_back(*c), true;
      return false;
    }
    return false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    if (settings.richText && text[i] == '<') {
      const std::size_t close = text.find('>', i + 1);
      // The limit allows at most 63 characters between the brackets, so a '<' in prose with a
      // far-off '>' is shown as text.
      if (close != std::string_view::npos && close - i <= 64 && tryTag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    char32_t c = DecodeUtf8(text, i);
    // Dropped so that a CR LF pair makes one line break.
    if (c == U'\r') continue;
    const float size = sizeStack_.empty() ? baseSize : sizeStack_.back();
    const bool tagged = !colorStack_.empty();
    const Color color = tagged ? colorStack_.back() : Color::white();
    if (c == U'\t') {
      for (int k = 0; k < 4; ++k) styled_.push_back({U' ', size, bold > 0, italic > 0, tagged, color});
      continue;
    }
    styled_.push_back({c, size, bold > 0, italic > 0, tagged, color});
  }
}

void TextGenerator::Layout(const TextSettings& settings, float wrapWidth, float scale) {
  laid_.clear();
  lines_.clear();
  Font* font = settings.font;
  const float ppu = settings.pixelsPerUnit > 0.f ? settings.pixelsPerUnit : 1.f;
  const float spacing = settings.lineSpacing;
  const float slack = 0.5f / ppu;  // half a pixel, against rounding
  const int basePixels = std::clamp(Mathf::RoundToInt(static_cast<float>(settings.fontSize) * scale * ppu),
                                    Font::kMinPixelSize, Font::kMaxPixelSize);
  const bool baseBold = settings.fontStyle == FontStyle::Bold || settings.fontStyle == FontStyle::BoldAndItalic;

  int lineStart = 0;
  float pen = 0.f;
  int lastSpace = -1;
  auto finishLine = [&](int end) {
    Line line{lineStart, end, 0.f, 0.f, 0.f};
    for (int k = lineStart; k < end; ++k) {
      const LaidChar& c = laid_[static_cast<std::size_t>(k)];
      // Trailing spaces don't widen the line, so they don't push centred or right-aligned text
      // aside; inner spaces count through the character after them.
      if (c.character != U' ') line.width = std::max(line.width, c.x + c.advance);
      const Font::Metrics m = font->GetMetrics(c.pixelSize, c.bold);
      line.ascent = std::max(line.ascent, static_cast<float>(m.ascent) / ppu);
      line.height = std::max(line.height, static_cast<float>(m.lineSkip) / ppu * spacing);
    }
    // A blank line has no characters to measure, so it takes the base font's height instead of
    // collapsing to zero.
    if (end == lineStart) {
      const Font::Metrics m = font->GetMetrics(basePixels, baseBold);
      line.ascent = static_cast<float>(m.ascent) / ppu;
      line.height = static_cast<float>(m.lineSkip) / ppu * spacing;
    }
    lines_.push_back(line);
    lineStart = end;
    lastSpace = -1;
  };

  for (const StyledChar& s : styled_) {
    if (s.character == U'\n') {
      finishLine(static_cast<int>(laid_.size()));
      pen = 0.f;
      continue;
    }
    const int px = std::clamp(Mathf::RoundToInt(s.size * scale * ppu), Font::kMinPixelSize, Font::kMaxPixelSize);
    const Font::Glyph* g = font->GetGlyph(s.character, px, s.bold);
    LaidChar c{s.character, g ? *g : Font::Glyph{}, px, s.bold, s.italic, s.tagged, s.color, pen, 0.f};
    float kerning = 0.f;
    if (static_cast<int>(laid_.size()) > lineStart) {
      const LaidChar& prev = laid_.back();
      // Kerning is asked for at one size and weight, so a pair that differs in either gets none.
      if (prev.pixelSize == px && prev.bold == s.bold) {
        kerning = static_cast<float>(font->Kerning(prev.character, s.character, px, s.bold)) / ppu;
      }
    }
    c.advance = static_cast<float>(c.glyph.advance) / ppu;
    c.x = pen + kerning;
    const int count = static_cast<int>(laid_.size());
    // A space never starts a wrap; it may hang past the edge. The count test gives each wrapped
    // line at least one character, even where the width is too small for it.
    if (c.x + c.advance > wrapWidth + slack && count > lineStart && s.character != U' ') {
      // Break after the last space of the line, else (one long word) before this character.
      const int breakAt = lastSpace >= lineStart ? lastSpace + 1 : count;
      finishLine(breakAt);
      // The characters after the break move to the new line, starting at 0. With advances of 10,
      // no kerning, one pixel per unit and a width of 45, the d of "ab cd" would end at 50: the
      // line ends after the space, c goes from 30 to 0 and d lands at 10.
      const float shift = breakAt < count ? laid_[static_cast<std::size_t>(breakAt)].x : 0.f;
      for (int k = breakAt; k < count; ++k) laid_[static_cast<std::size_t>(k)].x -= shift;
      pen = breakAt < count ? laid_.back().x + laid_.back().advance : 0.f;
      c.x = pen;
    }
    laid_.push_back(c);
    pen = c.x + c.advance;
    if (s.character == U' ') lastSpace = static_cast<int>(laid_.size()) - 1;
  }
  // Closes the last line, so text ending in a newline gets a blank one; empty text gets none.
  if (!styled_.empty()) finishLine(static_cast<int>(laid_.size()));
}

float TextGenerator::TotalHeight() const {
  float h = 0.f;
  for (const Line& l : lines_) h += l.height;
  return h;
}

float TextGenerator::MaxWidth() const {
  float w = 0.f;
  for (const Line& l : lines_) w = std::max(w, l.width);
  return w;
}

bool TextGenerator::Fits(const TextSettings& settings, const Rect& rect, float scale) {
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  Layout(settings, wrap ? rect.width : std::numeric_limits<float>::infinity(), scale);
  const float slack = 0.5f / std::max(settings.pixelsPerUnit, 0.01f);
  if (TotalHeight() > rect.height + slack) return false;
  return wrap || MaxWidth() <= rect.width + slack;
}

void TextGenerator::Generate(std::string_view text, const TextSettings& settings, const Rect& rect) {
  quads_.clear();
  lineCount_ = 0;
  fontSizeUsed_ = settings.fontSize;
  if (settings.font == nullptr || settings.fontSize <= 0) return;
  Parse(text, settings);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  float scale = 1.f;
  if (settings.bestFit && settings.bestFitMaxSize >= settings.bestFitMinSize && settings.bestFitMinSize > 0) {
    int lo = settings.bestFitMinSize, hi = settings.bestFitMaxSize, best = settings.bestFitMinSize;
    // Binary search for the largest size that fits, relying on smaller sizes fitting whenever a
    // larger one does. For 10 to 40 it tries 25, then 33 if that fits or 17 if not. If nothing
    // fits, best stays at the minimum.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (Fits(settings, rect, static_cast<float>(mid) / static_cast<float>(settings.fontSize))) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    fontSizeUsed_ = best;
    // A scale rather than a size, so tagged sizes grow along: with font size 14 and a best of 28,
    // a size=20 run is laid out at 40.
    scale = static_cast<float>(best) / static_cast<float>(settings.fontSize);
  }
  Layout(settings, wrap ? rect.width : std::numeric_limits<float>::infinity(), scale);

  const float ppu = settings.pixelsPerUnit > 0.f ? settings.pixelsPerUnit : 1.f;
  std::size_t shown = lines_.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    float h = 0.f;
    shown = 0;
    for (const Line& l : lines_) {
      // Stops at the first line that doesn't fit whole: with lines of 16 in a height of 40, 32
      // fits and 48 doesn't, so two are shown.
      if (h + l.height > rect.height + 0.5f / ppu) break;
      h += l.height;
      ++shown;
    }
  }
  lineCount_ = static_cast<int>(shown);
  float total = 0.f;
  for (std::size_t i = 0; i < shown; ++i) total += lines_[i].height;

  const float hAlign = HorizontalAlignment(settings.alignment);
  const float vAlign = VerticalAlignment(settings.alignment);
  // Read after Layout, whose glyph requests may have grown the atlas; the uvs are fractions of its
  // present size.
  const Texture2D* atlas = settings.font->atlas();
  const float atlasW = static_cast<float>(atlas->width());
  const float atlasH = static_cast<float>(atlas->height());
  // y points up, and vAlign splits the spare height: with 100 high, 40 of text and 0.5, the block
  // starts 30 below the top. Overflowing text makes the spare negative and, at 0.5, spills equally
  // over both edges.
  float top = rect.yMax() - (rect.height - total) * vAlign;
  for (std::size_t i = 0; i < shown; ++i) {
    const Line& line = lines_[i];
    const float baseline = top - line.ascent;
    const float lineX = rect.xMin() + (rect.width - line.width) * hAlign;
    for (int k = line.begin; k < line.end; ++k) {
      const LaidChar& c = laid_[static_cast<std::size_t>(k)];
      const Font::Glyph& g = c.glyph;
      if (g.width <= 0 || g.height <= 0) continue;
      const float x0 = lineX + c.x + static_cast<float>(g.bearingX) / ppu;
      const float y1 = baseline + static_cast<float>(g.bearingY) / ppu;
      const float x1 = x0 + static_cast<float>(g.width) / ppu;
      const float y0 = y1 - static_cast<float>(g.height) / ppu;
      // The shear leaves the baseline fixed: a top 10 above it moves 2 right, a bottom 3 below it
      // moves 0.6 left.
      const float slantTop = c.italic ? (y1 - baseline) * kItalicSlant : 0.f;
      const float slantBottom = c.italic ? (y0 - baseline) * kItalicSlant : 0.f;
      TextQuad q;
      q.corners[0] = {x0 + slantBottom, y0};
      q.corners[1] = {x0 + slantTop, y1};
      q.corners[2] = {x1 + slantTop, y1};
      q.corners[3] = {x1 + slantBottom, y0};
      q.uvMin = {static_cast<float>(g.atlasX) / atlasW, static_cast<float>(g.atlasY) / atlasH};
      q.uvMax = {static_cast<float>(g.atlasX + g.width) / atlasW, static_cast<float>(g.atlasY + g.height) / atlasH};
      q.color = c.color;
      q.baseColor = !c.tagged;
      quads_.push_back(q);
    }
    top -= line.height;
  }
}

// Breaks only at newlines and ignores best fit, measuring at the set font size. quads_ and
// lineCount_ stay as the last Generate left them.
float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
  if (settings.font == nullptr || settings.fontSize <= 0) return 0.f;
  Parse(text, settings);
  Layout(settings, std::numeric_limits<float>::infinity(), 1.f);
  return MaxWidth();
}

// Best fit and vertical truncation don't apply here, so this is the height the full text needs at
// the set font size.
float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  if (settings.font == nullptr || settings.fontSize <= 0) return 0.f;
  Parse(text, settings);
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  Layout(settings, wrap ? width : std::numeric_limits<float>::infinity(), 1.f);
  return TotalHeight();
}

}  // namespace engine
