/*
 * Runs an animator's state machine: it keeps the parameter values, moves playheads through the
 * controller's states, starts transitions and passes clip events on. Advance drives each step in a
 * fixed order: playheads move and their events are collected, a blend ends or a transition is
 * chosen, the pose is written, then events are dispatched. Two playheads carry the state, current_
 * and, during a blend, next_; a state index of -1 means nothing has been entered yet. parameters_
 * runs parallel to the controller's parameter list, so one index serves both. blendScratch_ is
 * shared working space, holding the weights of whichever blend state was weighed last.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "Float";
    case AnimatorParameterType::Int:
      return "Int";
    case AnimatorParameterType::Bool:
      return "Bool";
    case AnimatorParameterType::Trigger:
      return "Trigger";
  }
  return "?";
}

AnimatorSystem* SystemOf(const Component& c) {
  World* world = c.gameObject() ? c.gameObject()->world() : nullptr;
  return world ? &world->System<AnimatorSystem>() : nullptr;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = AnimatorHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// A copy shares the controller and takes over the parameter values, but starts unbound and with no
// state entered; event handlers are not copied.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      updateMode(other.updateMode),
      keepStateOnDisable(other.keepStateOnDisable),
      controller_(other.controller_),
      parameters_(other.parameters_) {}

Animator::~Animator() {
  // Finds the system through the current world instead of SystemOf, so this does not depend on
  // gameObject() during destruction.
  if (AnimatorSystem* system = World::TryCurrent() ? World::TryCurrent()->FindSystem<AnimatorSystem>() : nullptr) {
    system->Unregister(this);
  }
}

void Animator::OnEnable() {
  if (AnimatorSystem* system = SystemOf(*this)) system->Register(this);
  if (needsReset_) ResetRuntime();
}

void Animator::OnDisable() {
  if (AnimatorSystem* system = SystemOf(*this)) system->Unregister(this);
  // The reset waits for OnEnable, so the state can still be queried while disabled, and a Play or
  // CrossFade made meanwhile clears the flag and survives.
  if (!keepStateOnDisable) needsReset_ = true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ResetParameters();
  ResetRuntime();
  // Slots and bound clips hold raw pointers into the old controller's clips, so they must go with
  // it; the next Play, CrossFade or Advance binds afresh. pendingEvents_ is left alone, because a
  // handler may call this while Advance is walking that list.
  bound_ = false;
  slots_.clear();
  eulers_.clear();
  boundClips_.clear();
}

void Animator::ResetParameters() {
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    // One value per parameter, in the controller's order, because Parameter and ConditionsHold
    // index both lists alike. A trigger starts unset even if its default is true.
    parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool && p.type == AnimatorParameterType::Bool});
  }
}

void Animator::ResetRuntime() {
  current_ = {};
  next_ = {};
  inTransition_ = false;
  transitionElapsed_ = transitionDuration_ = 0.0f;
  needsReset_ = false;
}

std::string_view Animator::ObjectName() const { return gameObject() ? std::string_view(gameObject()->name()) : "?"; }

bool Animator::FirstWarning(int key) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
  warned_.push_back(key);
  return true;
}

// ---- parameters -------------------------------------------------------------------------------------------------

const Animator::ParameterValue* Animator::Parameter(int id, std::string_view name, AnimatorParameterType type) const {
  const int index = controller_ ? controller_->FindParameter(id) : -1;
  if (index < 0) {
    if (FirstWarning(id)) {
      if (name.empty()) {
        Log::Warning("Animator on '{}' has no parameter with id {}", ObjectName(), id);
      } else {
        Log::Warning("Animator on '{}' has no parameter '{}'", ObjectName(), name);
      }
    }
    return nullptr;
  }
  const AnimatorParameter& p = controller_->parameters[static_cast<std::size_t>(index)];
  // Bools and triggers share the b field, so either may be set or read as the other: GetBool on a
  // trigger tells whether it is pending.
  const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  const bool matches = p.type == type ||
                       (boolish && (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger));
  if (!matches) {
    if (FirstWarning(id ^ 0x5a5a5a5a)) {
      Log::Warning("Animator on '{}': parameter '{}' is {}, not {}", ObjectName(), p.name, TypeName(p.type),
                   TypeName(type));
    }
    return nullptr;
  }
  return &parameters_[static_cast<std::size_t>(index)];
}

Animator::ParameterValue* Animator::Parameter(int id, std::string_view name, AnimatorParameterType type) {
  return const_cast<ParameterValue*>(static_cast<const Animator*>(this)->Parameter(id, name, type));
}

// Hashes the name on each call; the id overload avoids that if the caller keeps the result of
// StringToHash.
void Animator::SetFloat(std::string_view name, float value) {
  if (auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Float)) p->f = value;
}
// The empty name makes a failed lookup report the id instead.
void Animator::SetFloat(int id, float value) {
  if (auto* p = Parameter(id, {}, AnimatorParameterType::Float)) p->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Int)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (auto* p = Parameter(id, {}, AnimatorParameterType::Int)) p->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (auto* p = Parameter(id, {}, AnimatorParameterType::Bool)) p->b = value;
}
// Only a flag is kept, so setting a trigger twice before a transition uses it is the same as
// setting it once.
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (auto* p = Parameter(id, {}, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Trigger)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (auto* p = Parameter(id, {}, AnimatorParameterType::Trigger)) p->b = false;
}
// A missing or mistyped parameter reads as 0; HasParameter tells absence from a real 0 and logs
// nothing.
float Animator::GetFloat(std::string_view name) const {
  const auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Float);
  return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
  const auto* p = Parameter(id, {}, AnimatorParameterType::Float);
  return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Int);
  return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
  const auto* p = Parameter(id, {}, AnimatorParameterType::Int);
  return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const auto* p = Parameter(AnimatorHash(name), name, AnimatorParameterType::Bool);
  return p && p->b;
}
bool Animator::GetBool(int id) const {
  const auto* p = Parameter(id, {}, AnimatorParameterType::Bool);
  return p && p->b;
}
bool Animator::HasParameter(int id) const { return controller_ && controller_->FindParameter(id) >= 0; }

// ---- states -----------------------------------------------------------------------------------------------------

bool Animator::HasState(int stateHash) const { return controller_ && controller_->FindState(stateHash) >= 0; }

void Animator::Play(int stateHash, float normalizedTime) {
  if (!controller_ || controller_->states.empty()) return;
  // 0 means the state already playing, which during a blend is the one being left, not its
  // destination; if none has been entered, the default state is used.
  int state = stateHash == 0 ? current_.state : controller_->FindState(stateHash);
  if (stateHash == 0 && state < 0) state = controller_->defaultState;
  if (state < 0) {
    if (FirstWarning(stateHash)) Log::Warning("Animator on '{}' has no state with id {}", ObjectName(), stateHash);
    return;
  }
  // Binding comes before Enter, which takes its snapshot only when bound.
  if (!bound_ && gameObject()) Bind();
  inTransition_ = false;
  needsReset_ = false;
  Enter(state, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
  if (!controller_) return;
  const int index = controller_->FindState(state);
  if (index < 0) {
    if (FirstWarning(AnimatorHash(state))) Log::Warning("Animator on '{}' has no state '{}'", ObjectName(), state);
    return;
  }
  if (!bound_ && gameObject()) Bind();
  // A blend needs a source, so the default state is entered if nothing is playing yet.
  if (current_.state < 0) Enter(controller_->defaultState, 0.0f);
  needsReset_ = false;
  StartTransition(index, seconds, 0.0f);
}

void Animator::Enter(int state, float normalizedTime) {
  // previous equals normalized, so the jump itself does not count as passing an exit time.
  current_ = {state, normalizedTime, normalizedTime, true};
  if (bound_) Snapshot();
}

void Animator::StartTransition(int destination, float duration, float offset) {
  next_ = {destination, offset, offset, true};
  if (bound_) Snapshot();
  if (duration <= 0.0f) {
    current_ = next_;
    inTransition_ = false;
    return;
  }
  inTransition_ = true;
  transitionElapsed_ = 0.0f;
  transitionDuration_ = duration;
}

// Seconds for one cycle at speed 1. Children of 1 s and 2 s weighted 0.75 and 0.25 give 1.25 s; a
// state with no clip counts as 1 s. For a blend state this overwrites blendScratch_, so weights
// left there for another state are lost.
float Animator::StateLength(int state) const {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
  if (!s.IsBlend()) return s.clip ? s.clip->Length() : 1.0f;
  // A blend's cycle is the weighted length of its children, so they stay in step.
  BlendWeights(s, blendScratch_);
  float length = 0.0f;
  for (std::size_t i = 0; i < s.blend.size(); ++i) {
    length += blendScratch_[i] * (s.blend[i].clip ? s.blend[i].clip->Length() : 0.f);
  }
  return length > 0.0f ? length : 1.0f;
}

// Shares the weight between the two children on either side of the parameter and relies on blend
// being sorted by threshold. Thresholds 0, 2 and 6 with a value of 3 give weights 0, 0.75 and
// 0.25; outside the range the end child takes it all. A missing parameter counts as 0.
void Animator::BlendWeights(const AnimatorState& state, std::vector<float>& weights) const {
  const std::size_t n = state.blend.size();
  weights.assign(n, 0.0f);
  if (n == 0) return;
  const ParameterValue* p = Parameter(state.blendParameterHash, state.blendParameter, AnimatorParameterType::Float);
  const float v = p ? p->f : 0.0f;
  if (v <= state.blend.front().threshold) {
    weights.front() = 1.0f;
    return;
  }
  if (v >= state.blend.back().threshold) {
    weights.back() = 1.0f;
    return;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const float a = state.blend[i].threshold;
    const float b = state.blend[i + 1].threshold;
    if (v < a || v > b) continue;
    // The test avoids dividing by zero when neighbours have equal thresholds.
    const float t = b > a ? (v - a) / (b - a) : 1.0f;
    weights[i] = 1.0f - t;
    weights[i + 1] = t;
    return;
  }
}

// For a blend state, blendScratch_ must already hold that state's weights, so BlendWeights has to
// run just before. With a length of 2 s and state speed 1, a step of 0.5 s adds 0.25.
void Animator::AdvancePlayhead(Playhead& playhead, float deltaTime) const {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(playhead.state)];
  float length = 1.0f;
  if (!s.IsBlend()) {
    length = s.clip ? s.clip->Length() : 1.0f;
  } else {
    length = 0.0f;
    for (std::size_t i = 0; i < s.blend.size(); ++i) {
      length += blendScratch_[i] * (s.blend[i].clip ? s.blend[i].clip->Length() : 0.0f);
    }
    if (length <= 0.0f) length = 1.0f;
  }
  playhead.previous = playhead.normalized;
  playhead.normalized += deltaTime * s.speed / length;
}

// ---- transitions ------------------------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const int index = controller_->FindParameter(c.parameterHash);
    // An unknown parameter blocks the transition, whereas an empty condition list passes.
    if (index < 0) return false;
    const AnimatorParameter& p = controller_->parameters[static_cast<std::size_t>(index)];
    const ParameterValue& v = parameters_[static_cast<std::size_t>(index)];
    const bool isInt = p.type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v.b;
        break;
      case ConditionMode::IfNot:
        ok = !v.b;
        break;
      case ConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case ConditionMode::Less:
        ok = number < c.threshold;
        break;
      case ConditionMode::Equals:
        // Ints are compared with the truncated threshold, so 2.9 matches 2; floats need exact
        // equality.
        ok = isInt ? v.i == static_cast<int>(c.threshold) : v.f == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = isInt ? v.i != static_cast<int>(c.threshold) : v.f != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Compares the playhead's last two positions, so it must run after AdvancePlayhead. In a looping
// state with exit time 0.75, moving from 1.7 to 1.8 counts (the floors are 0 and 1), but moving on
// from 1.8 to 1.9 does not (both are 1).
bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
  const float e = t.exitTime;
  // Here the test stays true as play runs on past the exit time, so conditions met later can still
  // fire the transition.
  if (!s.Loops() || e >= 1.0f) return current_.normalized >= e;
  // Looping state, exit time inside the cycle: each pass of that point counts.
  return std::floor(current_.normalized - e) > std::floor(current_.previous - e);
}

const AnimatorTransition* Animator::FindTransition() const {
  for (const AnimatorTransition& t : controller_->anyStateTransitions) {
    if (t.destination == current_.state && !t.canTransitionToSelf) continue;
    if (t.hasExitTime && !ExitTimeReached(t)) continue;
    if (ConditionsHold(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->states[static_cast<std::size_t>(current_.state)].transitions) {
    if (t.hasExitTime && !ExitTimeReached(t)) continue;
    // ConditionsHold passes an empty list, so without this line such a transition would leave the
    // state at once.
    if (!t.hasExitTime && t.conditions.empty()) continue;
    if (ConditionsHold(t)) return &t;
  }
  return nullptr;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    const int index = controller_->FindParameter(c.parameterHash);
    // Only triggers this transition tests are spent; others stay pending, and bools keep their
    // value.
    if (index >= 0 && controller_->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
      parameters_[static_cast<std::size_t>(index)].b = false;
    }
  }
}

// ---- the frame --------------------------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
  // advancing_ turns away a call made while this one is still running, for example from an event
  // handler.
  if (advancing_ || !controller_ || controller_->states.empty() || !gameObject()) return;
  // Keeps the clips alive even if an event handler swaps the controller.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  advancing_ = true;
  if (!bound_) Bind();
  if (current_.state < 0) Enter(controller_->defaultState, 0.0f);

  const float dt = deltaTime * speed;
  const AnimatorState& state = controller_->states[static_cast<std::size_t>(current_.state)];
  // AdvancePlayhead reads these weights, so they are refreshed first; the same buffer is refilled
  // below for the blend's target.
  if (state.IsBlend()) BlendWeights(state, blendScratch_);
  AdvancePlayhead(current_, dt);
  CollectEvents(current_);
  if (inTransition_) {
    const AnimatorState& target = controller_->states[static_cast<std::size_t>(next_.state)];
    if (target.IsBlend()) BlendWeights(target, blendScratch_);
    AdvancePlayhead(next_, dt);
    CollectEvents(next_);
    // The absolute value lets a blend finish even when a negative speed plays the clips backwards;
    // at speed 0 it stands still.
    transitionElapsed_ += std::fabs(dt);
    if (transitionElapsed_ >= transitionDuration_) {
      // Copying next_ keeps the progress the destination made during the blend. The search below
      // then runs in this same step, from the new state.
      current_ = next_;
      inTransition_ = false;
    }
  }
  if (!inTransition_) {
    if (const AnimatorTransition* t = FindTransition()) {
      ConsumeTriggers(*t);
      // Worked out while current_ is still the source state: a fraction of 0.25 on a 2 s state
      // blends for 0.5 s.
      const float duration = t->fixedDuration ? t->duration : t->duration * StateLength(current_.state);
      StartTransition(t->destination, duration, t->offset);
    }
  }
  WritePose();

  // Handlers may add events of their own (by calling Play and Advance(0)); walk by index.
  for (std::size_t i = 0; i < pendingEvents_.size(); ++i) Dispatch(*pendingEvents_[i]);
  // The entries are raw pointers, so none may outlast keep.
  pendingEvents_.clear();
  advancing_ = false;
}

AnimatorStateInfo Animator::Info(const Playhead& playhead) const {
  AnimatorStateInfo info;
  if (!controller_ || controller_->states.empty()) return info;
  // Until a state has been entered, the default one is described, at time 0.
  const int index = playhead.state >= 0 ? playhead.state : controller_->defaultState;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(index)];
  info.shortNameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  info.normalizedTime = playhead.state >= 0 ? playhead.normalized : 0.0f;
  info.length = StateLength(index);
  info.speed = s.speed;
  info.loop = s.Loops();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return Info(current_); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(inTransition_ ? next_ : current_); }

}  // namespace engine
