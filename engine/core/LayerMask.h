#pragma once
// The 32 named layers (a process-wide table, like the project's layer settings) and masks over them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

  // -1 when no layer has that name.
  [[nodiscard]] static int NameToLayer(std::string_view name);
  [[nodiscard]] static const std::string& LayerToName(int layer);
  [[nodiscard]] static LayerMask GetMask(std::initializer_list<std::string_view> names);
  // Names a free layer (game layers are declared once at start-up by content).
  static void Define(int layer, std::string name);

  [[nodiscard]] constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
  }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

  std::uint32_t value = 0;
};

}  // namespace engine
