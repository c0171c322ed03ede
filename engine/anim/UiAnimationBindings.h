#pragma once
// Registers the UI's animatable properties with PropertyBindings: "CanvasGroup" alpha, "Image" color
// (.r .g .b .a) and fillAmount, "Text" color, and, given a way to find sprites by name, "Image" sprite.
// Header-only, so engine_anim does not depend on the UI module; call it once at start-up from code that links
// engine_ui (registering again replaces the entries).

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/PropertyBindings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

inline void RegisterUiAnimationBindings(SpriteLookup spriteByName = nullptr) {
  PropertyBindings& b = PropertyBindings::Instance();
  b.RegisterFloat<CanvasGroup>("CanvasGroup", "alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
  b.RegisterColor<Image>(
      "Image", "color", [](const Image& i) { return i.color(); }, [](Image& i, Color c) { i.SetColor(c); });
  b.RegisterFloat<Image>("Image", "fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  b.RegisterColor<Text>(
      "Text", "color", [](const Text& t) { return t.color(); }, [](Text& t, Color c) { t.SetColor(c); });
  if (spriteByName) {
    b.RegisterText<Image>("Image", "sprite",
                          [spriteByName](Image& i, const std::string& name) { i.SetSprite(spriteByName(name)); });
  }
}

}  // namespace engine
