#pragma once
// Plays an AnimatorController on its object: parameters, states and transitions, and the clips' curves
// written to the object and its children at the animator point of the frame (after tweens, before
// LateUpdate).
//
// - Parameters keep their values while the animator is disabled; the state machine restarts from the default
//   state when it is enabled again (unless keepStateOnDisable). Triggers stay set until a transition that tests
//   them fires, or ResetTrigger.
// - Transitions are checked after time advances: any-state transitions first, then the current state's, each
//   list in order; the first whose exit time and conditions hold fires. A running blend is not interrupted.
//   Any-state transitions skip the current state unless canTransitionToSelf (which would otherwise restart a
//   state every frame its condition holds).
// - During a blend, properties take the weighted values of both states; a property only one of them animates
//   blends with its value from when the blend began.
// - Clip events fire after the pose is written, once per crossing of their time, from the clip that dominates
//   each playing state. They go to handlers added with AddEventHandler and to AnimationEventReceiver components
//   on this object; an event nobody takes is reported once per name.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PropertyBindings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0.0f;  // grows past 1 for states that do not loop; the integer part counts loops
  float length = 0.0f;          // seconds
  float speed = 1.0f;
  bool loop = false;
  [[nodiscard]] bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  Animator(const Animator& other);
  ~Animator() override;

  // Resets parameters to their defaults and the state machine to the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  [[nodiscard]] const AnimatorController* controller() const { return controller_.get(); }

  [[nodiscard]] static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;
  [[nodiscard]] int GetInteger(int id) const;
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] bool GetBool(int id) const;
  [[nodiscard]] bool HasParameter(int id) const;

  // Jumps to a state (by name, name hash or full-path hash; 0 = the current state) at a normalised time,
  // cancelling any blend.
  void Play(std::string_view state, float normalizedTime = 0.0f) { Play(AnimatorHash(state), normalizedTime); }
  void Play(int stateHash, float normalizedTime = 0.0f);
  // Blends to a state over `seconds`.
  void CrossFade(std::string_view state, float seconds);
  [[nodiscard]] bool HasState(int stateHash) const;

  [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
  // The state being blended to (the current one when not blending).
  [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo() const;
  [[nodiscard]] bool IsInTransition() const { return inTransition_; }

  // Runs `handler` for every event named `functionName`; keep the Subscription while you listen.
  [[nodiscard]] Subscription AddEventHandler(std::string_view functionName,
                                             std::function<void(const AnimationEvent&)> handler);

  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepStateOnDisable = false;

  // Advances by `deltaTime` seconds and writes the pose. The AnimatorSystem calls it every frame; call it with
  // 0 to apply a Play at once.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playhead {
    int state = -1;
    float normalized = 0.0f;
    float previous = 0.0f;
    bool fresh = true;  // entered since events were last collected: events at its start time still fire
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  enum class SlotKind : std::uint8_t { Float, Euler, Active, Text };
  struct Slot {
    SlotKind kind = SlotKind::Float;
    Ref<GameObject> object;
    Ref<Component> component;
    const FloatBinding* floatBinding = nullptr;
    const TextBinding* textBinding = nullptr;
    std::string type;
    std::string property;
    int euler = -1;
    float accumulated = 0.0f;
    float weight = 0.0f;
    float snapshot = 0.0f;
    float discreteWeight = -1.0f;
    bool active = false;
    const std::string* text = nullptr;
  };
  struct EulerCache {
    Ref<Transform> transform;
    Vector3 euler;
    bool dirty = false;
  };
  struct BoundCurve {
    const ClipCurve* curve = nullptr;
    int slot = -1;
  };
  struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<BoundCurve> curves;
  };

  void ResetParameters();
  void ResetRuntime();
  void Bind();
  void BindClip(const AnimationClip& clip);
  int SlotFor(GameObject& object, const ClipCurve& curve);
  [[nodiscard]] const BoundClip* FindBound(const AnimationClip* clip) const;

  // The parameter's value slot, or null (reported once) when there is none of that id and type.
  [[nodiscard]] ParameterValue* Parameter(int id, std::string_view name, AnimatorParameterType type);
  [[nodiscard]] const ParameterValue* Parameter(int id, std::string_view name, AnimatorParameterType type) const;
  [[nodiscard]] bool ConditionsHold(const AnimatorTransition& t) const;
  [[nodiscard]] bool ExitTimeReached(const AnimatorTransition& t) const;
  [[nodiscard]] const AnimatorTransition* FindTransition() const;
  void StartTransition(int destination, float duration, float offset);
  void ConsumeTriggers(const AnimatorTransition& t);
  void Enter(int state, float normalizedTime);

  [[nodiscard]] float StateLength(int state) const;
  void BlendWeights(const AnimatorState& state, std::vector<float>& weights) const;
  void AdvancePlayhead(Playhead& playhead, float deltaTime) const;
  void Contribute(const Playhead& playhead, float weight);
  void ContributeClip(const AnimationClip& clip, float normalized, float weight);
  void WritePose();
  void Snapshot();
  void CollectEvents(Playhead& playhead);
  void CollectClipEvents(const AnimationClip& clip, const Playhead& playhead);
  void Dispatch(const AnimationEvent& event);
  [[nodiscard]] AnimatorStateInfo Info(const Playhead& playhead) const;
  // True the first time a key is seen: one warning per problem, not one per frame.
  [[nodiscard]] bool FirstWarning(int key) const;
  [[nodiscard]] std::string_view ObjectName() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParameterValue> parameters_;

  Playhead current_;
  Playhead next_;
  bool inTransition_ = false;
  float transitionElapsed_ = 0.0f;
  float transitionDuration_ = 0.0f;
  bool needsReset_ = false;

  bool bound_ = false;
  std::vector<Slot> slots_;
  std::vector<EulerCache> eulers_;
  std::vector<BoundClip> boundClips_;
  mutable std::vector<float> blendScratch_;
  std::vector<const AnimationEvent*> pendingEvents_;
  std::unordered_map<std::string, Event<const AnimationEvent&>> handlers_;
  bool advancing_ = false;
  mutable std::vector<int> warned_;
};

}  // namespace engine
