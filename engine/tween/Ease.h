#pragma once
// The standard easing functions over normalised time t in [0, 1] (0 -> 0, 1 -> 1; Back and Elastic overshoot).
// Names follow the common tweening vocabulary so designer data can name them ("OutBack", "InOutSine").

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : std::uint8_t {
  Unset,  // the tween system's default ease
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,  // an AnimationCurve set on the tween
};

// Extra shape parameters: Back's overshoot; Elastic's amplitude (values below 1 act as 1) and period in
// normalised time (0 picks 0.3, or 0.45 for InOutElastic).
struct EaseShape {
  static constexpr float kDefaultOvershoot = 1.70158f;
  float overshoot = kDefaultOvershoot;
  float amplitude = 1.0f;
  float period = 0.0f;
};

// Unset and Custom read as Linear here; the tween resolves them first.
[[nodiscard]] float Evaluate(Ease ease, float t, const EaseShape& shape = {});

[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);
[[nodiscard]] std::string_view EaseName(Ease ease);

}  // namespace engine
