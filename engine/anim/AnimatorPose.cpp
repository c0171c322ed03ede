// The Animator's bindings, pose writing and events (the state machine is in Animator.cpp).
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr int kMaxLoopsPerStep = 4;  // events of at most this many loops fire in one step

// Turns a count of loops played into seconds within the clip. For a 2 s clip, 2.25 gives 0.5 s
// when looping and 2 s when not; exactly 1.0 in a looping clip is its start again.
float ClipTime(const AnimationClip& clip, float normalized) {
  const float n = clip.loop ? normalized - std::floor(normalized) : std::clamp(normalized, 0.0f, 1.0f);
  return n * clip.Length();
}

}  // namespace

// ---- bindings ---------------------------------------------------------------------------------------------------

void Animator::Bind() {
  // Bound curves hold indices into slots_, and slots hold indices into eulers_, so the three lists
  // are only ever rebuilt together. controller_ must be set.
  slots_.clear();
  eulers_.clear();
  boundClips_.clear();
  std::size_t events = 0;
  std::size_t children = 0;
  for (const AnimatorState& s : controller_->states) {
    if (s.clip) {
      BindClip(*s.clip);
      events += s.clip->events.size();
    }
    for (const BlendChild& c : s.blend) {
      if (!c.clip) continue;
      BindClip(*c.clip);
      events += c.clip->events.size();
    }
    children = std::max(children, s.blend.size());
  }
  // Room for a step's events (two playing states, a few loops each) and blend weights, so frames never grow them.
  pendingEvents_.reserve(events * 2 * (kMaxLoopsPerStep + 1) + 4);
  blendScratch_.reserve(children);
  bound_ = true;
  // Needs the finished slots, whose current values it records.
  Snapshot();
}

const Animator::BoundClip* Animator::FindBound(const AnimationClip* clip) const {
  for (const BoundClip& b : boundClips_) {
    if (b.clip == clip) return &b;
  }
  return nullptr;
}

// Resolves a clip's curves to slots once, however many states share the clip. The stored curve
// pointers point into the clip, which the controller keeps alive. A curve whose target can't be
// found is left out and the others still play.
void Animator::BindClip(const AnimationClip& clip) {
  if (FindBound(&clip)) return;
  BoundClip bound;
  bound.clip = &clip;
  for (const ClipCurve& curve : clip.curves) {
    Transform* t = curve.path.empty() ? transform() : transform()->Find(curve.path);
    if (!t) {
      if (FirstWarning(AnimatorHash("path:" + curve.path))) {
        Log::Warning("Animator on '{}' finds no object at '{}' (clip '{}')", ObjectName(), curve.path, clip.name);
      }
      continue;
    }
    const int slot = SlotFor(*t->gameObject(), curve);
    if (slot >= 0) bound.curves.push_back({&curve, slot});
  }
  boundClips_.push_back(std::move(bound));
}

// Curves from different clips that drive the same property of the same object get the same slot,
// which is what lets their values blend. Returns -1, after a warning, if the property or component
// can't be resolved.
int Animator::SlotFor(GameObject& object, const ClipCurve& curve) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    if (s.object.get() == &object && s.type == curve.type && s.property == curve.property) return static_cast<int>(i);
  }
  Slot slot;
  slot.object = &object;
  slot.type = curve.type;
  slot.property = curve.property;
  const std::string what = curve.type + "." + curve.property;
  auto missing = [&](const char* problem) {
    if (FirstWarning(AnimatorHash(object.name() + "/" + what))) {
      Log::Warning("Animator on '{}' cannot animate {} of '{}': {}", ObjectName(), what, object.name(), problem);
    }
    return -1;
  };
  switch (curve.kind) {
    case ClipCurveKind::Active:
      slot.kind = SlotKind::Active;
      break;
    case ClipCurveKind::Text: {
      slot.kind = SlotKind::Text;
      slot.textBinding = PropertyBindings::Instance().FindText(curve.type, curve.property);
      if (!slot.textBinding) return missing("no such property");
      slot.component = slot.textBinding->find(object);
      if (!slot.component) return missing("no such component");
      break;
    }
    case ClipCurveKind::Float: {
      slot.floatBinding = PropertyBindings::Instance().FindFloat(curve.type, curve.property);
      if (!slot.floatBinding) return missing("no such property");
      slot.component = slot.floatBinding->find(object);
      if (!slot.component) return missing("no such component");
      // Ordinary properties are done here and keep the slot's initial kind; the rest of this case
      // is for rotation axes.
      if (slot.floatBinding->eulerAxis < 0) break;
      slot.kind = SlotKind::Euler;
      auto* t = static_cast<Transform*>(slot.component.get());
      // The axes of one transform share one cache entry, so WritePose can combine them and set the
      // rotation once.
      for (std::size_t i = 0; i < eulers_.size(); ++i) {
        if (eulers_[i].transform.get() == t) slot.euler = static_cast<int>(i);
      }
      if (slot.euler < 0) {
        eulers_.push_back({t, t->localEulerAngles(), false});
        slot.euler = static_cast<int>(eulers_.size()) - 1;
      }
      break;
    }
  }
  slots_.push_back(std::move(slot));
  return static_cast<int>(slots_.size()) - 1;
}

