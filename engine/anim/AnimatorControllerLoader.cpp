/*
 * Turns a JSON document into a complete AnimatorController, or into null with a logged error. Load
 * checks a name and builds the path, LoadFile reads the JSON, and FromJson does the work in a
 * fixed order: parameters, clips, states, then transitions and the default state, because later
 * stages look up names from earlier ones. Clips pass through ClipFromJson and ReadCurves, which
 * sort raw keys and turn them into curves with tangents. The helpers report bad input by throwing,
 * and FromJson is the one place that catches.
 */
#include "engine/anim/AnimatorControllerLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/anim/CurveJson.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Uses nlohmann's own exception type so that the handler in FromJson treats a rule broken here and
// a failed at() or get() alike. Being noreturn, it can end functions such as ReadInterpolation
// without a return value.
[[noreturn]] void Fail(const std::string& what, const Json& json) { throw Json::type_error::create(302, what, &json); }

enum class Interpolation { Smooth, Linear, Constant };

Interpolation ReadInterpolation(const Json& curve) {
  const std::string name = curve.value("interpolation", std::string("Smooth"));
  if (name == "Smooth") return Interpolation::Smooth;
  if (name == "Linear") return Interpolation::Linear;
  if (name == "Constant") return Interpolation::Constant;
  Fail("interpolation must be Smooth, Linear or Constant", curve);
}

// value points into the caller's Json, which must outlive the key. It stays undecoded because the
// same reader serves text, bool, number and vector curves.
struct RawKey {
  float time = 0.0f;
  const Json* value = nullptr;
  bool hasTangents = false;
  float in = 0.0f;
  float out = 0.0f;
};

