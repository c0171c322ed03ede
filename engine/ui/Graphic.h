#pragma once
// Base of everything the UI draws (Image, Text): a colour, whether pointers hit it, an optional material
// override, and a cross-fade multiplier that Selectables use for their colour tint. Subclasses describe their
// geometry in their rect's local space; the UI system places, tints, clips and batches it.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class Texture2D;
class UIMaterial;
class UIMeshBuilder;

class Graphic : public UIBehaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic& other) = default;
  ~Graphic() override = default;

  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color value) { color_ = value; }
  // Only the alpha, keeping the colour.
  void SetAlpha(float alpha) { color_.a = alpha; }
  [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  [[nodiscard]] const std::shared_ptr<UIMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<UIMaterial> material) { material_ = std::move(material); }

  // Eases the tint multiplier (not color()) to `target` over `duration` seconds of real or game time.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  [[nodiscard]] Color tint() const { return tint_; }
  // Advances a running cross-fade (the UI system calls it once a frame).
  void AdvanceFade(float scaledDelta, float unscaledDelta);

  // Sizes the rect to the content's natural size (a sprite's pixels, a text's extent).
  virtual void SetNativeSize() {}

  // Layout sizes along an axis (0 horizontal, 1 vertical) for layout groups; -1 means "no opinion".
  [[nodiscard]] virtual float MinSize(int /*axis*/) { return 0.f; }
  [[nodiscard]] virtual float PreferredSize(int /*axis*/) { return 0.f; }
  [[nodiscard]] virtual float FlexibleSize(int /*axis*/) { return -1.f; }

  // Adds this graphic's triangles for `rect` (its RectTransform's rect, local units).
  virtual void Populate(UIMeshBuilder& mesh, const Rect& rect) = 0;
  // Whether a point (local units, inside the rect) counts as a hit.
  [[nodiscard]] virtual bool HitTest(Vector2 /*localPoint*/) const { return true; }

  [[nodiscard]] Canvas* canvas() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The texture to draw for `source`, after the material override.
  [[nodiscard]] Texture2D* ResolveTexture(const std::shared_ptr<Texture2D>& source) const;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  std::shared_ptr<UIMaterial> material_;
  Color tint_ = Color::white();
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  float fadeDuration_ = 0.f;
  float fadeElapsed_ = 0.f;
  bool fadeIgnoresTimeScale_ = true;
  bool fading_ = false;
};

}  // namespace engine
