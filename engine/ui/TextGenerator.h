#pragma once
// Lays out a string in a rect: rich-text tags (<b>, <i>, <size=N>, <color=#RRGGBB[AA]> or a colour name; a tag
// that does not parse is shown as written), word wrapping (a word longer than the line is broken), explicit
// line breaks, line spacing, nine-way alignment, vertical truncation, and best fit (the largest size in a range
// that fits the rect). Positions are in the rect's local units; glyphs come from the font at pixel sizes of
// size times pixelsPerUnit, with their pen positions on whole pixels.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextTypes.h"

namespace engine {

struct TextSettings {
  Font* font = nullptr;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white();
  bool richText = true;
  float lineSpacing = 1.f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  float pixelsPerUnit = 1.f;
};

struct TextQuad {
  Vector2 corners[4];  // bottom-left, top-left, top-right, bottom-right
  Vector2 uvMin, uvMax;
  Color color;              // a <color> tag's colour; its alpha is multiplied by the text's alpha when drawn
  bool baseColor = true;    // no tag: drawn in the text's colour
};

class TextGenerator {
 public:
  // Fills quads() for `text` in `rect`.
  void Generate(std::string_view text, const TextSettings& settings, const Rect& rect);
  [[nodiscard]] const std::vector<TextQuad>& quads() const { return quads_; }
  // The size best fit chose in the last Generate (the font size otherwise).
  [[nodiscard]] int fontSizeUsed() const { return fontSizeUsed_; }
  [[nodiscard]] int lineCount() const { return lineCount_; }

  // Unwrapped width of the longest line, and the height when wrapped at `width`, in local units.
  [[nodiscard]] float PreferredWidth(std::string_view text, const TextSettings& settings);
  [[nodiscard]] float PreferredHeight(std::string_view text, const TextSettings& settings, float width);

  // The characters left after removing the tags (for tests and accessibility).
  [[nodiscard]] static std::u32string StripTags(std::string_view text);

 private:
  struct StyledChar {
    char32_t character;
    float size;   // local units
    bool bold;
    bool italic;
    bool tagged;
    Color color;
  };
  struct LaidChar {
    char32_t character;
    Font::Glyph glyph;
    int pixelSize;
    bool bold;
    bool italic;
    bool tagged;
    Color color;
    float x;        // pen position within its line, local units
    float advance;  // local units
  };
  struct Line {
    int begin, end;   // into laid_
    float width;      // without trailing spaces
    float ascent;     // local units
    float height;     // line skip times spacing
  };
  void Parse(std::string_view text, const TextSettings& settings);
  // Breaks the parsed text into lines at `wrapWidth` (infinity: no wrapping) with sizes scaled by `scale`.
  void Layout(const TextSettings& settings, float wrapWidth, float scale);
  [[nodiscard]] float TotalHeight() const;
  [[nodiscard]] float MaxWidth() const;
  [[nodiscard]] bool Fits(const TextSettings& settings, const Rect& rect, float scale);

  std::vector<StyledChar> styled_;
  std::vector<float> sizeStack_;
  std::vector<Color> colorStack_;
  std::vector<LaidChar> laid_;
  std::vector<Line> lines_;
  std::vector<TextQuad> quads_;
  int fontSizeUsed_ = 0;
  int lineCount_ = 0;
};

}  // namespace engine
