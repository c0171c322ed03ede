/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks.
 * Lookups and Define share the same function-local array, so a new name is seen by later lookups.
 */
#include "engine/core/LayerMask.h"

#include "engine/log/Log.h"

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    // Unnamed slots such as 3 are skipped, so an empty name gives -1; of duplicate names the
    // lowest index wins.
    if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kLayerCount) return empty;
  return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit: {"Water", "Nope"} gives 1u << 4 = 16.
    if (layer >= 0) mask.value |= 1u << layer;
  }
  return mask;
}

void LayerMask::Define(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer index {} is out of range", layer);
    return;
  }
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
