#pragma once
// A string drawn with a TrueType font: size, colour, style, alignment, wrapping, line spacing, best fit and
// the rich-text tags b, i, size and color. An optional outline (drawn behind in a dark colour) keeps white text
// readable over the world. Layout is redone only when something it depends on changes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/TextTypes.h"

namespace engine {

class Font;

class Text : public Graphic {
 public:
  Text();
  // The copy builds its own layout.
  Text(const Text& other);

  [[nodiscard]] const std::string& text() const { return text_; }
  void SetText(std::string value);
  [[nodiscard]] const std::shared_ptr<Font>& font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  [[nodiscard]] int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  [[nodiscard]] TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  [[nodiscard]] bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool value);
  [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  [[nodiscard]] VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  [[nodiscard]] bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool value);
  [[nodiscard]] int resizeTextMinSize() const { return bestFitMin_; }
  [[nodiscard]] int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextRange(int minSize, int maxSize);
  // Outline drawn behind the glyphs, `width` units each way; width 0 turns it off.
  void SetOutline(Color color, float width);
  [[nodiscard]] float outlineWidth() const { return outlineWidth_; }

  // The size best fit chose at the last layout.
  [[nodiscard]] int cachedFontSize() const { return generator_.fontSizeUsed(); }
  [[nodiscard]] float preferredWidth();
  [[nodiscard]] float preferredHeight();
  [[nodiscard]] int lineCount() const { return generator_.lineCount(); }

  void SetNativeSize() override;
  [[nodiscard]] float PreferredSize(int axis) override;
  void Populate(UIMeshBuilder& mesh, const Rect& rect) override;

 private:
  [[nodiscard]] TextSettings Settings(float pixelsPerUnit) const;
  [[nodiscard]] Font* ResolvedFont() const;
  // The pixels per unit the text is rasterized at on its canvas, for measuring.
  [[nodiscard]] float LayoutPixelsPerUnit() const;
  void Dirty() {
    dirty_ = true;
    ++version_;
  }

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1.f;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  Color outlineColor_{0.f, 0.f, 0.f, 0.75f};
  float outlineWidth_ = 0.f;

  TextGenerator generator_;
  TextGenerator measurer_;
  bool dirty_ = true;
  Rect lastRect_;
  float lastPixelsPerUnit_ = 0.f;
  std::uint32_t lastGeneration_ = 0;
  float lastPreferredPpu_ = 1.f;
  // Layout groups ask for the preferred sizes every pass; they are measured again only after a change.
  std::uint64_t version_ = 1;
  std::uint64_t widthVersion_ = 0;
  std::uint64_t heightVersion_ = 0;
  float widthPpu_ = 0.f, heightPpu_ = 0.f, heightForWidth_ = -1.f;
  std::uint32_t widthGeneration_ = 0, heightGeneration_ = 0;
  float cachedWidth_ = 0.f, cachedHeight_ = 0.f;
};

}  // namespace engine
