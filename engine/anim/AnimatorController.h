#pragma once
// The state machine an Animator runs: parameters, states (a clip, or a 1D blend of clips by a float
// parameter), transitions with conditions, exit times and blend durations, and transitions from any state.
// Built in code (content recipes, tests) or loaded from JSON by AnimatorControllerLoader; shared read-only by
// every animator that uses it.
//
//   AnimatorController c;
//   c.AddParameter("Fail", AnimatorParameterType::Trigger);
//   const int idle = c.AddState("Idle", idleClip);
//   const int fail = c.AddState("Fail", failClip);
//   c.AddTransition(idle, fail).When("Fail", ConditionMode::If).WithDuration(0.1f);

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

// If / IfNot: bools and triggers. Greater / Less: floats and ints. Equals / NotEqual: ints.
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  std::string parameter;
  int parameterHash = 0;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;             // normalised time of the source state
  float duration = 0.0f;             // blend length
  bool fixedDuration = true;         // duration in seconds (else a fraction of the source state's length)
  float offset = 0.0f;               // normalised start time in the destination
  bool canTransitionToSelf = false;  // any-state transitions only

  AnimatorTransition& When(std::string_view parameter, ConditionMode mode, float threshold = 0.0f);
  AnimatorTransition& WithExitTime(float normalizedTime);
  AnimatorTransition& WithDuration(float duration, bool fixed = true);
  AnimatorTransition& WithOffset(float normalizedOffset);
};

struct BlendChild {
  AnimationClipPtr clip;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;               // of the name
  int fullPathHash = 0;           // of "Base Layer." + name
  AnimationClipPtr clip;          // plain state
  std::vector<BlendChild> blend;  // blend state: children sorted by threshold
  std::string blendParameter;
  int blendParameterHash = 0;
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;

  [[nodiscard]] bool IsBlend() const { return !blend.empty(); }
  // Of the clip, or of the longest blend child.
  [[nodiscard]] float Length() const;
  [[nodiscard]] bool Loops() const;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;

  int AddParameter(std::string_view parameter, AnimatorParameterType type, float defaultValue = 0.0f);
  int AddState(std::string_view state, AnimationClipPtr clip = nullptr, float speed = 1.0f);
  int AddBlendState(std::string_view state, std::string_view parameter, std::vector<BlendChild> children);
  AnimatorTransition& AddTransition(int from, int to);
  AnimatorTransition& AddAnyStateTransition(int to);

  // By name hash or full-path hash; -1 if none.
  [[nodiscard]] int FindState(int hash) const;
  [[nodiscard]] int FindState(std::string_view state) const;
  [[nodiscard]] int FindParameter(int hash) const;
};

// Stable 32-bit hash of a name (FNV-1a), the ids of parameters and states.
[[nodiscard]] int AnimatorHash(std::string_view name);

}  // namespace engine
