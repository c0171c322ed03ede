#pragma once
// A directional light (the sun): it shines along its transform's forward axis with a colour and an intensity.
// Disabled lights (or lights on inactive objects) do not light anything. Ambient light is in RenderSettings.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LightType : std::uint8_t { Directional };

class Light final : public Behaviour {
 public:
  static constexpr int kMaxLights = 4;  // the shader's limit; further lights are ignored

  Light() = default;
  Light(const Light& other) = default;

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.f;

  [[nodiscard]] Vector3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
