#pragma once
// A per-graphic material override: a colour that multiplies the graphic's, and an optional desaturation (the
// "disabled" look of a locked card). Desaturated textures are grey copies made once per texture version.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class UIMaterial {
 public:
  UIMaterial() = default;
  explicit UIMaterial(std::string materialName, Color tint = Color::white(), bool desaturate = false)
      : name(std::move(materialName)), color(tint), grayscale(desaturate) {}

  std::string name;
  Color color = Color::white();
  bool grayscale = false;

  // The texture to draw in place of `source` (its grey copy when desaturating).
  [[nodiscard]] Texture2D* Resolve(const std::shared_ptr<Texture2D>& source) const;
  [[nodiscard]] Color Apply(Color vertex) const;

 private:
  struct GreyCopy {
    std::weak_ptr<Texture2D> source;
    std::uint32_t version = 0;
    std::unique_ptr<Texture2D> grey;
  };
  mutable std::unordered_map<const Texture2D*, GreyCopy> greyCopies_;
};

}  // namespace engine
