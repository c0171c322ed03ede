#pragma once
// Scene-wide lighting and fog, held by the world's RenderSystem (RenderSettings::Current()).

#include "engine/math/Color.h"

namespace engine {

enum class FogMode : std::uint8_t { Linear, Exponential };

struct RenderSettings {
  Color ambientLight{0.42f, 0.45f, 0.52f, 1.f};
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.812f, 0.918f, 0.969f, 1.f};
  float fogStartDistance = 30.f;   // world units from the camera (linear)
  float fogEndDistance = 120.f;
  float fogDensity = 0.01f;        // exponential

  // The current world's settings (made with its RenderSystem on first use).
  [[nodiscard]] static RenderSettings& Current();
};

}  // namespace engine