// ---- pose -------------------------------------------------------------------------------------------------------

void Animator::Snapshot() {
  // The cached angles are kept while they still describe the rotation, because one rotation has
  // many Euler forms: 370 degrees read back could come out as 10, and a blend from it would take
  // another path.
  for (EulerCache& e : eulers_) {
    // Someone else turned the transform: start from its rotation (as Euler angles) instead of ours.
    Transform* t = e.transform.get();
    if (t && Quaternion::Angle(t->localRotation(), Quaternion::Euler(e.euler)) > 0.01f) e.euler = t->localEulerAngles();
  }
  // Active and text slots need no snapshot, as they switch rather than mix.
  for (Slot& s : slots_) {
    if (s.kind == SlotKind::Euler) {
      s.snapshot = eulers_[static_cast<std::size_t>(s.euler)].euler[s.floatBinding->eulerAxis];
    } else if (s.kind == SlotKind::Float) {
      Component* c = s.component.get();
      s.snapshot = c ? s.floatBinding->get(*c) : 0.0f;
    }
  }
}

void Animator::ContributeClip(const AnimationClip& clip, float normalized, float weight) {
  const BoundClip* bound = FindBound(&clip);
  if (!bound) return;
  const float time = ClipTime(clip, normalized);
  for (const BoundCurve& b : bound->curves) {
    Slot& s = slots_[static_cast<std::size_t>(b.slot)];
    switch (s.kind) {
      case SlotKind::Float:
      case SlotKind::Euler:
        // Only sums are built here; WritePose turns them into a value once all clips have
        // contributed.
        s.accumulated += weight * b.curve->EvaluateFloat(time);
        s.weight += weight;
        break;
      case SlotKind::Active:
        // Switches can't be averaged, so the heaviest clip wins. The comparison is strict: at 0.5
        // against 0.5 the clip contributed first, from the current state, stays.
        if (weight > s.discreteWeight) {
          s.discreteWeight = weight;
          s.active = b.curve->EvaluateFloat(time) >= 0.5f;
        }
        break;
      case SlotKind::Text:
        if (weight > s.discreteWeight) {
          s.discreteWeight = weight;
          s.text = &b.curve->EvaluateText(time);
        }
        break;
    }
  }
}

// Skipping zero weights keeps a state that has fully faded out, or not yet begun to fade in, from
// claiming active and text slots.
void Animator::Contribute(const Playhead& playhead, float weight) {
  if (weight <= 0.0f || playhead.state < 0) return;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(playhead.state)];
  if (!s.IsBlend()) {
    if (s.clip) ContributeClip(*s.clip, playhead.normalized, weight);
    return;
  }
  BlendWeights(s, blendScratch_);
  for (std::size_t i = 0; i < s.blend.size(); ++i) {
    // Child weights scale with the state's: at state weight 0.4, children of 0.25 and 0.75
    // contribute 0.1 and 0.3.
    if (blendScratch_[i] > 0.0f && s.blend[i].clip)
      ContributeClip(*s.blend[i].clip, playhead.normalized, weight * blendScratch_[i]);
  }
}

void Animator::WritePose() {
  for (Slot& s : slots_) {
    s.accumulated = 0.0f;
    s.weight = 0.0f;
    // Below any real weight, so a negative value after the contributions means that no clip drove
    // the slot.
    s.discreteWeight = -1.0f;
  }
  // At 0.1 s into a 0.4 s transition this is 0.25: the current state contributes 0.75 and the next
  // 0.25.
  const float blend = inTransition_ ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
  Contribute(current_, 1.0f - blend);
  if (inTransition_) Contribute(next_, blend);

  for (Slot& s : slots_) {
    switch (s.kind) {
      case SlotKind::Float:
      case SlotKind::Euler: {
        // A property that no playing clip animates is left untouched, so other code can drive it
        // meanwhile.
        if (s.weight <= 0.0f) break;
        // The snapshot fills whatever weight is missing. If only the next state animates alpha, to
        // 1 at weight 0.25, and the snapshot is 0.6, the result is 0.25 + 0.75 * 0.6 = 0.7.
        const float value = s.accumulated + (1.0f - std::min(1.0f, s.weight)) * s.snapshot;
        if (s.kind == SlotKind::Euler) {
          EulerCache& e = eulers_[static_cast<std::size_t>(s.euler)];
          // Axes without a contribution keep their cached angle when the whole vector is written
          // below.
          e.euler[s.floatBinding->eulerAxis] = value;
          e.dirty = true;
        } else if (Component* c = s.component.get()) {
          s.floatBinding->set(*c, value);
        }
        break;
      }
      case SlotKind::Active:
        if (s.discreteWeight < 0.0f) break;
        // SetActive is called on a change only, not on every frame of a steady pose.
        if (GameObject* go = s.object.get(); go && go->activeSelf() != s.active) go->SetActive(s.active);
        break;
      case SlotKind::Text:
        if (s.discreteWeight < 0.0f || !s.text) break;
        if (Component* c = s.component.get()) s.textBinding->set(*c, *s.text);
        break;
    }
  }
  for (EulerCache& e : eulers_) {
    if (!e.dirty) continue;
    e.dirty = false;
    if (Transform* t = e.transform.get()) t->SetLocalEulerAngles(e.euler);
  }
}