std::vector<RawKey> ReadKeys(const Json& curve) {
  const Json& keys = curve.at("keys");
  if (!keys.is_array() || keys.empty()) Fail("a curve needs at least one key", curve);
  std::vector<RawKey> out;
  for (const Json& k : keys) {
    RawKey key;
    if (k.is_array()) {
      if (k.size() != 2 && k.size() != 4) Fail("a key is [time, value] or [time, value, in, out]", k);
      key.time = k[0].get<float>();
      key.value = &k[1];
      if (k.size() == 4) {
        key.hasTangents = true;
        key.in = k[2].get<float>();
        key.out = k[3].get<float>();
      }
    } else {
      key.time = k.at("time").get<float>();
      key.value = &k.at("value");
      // One given tangent is enough to count the key as hand-set, and the absent one becomes 0
      // rather than being computed: {"outTangent": 2} gives in 0, out 2.
      if (k.contains("inTangent") || k.contains("outTangent")) {
        key.hasTangents = true;
        key.in = k.value("inTangent", 0.0f);
        key.out = k.value("outTangent", 0.0f);
      }
    }
    out.push_back(key);
  }
  // BuildCurve looks for duplicate times among neighbours only and divides by the gap between
  // them, so it depends on this order. Text keys skip that duplicate check; the stable sort keeps
  // equal times in file order.
  std::stable_sort(out.begin(), out.end(), [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
  return out;
}

// component picks one element out of vector keys; -1 means each key is itself a number or a bool.
// Expects keys as ReadKeys leaves them, sorted and not empty. keys[i], frames[i] and result[i] are
// the same key throughout.
AnimationCurve BuildCurve(const std::vector<RawKey>& keys, int component, Interpolation interpolation,
                          const Json& where) {
  std::vector<Keyframe> frames;
  frames.reserve(keys.size());
  for (const RawKey& k : keys) {
    const Json& v = *k.value;
    float value = 0.0f;
    if (component >= 0) {
      if (!v.is_array() || static_cast<int>(v.size()) <= component)
        Fail("vector keys must all have the same size", where);
      value = v[static_cast<std::size_t>(component)].get<float>();
    } else if (v.is_boolean()) {
      value = v.get<bool>() ? 1.0f : 0.0f;
    } else {
      value = v.get<float>();
    }
    // Equal times would make slope divide by zero.
    if (!frames.empty() && frames.back().time == k.time) Fail("two keys at the same time", where);
    frames.emplace_back(k.time, value, k.in, k.out);
  }
  const std::size_t n = frames.size();
  // Both indices are the same when a curve has a single key; that key gets flat tangents.
  auto slope = [&](std::size_t a, std::size_t b) {
    return a == b ? 0.0f : (frames[b].value - frames[a].value) / (frames[b].time - frames[a].time);
  };
  std::vector<Keyframe> result = frames;
  for (std::size_t i = 0; i < n; ++i) {
    // Hand-set tangents win over the curve's interpolation mode.
    if (keys[i].hasTangents) continue;
    const std::size_t prev = i > 0 ? i - 1 : i;
    const std::size_t next = i + 1 < n ? i + 1 : i;
    Keyframe& k = result[i];
    switch (interpolation) {
      case Interpolation::Smooth:
        // The slope runs between the two neighbours, or to the one neighbour at either end. Keys
        // [0, 0.8], [0.5, 1.1], [1, 1] get 0.6, 0.2 and -0.2.
        k.inTangent = k.outTangent = slope(prev, next);
        break;
      case Interpolation::Linear:
        // An end key has a segment on one side only and uses its slope for both tangents. Keys [0,
        // 0], [1, 120], [2, 120] get in/out of 120/120, 120/0 and 0/0.
        k.inTangent = i > 0 ? slope(i - 1, i) : slope(i, next);
        k.outTangent = i + 1 < n ? slope(i, i + 1) : k.inTangent;
        break;
      case Interpolation::Constant:
        // Infinite tangents mark a step: the value holds until the next key instead of being
        // interpolated.
        k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
        break;
    }
  }
  return AnimationCurve(std::move(result));
}

void ReadCurves(const Json& json, AnimationClip& clip) {
  if (!json.contains("curves")) return;
  static constexpr const char* kVector[] = {".x", ".y", ".z"};
  static constexpr const char* kColor[] = {".r", ".g", ".b", ".a"};
  for (const Json& c : json.at("curves")) {
    ClipCurve base;
    base.path = c.value("path", std::string());
    base.type = c.at("type").get<std::string>();
    base.property = c.at("property").get<std::string>();
    const std::vector<RawKey> keys = ReadKeys(c);
    // The earliest key in time, not the first in the file, decides how the whole curve is read. A
    // text curve with a number in a later key therefore throws in get<std::string>.
    const Json& first = *keys.front().value;

    if (first.is_string()) {
      base.kind = ClipCurveKind::Text;
      for (const RawKey& k : keys) base.textKeys.push_back({k.time, k.value->get<std::string>()});
      clip.curves.push_back(std::move(base));
      continue;
    }
    const bool active = base.type == "GameObject" && base.property == "active";
    // The active property counts as a switch even when its keys are the numbers 0 and 1. Curves
    // taking this branch, like text curves, never look at the interpolation field.
    if (active || first.is_boolean()) {
      base.kind = active ? ClipCurveKind::Active : ClipCurveKind::Float;
      base.curve = BuildCurve(keys, -1, Interpolation::Constant, c);
      clip.curves.push_back(std::move(base));
      continue;
    }
    const Interpolation interpolation = ReadInterpolation(c);
    if (!first.is_array()) {
      base.curve = BuildCurve(keys, -1, interpolation, c);
      clip.curves.push_back(std::move(base));
      continue;
    }
    if (first.size() != 3 && first.size() != 4) Fail("vector keys have 3 (x, y, z) or 4 (r, g, b, a) values", c);
    const bool colour = first.size() == 4;
    // Each component becomes a separate scalar curve with the same path and type, so "color"
    // yields color.r, color.g, color.b and color.a. A later key with fewer elements than the first
    // fails in BuildCurve.
    for (int i = 0; i < static_cast<int>(first.size()); ++i) {
      ClipCurve part = base;
      part.property += colour ? kColor[i] : kVector[i];
      part.curve = BuildCurve(keys, i, interpolation, c);
      clip.curves.push_back(std::move(part));
    }
  }
}

AnimatorParameterType ParameterType(const Json& json) {
  const std::string type = json.at("type").get<std::string>();
  if (type == "Float") return AnimatorParameterType::Float;
  if (type == "Int") return AnimatorParameterType::Int;
  if (type == "Bool") return AnimatorParameterType::Bool;
  if (type == "Trigger") return AnimatorParameterType::Trigger;
  Fail("parameter type must be Float, Int, Bool or Trigger", json);
}

ConditionMode Mode(const Json& json) {
  const std::string mode = json.at("mode").get<std::string>();
  if (mode == "If") return ConditionMode::If;
  if (mode == "IfNot") return ConditionMode::IfNot;
  if (mode == "Greater") return ConditionMode::Greater;
  if (mode == "Less") return ConditionMode::Less;
  if (mode == "Equals") return ConditionMode::Equals;
  if (mode == "NotEqual") return ConditionMode::NotEqual;
  Fail("condition mode must be If, IfNot, Greater, Less, Equals or NotEqual", json);
}

// Resolves names against the controller, so all states and parameters must have been added before
// the first call.
void ReadTransition(const Json& json, const AnimatorController& controller, AnimatorTransition& t) {
  const std::string to = json.at("to").get<std::string>();
  t.destination = controller.FindState(to);
  if (t.destination < 0) Fail("transition to unknown state '" + to + "'", json);
  if (json.contains("conditions")) {
    for (const Json& c : json.at("conditions")) {
      const std::string parameter = c.at("parameter").get<std::string>();
      if (controller.FindParameter(AnimatorHash(parameter)) < 0)
        Fail("condition on unknown parameter '" + parameter + "'", c);
      t.When(parameter, Mode(c), c.value("threshold", 0.0f));
    }
  }
  if (json.contains("exitTime")) t.WithExitTime(json.at("exitTime").get<float>());
  t.WithDuration(json.value("duration", 0.0f), json.value("fixedDuration", true));
  t.offset = json.value("offset", 0.0f);
  t.canTransitionToSelf = json.value("canTransitionToSelf", false);
  if (!t.hasExitTime && t.conditions.empty()) Fail("a transition needs an exit time or a condition", json);
}

}  // namespace

AnimationClip AnimatorControllerLoader::ClipFromJson(const Json& json, std::string_view name) {
  AnimationClip clip;
  clip.name = std::string(name);
  clip.length = json.value("length", 0.0f);
  clip.loop = json.value("loop", false);
  ReadCurves(json, clip);
  if (json.contains("events")) {
    for (const Json& e : json.at("events")) {
      AnimationEvent ev;
      ev.time = e.at("time").get<float>();
      ev.functionName = e.at("function").get<std::string>();
      ev.stringParameter = e.value("string", std::string());
      ev.floatParameter = e.value("float", 0.0f);
      ev.intParameter = e.value("int", 0);
      clip.events.push_back(std::move(ev));
    }
  }
  // Has to come after both curves and events are in, because a length of 0 is replaced by the last
  // key or event.
  clip.Finish();
  return clip;
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::FromJson(const Json& json, std::string_view what) {
  try {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::string(what);
    if (json.contains("parameters")) {
      for (const Json& p : json.at("parameters")) {
        const std::string pname = p.at("name").get<std::string>();
        // The lookup goes by hash, so two different names with the same hash are also rejected as
        // duplicates.
        if (controller->FindParameter(AnimatorHash(pname)) >= 0) Fail("parameter '" + pname + "' given twice", p);
        const AnimatorParameterType type = ParameterType(p);
        float def = 0.0f;
        if (p.contains("default"))
          def = p.at("default").is_boolean() ? (p.at("default").get<bool>() ? 1.f : 0.f) : p.at("default").get<float>();
        controller->AddParameter(pname, type, def);
      }
    }
    // States naming the same clip share one object, which lets the Animator bind it once. Clips
    // that no state uses are released when this map goes.
    std::map<std::string, AnimationClipPtr> clips;
    if (json.contains("clips")) {
      for (const auto& [clipName, clipJson] : json.at("clips").items()) {
        clips[clipName] = std::make_shared<const AnimationClip>(ClipFromJson(clipJson, clipName));
      }
    }
    auto clipNamed = [&](const Json& where, const std::string& clipName) {
      auto it = clips.find(clipName);
      if (it == clips.end()) Fail("unknown clip '" + clipName + "'", where);
      return it->second;
    };
    const Json& states = json.at("states");
    if (!states.is_array() || states.empty()) Fail("a controller needs at least one state", json);
    for (const Json& s : states) {
      const std::string sname = s.at("name").get<std::string>();
      if (controller->FindState(sname) >= 0) Fail("state '" + sname + "' given twice", s);
      if (s.contains("blend")) {
        const Json& b = s.at("blend");
        std::vector<BlendChild> children;
        for (const Json& c : b.at("children")) {
          children.push_back({clipNamed(c, c.at("clip").get<std::string>()), c.at("threshold").get<float>()});
        }
        if (children.empty()) Fail("a blend needs at least one child", b);
        const std::string parameter = b.at("parameter").get<std::string>();
        if (controller->FindParameter(AnimatorHash(parameter)) < 0)
          Fail("blend on unknown parameter '" + parameter + "'", b);
        controller->AddBlendState(sname, parameter, std::move(children));
        // AddBlendState takes no speed, so it is set on the state just appended.
        controller->states.back().speed = s.value("speed", 1.0f);
      } else {
        // A state without a clip is valid and holds a null pointer; a clip name that is given but
        // unknown is an error.
        AnimationClipPtr clip = s.contains("clip") ? clipNamed(s, s.at("clip").get<std::string>()) : nullptr;
        controller->AddState(sname, std::move(clip), s.value("speed", 1.0f));
      }
    }
    // Transitions need a second pass because a state may lead to one listed after it. Index i fits
    // both lists, since the loop above added exactly one state per entry, in order.
    for (std::size_t i = 0; i < states.size(); ++i) {
      if (!states[i].contains("transitions")) continue;
      for (const Json& t : states[i].at("transitions")) {
        AnimatorTransition transition;
        ReadTransition(t, *controller, transition);
        controller->states[i].transitions.push_back(std::move(transition));
      }
    }
    if (json.contains("anyState")) {
      for (const Json& t : json.at("anyState")) {
        AnimatorTransition transition;
        ReadTransition(t, *controller, transition);
        controller->anyStateTransitions.push_back(std::move(transition));
      }
    }
    if (json.contains("defaultState")) {
      const std::string def = json.at("defaultState").get<std::string>();
      // Without this field the controller keeps the default state it already has.
      controller->defaultState = controller->FindState(def);
      if (controller->defaultState < 0) Fail("unknown default state '" + def + "'", json);
    }
    return controller;
  } catch (const Json::exception& error) {
    // A controller that failed halfway is dropped here, so callers get a complete one or null.
    // Exceptions that are not from the JSON library pass through.
    Log::Error("Animator controller '{}' is malformed ({}); the animator stays still", what, error.what());
    return nullptr;
  }
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::LoadFile(const std::filesystem::path& path) {
  auto json = ReadJsonFile(path);
  if (!json) {
    Log::Error("Animator controller '{}' could not be read; the animator stays still", path.string());
    return nullptr;
  }
  // The stem becomes the controller's name: anim/Intro.json is reported as "Intro".
  return FromJson(*json, path.stem().string());
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::Load(std::string_view name) {
  // The name becomes part of a path below, so it is checked before any file is touched.
  if (!IsPlainFileName(name)) {
    Log::Error("Animator controller name '{}' is not a plain file name", name);
    return nullptr;
  }
  return LoadFile(AssetDatabase::AssetRoot() / "anim" / (std::string(name) + ".json"));
}

}  // namespace engine
