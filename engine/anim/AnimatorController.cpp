/*
 * Builds and searches the state machine data that animators run. States and parameters sit in
 * vectors and are known by index; their names are hashed once, when added, so a lookup compares
 * only integers. The Add methods return the new index, or a reference to the new transition for
 * its chained setters to fill in. Lookups scan from the front, so the first of two entries with
 * the same hash wins.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cstdint>

namespace engine {

int AnimatorHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    // Going through uint8_t keeps bytes above 127 from being sign-extended, so a name hashes alike
    // whether char is signed or not.
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, ConditionMode mode, float threshold) {
  conditions.push_back({std::string(parameter), AnimatorHash(parameter), mode, threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::WithExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::WithDuration(float seconds, bool fixed) {
  // A negative length becomes 0, which the animator treats as an immediate cut.
  duration = std::max(0.0f, seconds);
  fixedDuration = fixed;
  return *this;
}

AnimatorTransition& AnimatorTransition::WithOffset(float normalizedOffset) {
  offset = normalizedOffset;
  return *this;
}

// Takes the longest child, where Animator::StateLength weighs them: clips of 1 s and 2 s give 2
// here, but 1.5 there at equal weights.
float AnimatorState::Length() const {
  if (clip) return clip->Length();
  float longest = 0.0f;
  for (const BlendChild& c : blend) longest = std::max(longest, c.clip ? c.clip->Length() : 0.0f);
  return longest > 0.0f ? longest : 1.0f;
}

bool AnimatorState::Loops() const {
  if (clip) return clip->loop;
  return std::any_of(blend.begin(), blend.end(), [](const BlendChild& c) { return c.clip && c.clip->loop; });
}

int AnimatorController::AddParameter(std::string_view parameter, AnimatorParameterType type, float defaultValue) {
  AnimatorParameter p;
  p.name = std::string(parameter);
  p.nameHash = AnimatorHash(parameter);
  p.type = type;
  // One default fills all three fields whatever the type: 2.7 is stored as 2.7, 2 and true.
  p.defaultFloat = defaultValue;
  p.defaultInt = static_cast<int>(defaultValue);
  p.defaultBool = defaultValue != 0.0f;
  parameters.push_back(std::move(p));
  return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddState(std::string_view state, AnimationClipPtr clip, float speed) {
  AnimatorState s;
  s.name = std::string(state);
  s.nameHash = AnimatorHash(state);
  s.fullPathHash = AnimatorHash("Base Layer." + s.name);
  s.clip = std::move(clip);
  s.speed = speed;
  states.push_back(std::move(s));
  return static_cast<int>(states.size()) - 1;
}

int AnimatorController::AddBlendState(std::string_view state, std::string_view parameter,
                                      std::vector<BlendChild> children) {
  const int index = AddState(state);
  AnimatorState& s = states.back();
  // Animator::BlendWeights tests the first and last thresholds and then neighbouring pairs, so it
  // needs ascending order.
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
  s.blend = std::move(children);
  s.blendParameter = std::string(parameter);
  s.blendParameterHash = AnimatorHash(parameter);
  return index;
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
  AnimatorTransition t;
  t.destination = to;
  auto& list = states.at(static_cast<std::size_t>(from)).transitions;
  list.push_back(std::move(t));
  // Finish the chained setters before adding to this list again, since growth can move its
  // elements and invalidate the reference.
  return list.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(int to) {
  AnimatorTransition t;
  t.destination = to;
  anyStateTransitions.push_back(std::move(t));
  return anyStateTransitions.back();
}

int AnimatorController::FindState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view state) const { return FindState(AnimatorHash(state)); }

int AnimatorController::FindParameter(int hash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].nameHash == hash) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
