#pragma once
// How a surface is shaded: a colour ("_Color"), an optional texture ("_MainTex"), an emission colour
// ("_EmissionColor"), lit (directional lights + ambient + fog) or unlit, flat (one normal per face, from the
// screen-space slope of the surface) or smooth (the mesh's normals), opaque or alpha-blended, culled or
// double-sided. Any other named float or colour can be stored ("_Garage_Light_Amount"); the shader reads the
// ones `brightnessProperty` and `highlightProperty` name:
//   colour *= brightnessMin + (brightnessMax - brightnessMin) * clamp01(brightness property)
//   colour += white * clamp01(highlight property) * highlightStrength
// Shared between renderers through std::shared_ptr; Renderer::material() makes a renderer its own copy.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material : public Object {
 public:
  Material() : Object("Material") {}
  explicit Material(std::string name) : Object(std::move(name)) {}
  Material(const Material& other) = default;
  Material& operator=(const Material&) = delete;

  [[nodiscard]] static std::shared_ptr<Material> Lit(Color color, std::string name = "Lit");
  [[nodiscard]] static std::shared_ptr<Material> Unlit(Color color, std::string name = "Unlit");
  // Unlit, alpha-blended, double-sided, vertex colours: particles, trails and lines.
  [[nodiscard]] static std::shared_ptr<Material> Particles(std::string name = "Particles");

  [[nodiscard]] Color color() const { return GetColor("_Color", Color::white()); }
  void SetColor(Color c) { SetColor("_Color", c); }
  [[nodiscard]] const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

  void SetFloat(std::string_view name, float value);
  [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0.f) const;
  [[nodiscard]] bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  [[nodiscard]] Color GetColor(std::string_view name, Color fallback = Color::black()) const;
  [[nodiscard]] bool HasColor(std::string_view name) const;
  [[nodiscard]] bool HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name); }

  bool lit = true;
  bool flatShading = true;
  bool transparent = false;     // alpha-blended, drawn after opaque geometry, back to front
  bool doubleSided = false;
  bool useVertexColors = true;
  bool fog = true;              // lit or not, fog applies unless turned off (UI-like world objects)
  int renderQueue = 0;          // within opaque or transparent: lower first
  std::string brightnessProperty;
  float brightnessMin = 1.f;
  float brightnessMax = 1.f;
  std::string highlightProperty;
  float highlightStrength = 1.f;  // how far a full highlight lifts the colour toward white

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::shared_ptr<Texture2D> mainTexture_;
};

// Per-renderer overrides of a shared material's named values, without copying the material.
class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value);
  void SetColor(std::string_view name, Color value);
  [[nodiscard]] const float* FindFloat(std::string_view name) const;
  [[nodiscard]] const Color* FindColor(std::string_view name) const;
  [[nodiscard]] bool isEmpty() const { return floats_.empty() && colors_.empty(); }
  void Clear() {
    floats_.clear();
    colors_.clear();
  }

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
