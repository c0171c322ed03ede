#pragma once
// The world's input state. Every frame, at the start of the frame (OnInput), it asks its sources (the window's
// SDL events, a scripted --input file) to queue what happened since the last frame, then applies the queue in
// order: "down this frame" and "up this frame" flags, held keys and buttons, the pointer, scroll, touches and
// typed text. Tests and tools inject events through the same Inject... calls, so every path behaves alike.
//
// The mouse is touch 0 while its left button is held (Began on the press frame, Moved or Stationary after,
// Ended on the release frame); real fingers get ids from 1. Positions are window pixels, (0,0) bottom-left.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSystem;

// Something that feeds events into the input system at the start of each frame.
class InputEventSource {
 public:
  virtual ~InputEventSource() = default;
  virtual void PumpInput(InputSystem& input) = 0;
};

class InputSystem final : public WorldSystem {
 public:
  static constexpr int kMouseButtons = 3;
  static constexpr int kMouseTouchId = 0;

  InputSystem();
  ~InputSystem() override;

  void OnInput() override;
  void OnApplicationFocus(bool focused) override;

  // Sources are asked in the order they were added. The owner removes its source before it dies.
  void AddSource(InputEventSource* source);
  void RemoveSource(InputEventSource* source);

  // ---- injection: queued, applied at the next OnInput in the order given ----
  void Inject(const InputEvent& event);
  void InjectKey(KeyCode key, bool down) { Inject(InputEvent::Key(key, down)); }
  void InjectMouseMove(Vector2 position) { Inject(InputEvent::MouseMove(position)); }
  void InjectMouseButton(int button, bool down, Vector2 position) {
    Inject(InputEvent::MouseButton(button, down, position));
  }
  // Left button down/up at a position: what a tap or a click is made of.
  void InjectPointerDown(Vector2 position) { InjectMouseButton(0, true, position); }
  void InjectPointerUp(Vector2 position) { InjectMouseButton(0, false, position); }
  void InjectScroll(Vector2 delta) { Inject(InputEvent::Scroll(delta)); }
  void InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Inject(InputEvent::TouchEvent(fingerId, phase, position));
  }
  void InjectText(std::string_view utf8);
  // Releases every held key, button and touch (focus loss): each reads "up" in the next frame.
  void InjectReleaseAll() { Inject(InputEvent::ReleaseAll()); }

  // ---- state (what Input's static queries read) ----
  [[nodiscard]] bool GetKey(KeyCode key) const { return Valid(key) && held_.test(Index(key)); }
  [[nodiscard]] bool GetKeyDown(KeyCode key) const { return Valid(key) && down_.test(Index(key)); }
  [[nodiscard]] bool GetKeyUp(KeyCode key) const { return Valid(key) && up_.test(Index(key)); }
  [[nodiscard]] bool anyKey() const { return held_.any() || mouseHeld_ != 0; }
  [[nodiscard]] bool GetMouseButton(int button) const { return ButtonBit(mouseHeld_, button); }
  [[nodiscard]] bool GetMouseButtonDown(int button) const { return ButtonBit(mouseDown_, button); }
  [[nodiscard]] bool GetMouseButtonUp(int button) const { return ButtonBit(mouseUp_, button); }
  [[nodiscard]] Vector2 mousePosition() const { return mousePosition_; }
  [[nodiscard]] Vector2 mouseDelta() const { return mouseDelta_; }
  [[nodiscard]] Vector2 mouseScrollDelta() const { return scrollDelta_; }
  [[nodiscard]] float GetAxis(std::string_view name) const;
  [[nodiscard]] float GetAxisRaw(std::string_view name) const;
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] std::string_view inputString() const { return inputString_; }
  // Scripted clicks on a UI element by name ("ui-click" events of an input script); the UI toolkit listens.
  [[nodiscard]] Event<const std::string&>& OnNamedClick() { return namedClick_; }
  // Scripted developer actions by name ("action" events): the debug panel's actions, for headless scripts.
  [[nodiscard]] Event<const std::string&>& OnNamedAction() { return namedAction_; }
  // Frames whose OnInput ran; a replay compares states frame by frame.
  [[nodiscard]] std::uint64_t frame() const { return frame_; }

  // Pixels of mouse motion per unit of "Mouse X"/"Mouse Y", and scroll lines per unit of "Mouse ScrollWheel".
  static constexpr float kMouseAxisScale = 0.1f;
  static constexpr float kScrollAxisScale = 0.1f;
  // "Horizontal"/"Vertical" move toward the keys' target at this many units a second and snap to 0 on reversal.
  static constexpr float kAxisSensitivity = 3.0f;
  static constexpr float kAxisGravity = 3.0f;

 private:
  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
  [[nodiscard]] static bool Valid(KeyCode key) { return key != KeyCode::None && key < KeyCode::Count; }
  [[nodiscard]] static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  [[nodiscard]] static bool ButtonBit(std::uint8_t bits, int button) {
    return button >= 0 && button < kMouseButtons && (bits & (1u << button)) != 0;
  }
  void BeginFrame();
  void Apply(const InputEvent& event);
  void ApplyTouch(int fingerId, TouchPhase phase, Vector2 position);
  void ReleaseAll();
  void UpdateSmoothedAxes(float dt);
  [[nodiscard]] float RawAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const;

  std::vector<InputEventSource*> sources_;
  std::vector<InputEvent> queue_;
  std::vector<InputEvent> applying_;
  std::string textQueue_;

  std::bitset<kKeyCount> held_, down_, up_;
  std::uint8_t mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 scrollDelta_;
  std::vector<Touch> touches_;
  std::string inputString_;
  float horizontal_ = 0.f;
  float vertical_ = 0.f;
  std::uint64_t frame_ = 0;
  Event<const std::string&> namedClick_;
  Event<const std::string&> namedAction_;
};

}  // namespace engine
