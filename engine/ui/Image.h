#pragma once
// A sprite (or a plain colour) in a rect: drawn whole (simple, optionally keeping the sprite's aspect), 9-sliced
// by the sprite's borders (corners kept, edges and centre stretched), or filled part-way by fillAmount:
// horizontally, vertically, or radially round the centre from an origin edge (a countdown ring).

#include <cstdint>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type : std::uint8_t { Simple, Sliced, Filled };
  enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
  // fillOrigin values: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial Bottom 0, Right 1, Top 2,
  // Left 3.
  enum OriginHorizontal : int { Left = 0, Right = 1 };
  enum OriginVertical : int { Bottom = 0, Top = 1 };
  enum Origin360 : int { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  Image() = default;
  Image(const Image& other) = default;

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Drawn instead of sprite() while set (a button's sprite-swap states).
  [[nodiscard]] const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
  [[nodiscard]] const std::shared_ptr<Sprite>& activeSprite() const {
    return overrideSprite_ ? overrideSprite_ : sprite_;
  }
  [[nodiscard]] Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }
  [[nodiscard]] bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool value) { fillCenter_ = value; }
  [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  [[nodiscard]] float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f; }

  // Sprite pixels per local unit.
  [[nodiscard]] float pixelsPerUnit() const;
  void SetNativeSize() override;
  [[nodiscard]] float MinSize(int axis) override;
  [[nodiscard]] float PreferredSize(int axis) override;

  void Populate(UIMeshBuilder& mesh, const Rect& rect) override;

 private:
  struct UvRect {
    Vector2 min{0.f, 0.f};
    Vector2 max{1.f, 1.f};
  };
  [[nodiscard]] UvRect SpriteUv() const;
  [[nodiscard]] Rect AspectRect(const Rect& rect) const;
  void PopulateSimple(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture);
  void PopulateSliced(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture);
  void PopulateFilled(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture);
  void PopulateRadial(UIMeshBuilder& mesh, const Rect& rect, Texture2D* texture);

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.f;
  bool fillClockwise_ = true;
  int fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1.f;
  float referencePixelsPerUnit_ = 100.f;  // the canvas's, as last drawn
};

}  // namespace engine
