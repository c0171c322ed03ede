/*
 * Turns queued input events into per-frame state in one pass of OnInput: one-frame flags are
 * cleared, sources fill queue_, the batch moves to applying_ and is applied in order, then the key
 * axes are smoothed. Injected events change nothing until that pass, so queries between passes see
 * a stable picture. ApplyTouch may push an event back into queue_ to hold it for the next frame,
 * which is why queueing and applying use separate vectors. Text events carry only an offset and a
 * length into textQueue_, so that string must outlive the batch.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr std::size_t kTouchCapacity = 16;
constexpr std::size_t kQueueCapacity = 256;
}  // namespace

InputSystem::InputSystem() {
  touches_.reserve(kTouchCapacity);
  queue_.reserve(kQueueCapacity);
  applying_.reserve(kQueueCapacity);
  textQueue_.reserve(64);
  inputString_.reserve(64);
}

InputSystem::~InputSystem() = default;

void InputSystem::AddSource(InputEventSource* source) {
  // Null is ignored, and a source already listed is not added again, since it would be pumped
  // twice a frame.
  if (source == nullptr || std::find(sources_.begin(), sources_.end(), source) != sources_.end()) return;
  sources_.push_back(source);
}

void InputSystem::RemoveSource(InputEventSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void InputSystem::Inject(const InputEvent& event) { queue_.push_back(event); }

void InputSystem::InjectText(std::string_view utf8) {
  if (utf8.empty()) return;
  InputEvent e;
  e.type = InputEvent::Type::Text;
  // Taken before the append, so it marks where this text begins: after "ab", a following "cd" gets
  // offset 2 and length 2.
  e.textOffset = static_cast<std::uint32_t>(textQueue_.size());
  e.textLength = static_cast<std::uint32_t>(utf8.size());
  textQueue_.append(utf8);
  queue_.push_back(e);
}

void InputSystem::OnInput() {
  BeginFrame();
  // A source may be removed while pumping (the window closing); walk by index over the list as it is.
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->PumpInput(*this);
  // After the swap queue_ is empty, so an event that ApplyTouch defers lands there without
  // disturbing this loop and comes ahead of the next frame's events.
  applying_.swap(queue_);
  for (const InputEvent& e : applying_) Apply(e);
  applying_.clear();
  textQueue_.clear();
  UpdateSmoothedAxes(Time::unscaledDeltaTime());
  ++frame_;
}

void InputSystem::OnApplicationFocus(bool focused) {
  // Keys released while another window has focus never reach us: let go of everything.
  if (!focused) InjectReleaseAll();
}

void InputSystem::BeginFrame() {
  down_.reset();
  up_.reset();
  mouseDown_ = 0;
  mouseUp_ = 0;
  mouseDelta_ = Vector2{};
  scrollDelta_ = Vector2{};
  inputString_.clear();
  // Closed touches stay listed for the rest of the frame in which they ended and are dropped here,
  // at the start of the next.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2{};
  }
}

void InputSystem::Apply(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Key: {
      if (!Valid(e.key)) return;
      const std::size_t k = Index(e.key);
      if (e.down) {
        if (!held_.test(k)) down_.set(k);  // key repeat is not a new press
        held_.set(k);
      } else if (held_.test(k)) {
        held_.reset(k);
        up_.set(k);
      }
      return;
    }
    case InputEvent::Type::MouseMove: {
      mouseDelta_ += e.position - mousePosition_;
      mousePosition_ = e.position;
      if (GetMouseButton(0)) ApplyTouch(kMouseTouchId, TouchPhase::Moved, e.position);
      return;
    }
    case InputEvent::Type::MouseButton: {
      if (e.button < 0 || e.button >= kMouseButtons) return;
      // Moves the pointer first, so the jump counts in mouseDelta_ and a held mouse touch follows
      // it before the button changes.
      if (e.position != mousePosition_) Apply(InputEvent::MouseMove(e.position));
      const auto bit = static_cast<std::uint8_t>(1u << e.button);
      if (e.down) {
        if ((mouseHeld_ & bit) != 0) return;
        mouseHeld_ |= bit;
        mouseDown_ |= bit;
        if (e.button == 0) ApplyTouch(kMouseTouchId, TouchPhase::Began, e.position);
      } else {
        if ((mouseHeld_ & bit) == 0) return;
        mouseHeld_ &= static_cast<std::uint8_t>(~bit);
        mouseUp_ |= bit;
        if (e.button == 0) ApplyTouch(kMouseTouchId, TouchPhase::Ended, e.position);
      }
      return;
    }
    case InputEvent::Type::Scroll:
      scrollDelta_ += e.position;
      return;
    case InputEvent::Type::Touch:
      ApplyTouch(e.button, e.phase, e.position);
      return;
    case InputEvent::Type::Text:
      if (e.textOffset + e.textLength <= textQueue_.size()) inputString_.append(textQueue_, e.textOffset, e.textLength);
      return;
    case InputEvent::Type::ReleaseAll:
      ReleaseAll();
      return;
  }
}

void InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (phase == TouchPhase::Began) {
    // A second Began for a finger that is still down is taken as a movement, so the list keeps one
    // entry per finger.
    if (it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled) {
      it->deltaPosition += position - it->position;
      it->position = position;
      return;
    }
    if (it != touches_.end()) {
      // Ended earlier this frame and began again: the new contact starts next frame so both are seen.
      queue_.push_back(InputEvent::TouchEvent(fingerId, phase, position));
      return;
    }
    touches_.push_back(Touch{fingerId, position, Vector2{}, TouchPhase::Began});
    return;
  }
  // A move or end for a finger without an entry is dropped, for example a finger lifted some
  // frames after ReleaseAll canceled its touch.
  if (it == touches_.end()) return;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    if (it->phase == TouchPhase::Began) {
      // A tap inside one frame: report Began now and the end next frame, so readers see both.
      it->deltaPosition += position - it->position;
      it->position = position;
      queue_.push_back(InputEvent::TouchEvent(fingerId, phase, position));
      return;
    }
    it->deltaPosition += position - it->position;
    it->position = position;
    it->phase = phase;
    return;
  }
  if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return;
  it->deltaPosition += position - it->position;
  it->position = position;
  // Began outranks Moved within its frame, so readers still see the start of a touch that also
  // moved.
  if (it->phase != TouchPhase::Began && phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
}

void InputSystem::ReleaseAll() {
  // Copied before held_ is cleared, so each held key reads up once. down_ is left alone, so a key
  // pressed earlier this frame reads both down and up.
  up_ |= held_;
  held_.reset();
  mouseUp_ |= mouseHeld_;
  mouseHeld_ = 0;
  for (Touch& t : touches_) {
    if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
  }
  // A pending deferred end would re-add nothing: touches are already closed.
  std::erase_if(queue_, [](const InputEvent& q) { return q.type == InputEvent::Type::Touch; });
}

float InputSystem::RawAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const {
  float v = 0.f;
  // Either key of a pair counts once and opposite keys cancel: D with RightArrow gives 1, A with D
  // gives 0.
  if (GetKey(positive) || GetKey(positiveAlt)) v += 1.f;
  if (GetKey(negative) || GetKey(negativeAlt)) v -= 1.f;
  return v;
}

void InputSystem::UpdateSmoothedAxes(float dt) {
  // With D pressed and dt 0.1, the value goes from 0 to 0.3 (3 units a second). Reversing from 0.5
  // drops it to 0 first, so the frame ends at -0.3. With no key held it drifts back to 0 at
  // kAxisGravity.
  auto step = [dt](float current, float target) {
    if (target != 0.f && current * target < 0.f) current = 0.f;  // snap on reversal
    const float rate = target == 0.f ? kAxisGravity : kAxisSensitivity;
    return Mathf::MoveTowards(current, target, rate * dt);
  };
  horizontal_ = step(horizontal_, RawAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow));
  vertical_ = step(vertical_, RawAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return scrollDelta_.y * kScrollAxisScale;
  if (name == "Horizontal") return RawAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (name == "Vertical") return RawAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  return 0.f;
}

float InputSystem::GetAxis(std::string_view name) const {
  // Only the two key axes have a smoothed value; other names, unknown ones included, fall through
  // to the raw reading.
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  return GetAxisRaw(name);
}

}  // namespace engine
