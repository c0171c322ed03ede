#pragma once
// Routes pointers to UI objects. Every frame it reads the mouse (hover, the three buttons, the wheel) and every
// finger from the input system, finds the top-most raycast target under each pointer (across canvases by
// sorting order, then drawing order inside a canvas), and sends enter/exit, down, up, click, the drag sequence
// (potential drag at the press; begin once the pointer has moved pixelDragThreshold pixels; drag while it
// moves; end at the release) and scroll, each to the nearest object up the hierarchy that handles it.
//
// Rules worth knowing: a click needs the release over the same handler that took the press, and no drag in
// between handled by another object (a button inside a scroll view does not click when the view is dragged);
// the drag deltas of one drag add up to the pointer's travel since the press; a disabled or inactive object
// gets nothing. The Escape key raises OnBackButton (the phone's back button).

#include <cstdint>
#include <vector>

#include "engine/event/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class InputSystem;
class UISystem;

class EventSystem {
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  explicit EventSystem(UISystem& ui);
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current world's event system (null without a world).
  [[nodiscard]] static EventSystem* current();

  // At 96 dpi; denser screens scale it up.
  int pixelDragThreshold = 10;
  // Off: pointers are ignored (their state is released).
  [[nodiscard]] bool sendPointerEvents() const { return sendPointerEvents_; }
  void SetSendPointerEvents(bool value);

  [[nodiscard]] GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object);
  // Whether a pointer is over any UI raycast target (the mouse by default).
  [[nodiscard]] bool IsPointerOverGameObject(int pointerId = kMouseLeftId) const;
  [[nodiscard]] const PointerEventData* GetPointerData(int pointerId) const;
  // Every raycast target under a screen point, top-most first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

  [[nodiscard]] Event<>& OnBackButton() { return backButton_; }

  // One frame of input (the UI system calls this at the start of the frame, after the layout pass).
  void Process(InputSystem& input);
  // One pointer's state this frame; Process feeds the mouse and each finger through here.
  void ProcessPointer(int pointerId, Vector2 position, PointerButton button, bool pressed, bool released,
                      bool isTouch, bool hover, bool canceled = false);
  // Releases every pointer (up and end-drag, no clicks) and forgets them, e.g. when the app loses focus.
  void ReleaseAllPointers();

 private:
  void ProcessPointerNow(int pointerId, Vector2 position, PointerButton button, bool pressed, bool released,
                         bool isTouch, bool hover, bool canceled);
  PointerEventData& DataFor(int pointerId, bool& created);
  void RemoveData(int pointerId);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void ProcessPress(PointerEventData& data, GameObject* current, bool pressed, bool released, bool canceled);
  void ProcessDrag(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* current);

  UISystem& ui_;
  std::vector<PointerEventData> pointers_;
  std::vector<RaycastResult> raycastResults_;
  RaycastResult mouseHit_;
  const RaycastResult* sharedHit_ = nullptr;  // the next pointer's hit when Process took it already
  std::vector<Ref<GameObject>> exitScratch_;
  int processing_ = 0;
  bool releasePending_ = false;
  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool sendPointerEvents_ = true;
  bool mouseSeen_ = false;
  Vector2 lastMousePosition_;
  Event<> backButton_;
};

}  // namespace engine
