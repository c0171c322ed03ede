/*
 * Converts curves, gradients and colours between JSON and engine types. The from_json and to_json
 * overloads are found by nlohmann's library through their argument types, so get<AnimationCurve>()
 * works directly. Malformed input throws the library's exception, and the readers build a local
 * result first, so the caller's object changes only on success.
 */
#include "engine/anim/CurveJson.h"

#include <string>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const Json& json) { throw Json::type_error::create(302, what, &json); }

// An absent field means Clamp, while an unknown name is an error.
WrapMode ReadWrap(const Json& json, const char* field) {
  if (!json.contains(field)) return WrapMode::Clamp;
  const auto name = json.at(field).get<std::string>();
  if (auto mode = WrapModeFromName(name)) return *mode;
  Fail(std::string("unknown wrap mode '") + name + "'", json);
}

}  // namespace

// Several names fold into one mode, so a curve read with "Once" is written back as "Clamp".
std::optional<WrapMode> WrapModeFromName(std::string_view name) {
  if (name == "Clamp" || name == "ClampForever" || name == "Once" || name == "Default") return WrapMode::Clamp;
  if (name == "Loop" || name == "Repeat") return WrapMode::Loop;
  if (name == "PingPong") return WrapMode::PingPong;
  return std::nullopt;
}

Color ColorFromJson(const Json& json) {
  if (json.is_string()) {
    if (auto c = Color::FromHex(json.get<std::string>())) return *c;
    Fail("colour must be #RRGGBB or #RRGGBBAA", json);
  }
  if (!json.is_array() || json.size() < 3 || json.size() > 4) Fail("colour must be [r, g, b] or [r, g, b, a]", json);
  // Alpha is opaque when only three values are given.
  return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
          json.size() == 4 ? json[3].get<float>() : 1.f};
}

void from_json(const Json& json, AnimationCurve& curve) {
  // A bare array is short for an object with just keys; it can't carry wrap modes.
  const Json& keys = json.is_array() ? json : json.at("keys");
  if (!keys.is_array()) Fail("curve keys must be an array", keys);
  AnimationCurve result;
  std::vector<int> smooth;
  for (const Json& k : keys) {
    Keyframe key;
    bool hasTangents = false;
    if (k.is_array()) {
      if (k.size() != 2 && k.size() != 4) Fail("a key is [time, value] or [time, value, in, out]", k);
      key = Keyframe(k[0].get<float>(), k[1].get<float>());
      if (k.size() == 4) {
        key.inTangent = k[2].get<float>();
        key.outTangent = k[3].get<float>();
        hasTangents = true;
      }
    } else {
      key = Keyframe(k.at("time").get<float>(), k.at("value").get<float>());
      if (k.contains("inTangent") || k.contains("outTangent")) {
        key.inTangent = k.value("inTangent", 0.0f);
        key.outTangent = k.value("outTangent", 0.0f);
        hasTangents = true;
      }
    }
    const int index = result.AddKey(key);
    // AddKey signals a time already taken with a negative index.
    if (index < 0) Fail("two keys at the same time", k);
    // Keys may arrive out of order, and an insertion moves those behind it. With times 0, 2, 1 the
    // list holds 0 and 1 when the third key lands at index 1, so it becomes 0 and 2 before 1 is
    // added.
    for (int& s : smooth) s += s >= index ? 1 : 0;
    if (!hasTangents) smooth.push_back(index);
  }
  // Waits until all keys are in, because a smooth tangent depends on the neighbours.
  for (int index : smooth) result.SmoothTangents(index);
  if (json.is_object()) {
    result.preWrapMode = ReadWrap(json, "preWrapMode");
    result.postWrapMode = ReadWrap(json, "postWrapMode");
  }
  curve = std::move(result);
}

void to_json(Json& json, const AnimationCurve& curve) {
  Json keys = Json::array();
  // Writes tangents for each key, so reading the curve back keeps them instead of smoothing again.
  for (const Keyframe& k : curve.keys()) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  auto name = [](WrapMode m) {
    return m == WrapMode::Loop ? "Loop" : (m == WrapMode::PingPong ? "PingPong" : "Clamp");
  };
  json = Json{{"keys", keys}, {"preWrapMode", name(curve.preWrapMode)}, {"postWrapMode", name(curve.postWrapMode)}};
}

void from_json(const Json& json, Gradient& gradient) {
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  if (json.contains("colorKeys")) {
    for (const Json& k : json.at("colorKeys"))
      colors.push_back({ColorFromJson(k.at("color")), k.at("time").get<float>()});
  }
  if (json.contains("alphaKeys")) {
    for (const Json& k : json.at("alphaKeys"))
      alphas.push_back({k.at("alpha").get<float>(), k.at("time").get<float>()});
  }
  // Either key list may be empty here; what that means is left to Gradient.
  Gradient result(std::move(colors), std::move(alphas));
  const std::string mode = json.value("mode", std::string("Blend"));
  if (mode == "Fixed") {
    result.mode = GradientMode::Fixed;
  } else if (mode != "Blend") {
    Fail("gradient mode must be Blend or Fixed", json);
  }
  gradient = std::move(result);
}

}  // namespace engine