// ---- events -----------------------------------------------------------------------------------------------------

void Animator::CollectEvents(Playhead& playhead) {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(playhead.state)];
  const AnimationClip* dominant = s.clip.get();
  if (s.IsBlend()) {
    BlendWeights(s, blendScratch_);
    float best = -1.0f;
    for (std::size_t i = 0; i < s.blend.size(); ++i) {
      if (blendScratch_[i] > best && s.blend[i].clip) {
        best = blendScratch_[i];
        dominant = s.blend[i].clip.get();
      }
    }
  }
  if (dominant) CollectClipEvents(*dominant, playhead);
  // From now on the start of the range is exclusive, so an event at the starting point fires once.
  playhead.fresh = false;
}

void Animator::CollectClipEvents(const AnimationClip& clip, const Playhead& playhead) {
  // Playing backwards fires nothing.
  if (clip.events.empty() || playhead.normalized < playhead.previous) return;
  const float length = clip.Length();
  // Gathers events in (lo, hi], or [lo, hi] when inclusive, so consecutive steps never take a
  // boundary event twice. The early break relies on events being sorted by time. The pointers
  // refer into the clip.
  auto collect = [&](float lo, float hi, bool inclusive) {
    for (const AnimationEvent& e : clip.events) {
      if (e.time > hi) break;
      if (e.time > lo || (inclusive && e.time >= lo)) pendingEvents_.push_back(&e);
    }
  };
  if (!clip.loop) {
    // Clamping makes the end fire once. In a 1 s clip, a step from 0.9 to 1.2 covers (0.9, 1]; the
    // next has lo and hi both at 1 and collects nothing.
    const float lo = std::clamp(playhead.previous, 0.0f, 1.0f) * length;
    const float hi = std::clamp(playhead.normalized, 0.0f, 1.0f) * length;
    if (hi > lo || playhead.fresh) collect(lo, hi, playhead.fresh);
    return;
  }
  const auto first = static_cast<long>(std::floor(playhead.previous));
  const auto last = static_cast<long>(std::floor(playhead.normalized));
  // Splits the step at loop boundaries. From 0.75 to 2.25 in a 2 s clip, the passes cover (1.5,
  // 2], [0, 2] and [0, 0.5]. At most five passes run, the loop in progress and four more; events
  // beyond them are dropped.
  for (long k = first; k <= last && k <= first + kMaxLoopsPerStep; ++k) {
    const float lo = k == first ? (playhead.previous - static_cast<float>(first)) * length : 0.0f;
    const float hi = k == last ? (playhead.normalized - static_cast<float>(last)) * length : length;
    collect(lo, hi, k == first ? playhead.fresh : true);
  }
}

void Animator::Dispatch(const AnimationEvent& event) {
  bool handled = false;
  if (auto it = handlers_.find(event.functionName); it != handlers_.end() && it->second.ListenerCount() > 0) {
    it->second.Invoke(event);
    handled = true;
  }
  GameObject* go = gameObject();
  // Indexes and rereads the size each time, because a receiver may add or remove components while
  // it runs.
  for (std::size_t i = 0; go && i < go->components().size(); ++i) {
    if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(go->components()[i].get())) {
      // The call stands first so that || can't skip it once something has handled the event.
      handled = receiver->OnAnimationEvent(event) || handled;
    }
  }
  // The XOR gives this warning a different key from a plain hash of the same text.
  if (!handled && FirstWarning(AnimatorHash(event.functionName) ^ 0x0e7e0e7e)) {
    Log::Warning("Animation event '{}' on '{}' has no receiver", event.functionName, ObjectName());
  }
}

// Handlers for one name add up. The entry can outlive its listeners, which is why Dispatch checks
// the count.
Subscription Animator::AddEventHandler(std::string_view functionName,
                                       std::function<void(const AnimationEvent&)> handler) {
  return handlers_[std::string(functionName)].Subscribe(std::move(handler));
}

}  // namespace engine
