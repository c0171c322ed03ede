/*
 * Implements the chainable handles that set up and steer tweens and sequences. Each call looks the
 * live record up again by id through the current TweenSystem, so a handle whose tween is gone does
 * nothing or reports zero or false. Plain settings are written straight into the record, while
 * killing, completing, restarting and sequence building go to the system. Delay, relative and From
 * settings are taken only until the tween has started.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/tween/TweenSystem.h"

namespace engine {

// Null when there is no system or the id no longer resolves. Callers use the pointer within one
// call and don't keep it, since the record may be gone by the next.
template <class Self>
TweenCore* TweenControls<Self>::Core() const {
  TweenSystem* system = TweenSystem::TryCurrent();
  return system ? system->Resolve(id_) : nullptr;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (TweenCore* c = Core()) {
    c->ease = ease;
    c->shape = {};
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
  if (TweenCore* c = Core()) {
    c->ease = ease;
    c->shape = {};
    // One number fills both fields because Back reads overshoot and Elastic reads amplitude. The
    // period stays 0, which lets Elastic pick its default.
    c->shape.overshoot = overshootOrAmplitude;
    c->shape.amplitude = overshootOrAmplitude;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float amplitude, float period) {
  if (TweenCore* c = Core()) {
    c->ease = ease;
    c->shape.overshoot = amplitude;
    c->shape.amplitude = amplitude;
    c->shape.period = period;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
  if (TweenCore* c = Core()) {
    c->ease = Ease::Custom;
    // Copies the curve, so later changes to the caller's object don't reach the tween.
    c->curve = std::make_shared<const AnimationCurve>(curve);
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // The greater-than test turns negative values and NaN alike into 0.
  if (TweenCore* c = Core(); c && !c->started) c->delay = seconds > 0.0f ? seconds : 0.0f;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  if (TweenCore* c = Core()) {
    // The stored count is never 0: -5 becomes -1, 0 becomes 1 and 3 stays 3.
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
  return SetUpdate(unscaled ? UpdateType::Unscaled : UpdateType::Scaled);
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(UpdateType type) {
  if (TweenCore* c = Core()) c->updateType = type;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
  if (TweenCore* c = Core()) c->autoKill = autoKill;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
  // Records without a plugin are skipped. The flag has to arrive before the start because a plugin
  // such as RotationPlugin reads it while fixing its endpoints.
  if (TweenCore* c = Core(); c && c->plugin && !c->started) c->plugin->SetRelative(relative);
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
  // Stores the id instead of the pointer, so the record holds no address that could dangle. Null
  // clears the target.
  if (TweenCore* c = Core()) c->target = target ? target->id() : ObjectId{};
  return self();
}

// The On... setters below share this. `field` selects the slot, and a second callback for the same
// slot replaces the first.
template <class Self>
Self& TweenControls<Self>::SetCallback(std::function<void()> TweenCallbacks::*field, std::function<void()> callback) {
  if (TweenCore* c = Core()) c->callbacks.*field = std::move(callback);
  return self();
}
template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onStart, std::move(callback));
}
template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onUpdate, std::move(callback));
}
template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onStepComplete, std::move(callback));
}
template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onComplete, std::move(callback));
}
template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  return SetCallback(&TweenCallbacks::onKill, std::move(callback));
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Kill(id_, complete);
}

template <class Self>
void TweenControls<Self>::Complete() {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Complete(id_);
}

template <class Self>
void TweenControls<Self>::Pause() {
  // Only the flag changes; the position stays, so Play can carry on from it.
  if (TweenCore* c = Core()) c->playing = false;
}

template <class Self>
void TweenControls<Self>::Play() {
  if (TweenCore* c = Core()) c->playing = true;
}

template <class Self>
void TweenControls<Self>::Restart() {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Restart(id_);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  return Core() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  const TweenCore* c = Core();
  return c && c->playing && !c->completed;
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
  const TweenCore* c = Core();
  return c && c->completed;
}

template <class Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c) return 0.0f;
  if (includeLoops || c->duration <= 0.0f) return c->position;
  // With a duration of 2, a position of 5 and two completed loops, this gives 1 second into the
  // third.
  const float inCycle = c->position - static_cast<float>(c->completedLoops) * c->duration;
  return c->completed ? c->duration : inCycle;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  const TweenCore* c = Core();
  if (!c) return 0.0f;
  return includeLoops ? c->TotalDuration() : c->duration;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
  const TweenCore* c = Core();
  return c ? c->completedLoops : 0;
}

// The template bodies live in this source file, so these instantiations are what other files link
// against. A new handle type needs its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// Acts at once: for a rotation, MakeFrom writes the start pose immediately. It also reads the
// relative flag, so SetRelative has to come before From in a chain.
Tween& Tween::From() {
  if (TweenCore* c = Core(); c && c->plugin && !c->started) c->plugin->MakeFrom();
  return *this;
}

// Like the calls below, returns the handle even when no system exists, so a chain can always
// continue.
Sequence& Sequence::Append(TweenId child) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Append(id_, child);
  return *this;
}

Sequence& Sequence::Join(TweenId child) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Join(id_, child);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, TweenId child) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->Insert(id_, atSeconds, child);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->AppendInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->AppendCallback(id_, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (TweenSystem* system = TweenSystem::TryCurrent()) system->InsertCallback(id_, atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
