/*
 * Turns linear progress t, normally 0 to 1, into eased progress for a chosen curve, and converts
 * between curves and their names. Evaluate picks the formula and hands the power, elastic and
 * bounce families to helpers, adjusting unusable shape values first. Out curves are In curves
 * turned around both axes, and InOut curves join two half-size copies at t = 0.5. One table serves
 * both name lookups.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
float InPow(float t, int n) { return Power(t, n); }
// InPow run backwards from the end: for t = 0.25 and n = 2 it gives 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float InOutPow(float t, int n) {
  // The factor 2^(n-1) makes both halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125
  // and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas of equal steepness. Since n equals d * d, the first reaches exactly 1 at t = 1/d,
// and each later one starts and ends at 1, with low points at 0.75, 0.9375 and 0.984375. Changing
// one constant alone opens jumps between the arcs.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    // Moves t so that 0 is the middle of this arc, where its low point lies.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude a (>= 1) and period p; s is where the sine crosses zero at the ends.
float ElasticPhase(float a, float p) { return a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a); }

float InElastic(float t, float a, float p) {
  // The formula alone does not start at 0: with a = 1 and p = 0.3 it leaves about -0.0005. The two
  // guards pin the ends and hold the curve there for t outside 0 to 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticPhase(a, p);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

// The phase s makes the sine term -1/a at t = 0, so the curve rises from 0; the guard at 1 removes
// the small swing still left there.
float OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticPhase(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticPhase(a, p);
  // Stretches t to -1..1, so the growing half runs below 0 and the fading half from 0 on. Both
  // give 0.5 at the joint.
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p);
  return 0.5f * a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

struct Named {
  Ease ease;
  std::string_view name;
};
// Read by EaseFromName and EaseName. An Ease without an entry here cannot be found by name and is
// reported as "Unset".
constexpr std::array kNames{
    Named{Ease::Unset, "Unset"},           Named{Ease::Linear, "Linear"},
    Named{Ease::InSine, "InSine"},         Named{Ease::OutSine, "OutSine"},
    Named{Ease::InOutSine, "InOutSine"},   Named{Ease::InQuad, "InQuad"},
    Named{Ease::OutQuad, "OutQuad"},       Named{Ease::InOutQuad, "InOutQuad"},
    Named{Ease::InCubic, "InCubic"},       Named{Ease::OutCubic, "OutCubic"},
    Named{Ease::InOutCubic, "InOutCubic"}, Named{Ease::InQuart, "InQuart"},
    Named{Ease::OutQuart, "OutQuart"},     Named{Ease::InOutQuart, "InOutQuart"},
    Named{Ease::InQuint, "InQuint"},       Named{Ease::OutQuint, "OutQuint"},
    Named{Ease::InOutQuint, "InOutQuint"}, Named{Ease::InExpo, "InExpo"},
    Named{Ease::OutExpo, "OutExpo"},       Named{Ease::InOutExpo, "InOutExpo"},
    Named{Ease::InCirc, "InCirc"},         Named{Ease::OutCirc, "OutCirc"},
    Named{Ease::InOutCirc, "InOutCirc"},   Named{Ease::InElastic, "InElastic"},
    Named{Ease::OutElastic, "OutElastic"}, Named{Ease::InOutElastic, "InOutElastic"},
    Named{Ease::InBack, "InBack"},         Named{Ease::OutBack, "OutBack"},
    Named{Ease::InOutBack, "InOutBack"},   Named{Ease::InBounce, "InBounce"},
    Named{Ease::OutBounce, "OutBounce"},   Named{Ease::InOutBounce, "InOutBounce"},
    Named{Ease::Custom, "Custom"},
};

}  // namespace

// Most formulas do not clamp t, so a value outside 0 to 1 extends the curve; the elastic ones hold
// their end values.
float Evaluate(Ease ease, float t, const EaseShape& shape) {
  const float s = shape.overshoot;
  // Below 1 the elastic sine could not reach the end values, leaving a jump at the guarded ends.
  const float a = shape.amplitude < 1.0f ? 1.0f : shape.amplitude;
  switch (ease) {
    case Ease::Unset:
    // A custom curve is not evaluated here; like Unset it comes out linear.
    case Ease::Custom:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // At t = 0 the power is still 2^-10, about 0.001, so the start is set to 0 explicitly.
      // OutExpo does the same at its end.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
      // fmax keeps the root real when t leaves 0 to 1: t = 1.1 would otherwise take the root of
      // -0.21 and yield NaN.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) * 0.5f
                      : (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f))) + 1.0f) * 0.5f;
    case Ease::InElastic:
      // The period is a divisor in the sine, so zero or a negative value selects the default.
      return InElastic(t, a, shape.period > 0.0f ? shape.period : 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, a, shape.period > 0.0f ? shape.period : 0.3f);
    case Ease::InOutElastic:
      return InOutElastic(t, a, shape.period > 0.0f ? shape.period : 0.45f);
    case Ease::InBack:
      // Below 0 while t < s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
      // The result at t = 1 is 1 for any overshoot.
      return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      // At t = 0.5 the s2 terms cancel and leave 0.5, where the second half begins, so the
      // overshoot can change without opening a gap.
      if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) * 0.5f;
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a full bounce at half height: t = 0.25 gives (1 - OutBounce(0.5)) * 0.5 =
      // (1 - 0.765625) * 0.5, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  // Reached only by a value that matches no case, such as an integer cast to Ease; it is treated
  // as linear.
  return t;
}

// The match is exact and case-sensitive, so "inquad" gives nullopt. "Unset" and "Custom" are
// accepted as names too.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (const Named& n : kNames) {
    if (n.name == name) return n.ease;
  }
  return std::nullopt;
}

// The returned view points at a string literal, so it stays valid for the whole run.
std::string_view EaseName(Ease ease) {
  for (const Named& n : kNames) {
    if (n.ease == ease) return n.name;
  }
  return "Unset";
}

}  // namespace engine
