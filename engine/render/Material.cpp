/*
 * Stores named floats and colours as small lists of pairs, searched linearly by the Find and Set
 * helpers that Material and MaterialPropertyBlock share. The material factories build on one
 * another: Unlit starts from Lit, and Particles from Unlit.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// The result points into the list, so adding a new name may invalidate it; use it before the next
// Set.
template <class V>
V* Find(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

template <class V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

template <class V>
void Set(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
  // Overwriting in place keeps one entry per name, which is why Find can stop at its first match.
  if (V* existing = Find(list, name)) {
    *existing = value;
    return;
  }
  list.emplace_back(std::string(name), value);
}

}  // namespace

std::shared_ptr<Material> Material::Lit(Color color, std::string name) {
  auto m = std::make_shared<Material>(std::move(name));
  m->SetColor(color);
  return m;
}

std::shared_ptr<Material> Material::Unlit(Color color, std::string name) {
  auto m = Lit(color, std::move(name));
  m->lit = false;
  return m;
}

std::shared_ptr<Material> Material::Particles(std::string name) {
  auto m = Unlit(Color::white(), std::move(name));
  m->transparent = true;
  m->doubleSided = true;
  return m;
}

void Material::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
float Material::GetFloat(std::string_view name, float fallback) const {
  const float* v = Find(floats_, name);
  // The fallback is for a missing name only; a stored 0 is returned as 0.
  return v != nullptr ? *v : fallback;
}
bool Material::HasFloat(std::string_view name) const { return Find(floats_, name) != nullptr; }
void Material::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
Color Material::GetColor(std::string_view name, Color fallback) const {
  const Color* v = Find(colors_, name);
  return v != nullptr ? *v : fallback;
}
bool Material::HasColor(std::string_view name) const { return Find(colors_, name) != nullptr; }

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { Set(floats_, name, value); }
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) { Set(colors_, name, value); }
// Null means the block does not override this name, which a caller can tell apart from an override
// of 0. The pointer holds only until the block is next changed.
const float* MaterialPropertyBlock::FindFloat(std::string_view name) const { return Find(floats_, name); }
const Color* MaterialPropertyBlock::FindColor(std::string_view name) const { return Find(colors_, name); }

}  // namespace engine
