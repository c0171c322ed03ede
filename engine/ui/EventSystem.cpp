/*
 * Turns each frame's mouse and touch input into handler calls, keeping one PointerEventData per
 * pointer in pointers_ between frames. Process hit-tests the mouse once and hands the pointers to
 * ProcessPointer, which updates the stored state and then runs hover, press and drag in that
 * order. A finger's entry is removed when it lifts, while the mouse's entries stay. Handlers run
 * while references into pointers_ are held, so processing_ counts the calls under way and
 * ReleaseAllPointers waits for zero.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
constexpr float kDoubleClickSeconds = 0.3f;

GameObject* ParentOf(GameObject* go) {
  Transform* parent = go->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

// The nearest object that is an ancestor of both or is one of them: for Panel/Button/Text and
// Panel/Icon it is Panel. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = ParentOf(x)) {
    for (GameObject* y = b; y; y = ParentOf(y)) {
      if (x == y) return x;
    }
  }
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(UISystem& ui) : ui_(ui) {}

EventSystem* EventSystem::current() {
  World* world = World::TryCurrent();
  return world ? &world->System<UISystem>().eventSystem() : nullptr;
}

// From inside a handler the release is postponed, but the flag still turns off at once:
// ProcessPointer skips the pointers left in this frame, and the release follows when the current
// one is done.
void EventSystem::SetSendPointerEvents(bool value) {
  if (!value && sendPointerEvents_) ReleaseAllPointers();
  sendPointerEvents_ = value;
}

// The old object gets OnDeselect while selected_ still holds it, and the new one is stored before
// its OnSelect. Null clears the selection. A call made from either handler is dropped, not queued.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_) return;  // a select handler selecting something else would recurse
  if (selected_.get() == object) return;
  selecting_ = true;
  BaseEventData data;
  ExecuteEvents::Execute<IDeselectHandler>(selected_.get(), data, &IDeselectHandler::OnDeselect);
  selected_ = object;
  data.Reset();
  ExecuteEvents::Execute<ISelectHandler>(object, data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

// pointerEnter is set only for pointers processed with hover, and Process feeds the right and
// middle mouse ids without it.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  return data && data->pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  for (const PointerEventData& p : pointers_) {
    if (p.pointerId == pointerId) return &p;
  }
  return nullptr;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  ui_.Raycast(screenPoint, results);
}

PointerEventData& EventSystem::DataFor(int pointerId, bool& created) {
  for (PointerEventData& p : pointers_) {
    if (p.pointerId == pointerId) {
      created = false;
      return p;
    }
  }
  created = true;
  PointerEventData& p = pointers_.emplace_back();
  p.pointerId = pointerId;
  return p;
}

void EventSystem::RemoveData(int pointerId) {
  std::erase_if(pointers_, [pointerId](const PointerEventData& p) { return p.pointerId == pointerId; });
}

void EventSystem::Process(InputSystem& input) {
  // Raised before the flag is tested, so the back button works while pointer events are off.
  if (input.GetKeyDown(KeyCode::Escape)) backButton_.Invoke();
  if (!sendPointerEvents_) return;
  // The mouse counts from the first time it moves or clicks: until then a headless run's pointer at (0,0) would
  // hover whatever sits in the corner.
  const Vector2 mouse = input.mousePosition();
  bool anyButton = input.mouseScrollDelta().sqrMagnitude() > 0.f;
  for (int b = 0; b < InputSystem::kMouseButtons; ++b) {
    anyButton = anyButton || input.GetMouseButton(b) || input.GetMouseButtonDown(b) || input.GetMouseButtonUp(b);
  }
  if (!mouseSeen_ && (anyButton || !(mouse == lastMousePosition_))) mouseSeen_ = true;
  lastMousePosition_ = mouse;

  if (mouseSeen_) {
    // The mouse's three buttons share one hit test, taken before any of them runs a handler.
    ui_.Raycast(mouse, raycastResults_);
    mouseHit_ = raycastResults_.empty() ? RaycastResult{} : raycastResults_.front();
    sharedHit_ = &mouseHit_;
    // Only the left button hovers, so the mouse sends one set of enter and exit events, not three.
    ProcessPointer(kMouseLeftId, mouse, PointerButton::Left, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0),
                   false, true);
    // Set again for each button because ProcessPointerNow takes the hit and leaves null.
    sharedHit_ = &mouseHit_;
    ProcessPointer(kMouseRightId, mouse, PointerButton::Right, input.GetMouseButtonDown(1),
                   input.GetMouseButtonUp(1), false, false);
    sharedHit_ = &mouseHit_;
    ProcessPointer(kMouseMiddleId, mouse, PointerButton::Middle, input.GetMouseButtonDown(2),
                   input.GetMouseButtonUp(2), false, false);
    // A call that returned early has not taken the hit, and a finger must not inherit it.
    sharedHit_ = nullptr;
    const Vector2 scroll = input.mouseScrollDelta();
    if (scroll.sqrMagnitude() > 0.f) {
      bool created = false;
      PointerEventData& data = DataFor(kMouseLeftId, created);
      data.scrollDelta = scroll;
      data.Reset();
      GameObject* over = data.pointerCurrentRaycast.gameObject.get();
      ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, data, &IScrollHandler::OnScroll);
      data.scrollDelta = Vector2::zero();
    }
  }

  // Touch 0 is the mouse's left button seen as a finger; it was handled above as the mouse.
  for (const Touch& touch : input.touches()) {
    if (touch.fingerId == InputSystem::kMouseTouchId) continue;
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended;
    const bool canceled = touch.phase == TouchPhase::Canceled;
    // A canceled touch counts as released, so the up and the end of a drag are still sent; the
    // last flag only holds back the click.
    ProcessPointer(touch.fingerId, touch.position, PointerButton::Left, pressed, ended || canceled, true, true,
                   canceled);
  }
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, PointerButton button, bool pressed, bool released,
                                 bool isTouch, bool hover, bool canceled) {
  if (!sendPointerEvents_) return;
  ++processing_;
  ProcessPointerNow(pointerId, position, button, pressed, released, isTouch, hover, canceled);
  --processing_;
  // Only the outermost call runs a postponed release: a handler may have called ProcessPointer
  // while the outer call holds its entry.
  if (processing_ == 0 && releasePending_) ReleaseAllPointers();
}

void EventSystem::ProcessPointerNow(int pointerId, Vector2 position, PointerButton button, bool pressed,
                                    bool released, bool isTouch, bool hover, bool canceled) {
  bool created = false;
  PointerEventData* data = &DataFor(pointerId, created);
  data->Reset();
  // A new pointer or a finger touching down has no previous position. Otherwise (100, 50) to (104,
  // 53) gives (4, 3).
  data->delta = (created || (isTouch && pressed)) ? Vector2::zero() : position - data->position;
  data->position = position;
  data->button = button;
  data->isTouch = isTouch;
  data->scrollDelta = Vector2::zero();

  // Taken and cleared before any handler runs, so a nested ProcessPointer does its own hit test.
  if (const RaycastResult* shared = std::exchange(sharedHit_, nullptr)) {
    data->pointerCurrentRaycast = *shared;
  } else {
    ui_.Raycast(position, raycastResults_);
    data->pointerCurrentRaycast = raycastResults_.empty() ? RaycastResult{} : raycastResults_.front();
  }
  GameObject* current = data->pointerCurrentRaycast.gameObject.get();

  // What is under the pointer is entered before it is pressed.
  if (hover) HandleEnterExit(*data, current);
  ProcessPress(*data, current, pressed, released, canceled);
  if (released && isTouch) {
    // A lifted finger is gone: it hovers nothing.
    HandleEnterExit(*data, nullptr);
    RemoveData(pointerId);
    return;
  }
  if (!released) ProcessDrag(*data);
}

// Sends exits from the old object upward and enters from the new one upward, both stopping below
// their common root. Moving from Panel/A to Panel/B exits A and enters B, while Panel hears
// nothing. With no old object, the whole chain above the new one is entered.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.get();
  if (newEnter == nullptr || oldEnter == nullptr) {
    // Exit everything still hovered, objects gone from under the pointer by destruction included.
    exitScratch_.clear();
    exitScratch_.swap(data.hovered);
    for (const Ref<GameObject>& h : exitScratch_) {
      ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, &IPointerExitHandler::OnPointerExit);
    }
    exitScratch_.clear();
    if (newEnter == nullptr) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (oldEnter == newEnter && newEnter != nullptr) return;
  GameObject* root = CommonRoot(data.pointerEnter.get(), newEnter);
  if (GameObject* old = data.pointerEnter.get()) {
    for (GameObject* t = old; t && t != root; t = ParentOf(t)) {
      ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
      std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.get() == t || h.get() == nullptr; });
    }
  }
  data.pointerEnter = newEnter;
  data.enterEventCamera = data.pointerCurrentRaycast.eventCamera;
  for (GameObject* t = newEnter; t && t != root; t = ParentOf(t)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
    // Recorded even without an enter handler, since the object may still have one for the exit.
    data.hovered.emplace_back(t);
  }
}

// Pressing a child of the selected object keeps the selection, because the lookup climbs to the
// nearest ISelectHandler. Anything else, empty space included, clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* current) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
  if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current, bool pressed, bool released,
                               bool canceled) {
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.eventCamera;
    // Done before OnPointerDown, so that an object selecting itself there is not deselected again.
    DeselectIfSelectionChanged(current);

    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still becomes the pressed one. The release compares it
    // with the click handler, so a child that takes the down keeps its parent from being clicked.
    if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime();
    // Each gap runs from the previous press: presses on one object at 1.0, 1.2 and 1.4 s count 1,
    // 2 and 3. The null test keeps presses on empty space from counting up.
    if (newPressed != nullptr && newPressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = current;
    data.lastPress = newPressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get()) {
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
  }
  if (released) {
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (!canceled && press != nullptr && press == clickHandler && data.eligibleForClick) {
      ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.dragging = false;
    data.pointerDrag = nullptr;
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (drag == nullptr || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    // Screens denser than a desktop's need a longer move to tell a drag from a shaky tap.
    const float threshold = static_cast<float>(pixelDragThreshold) * std::max(1.f, Screen::dpi() / Screen::kDefaultDpi);
    // The straight distance from the press is compared squared: with a threshold of 10, a move of
    // (6, 8) gives 100 and starts the drag. At twice kDefaultDpi the default threshold is 20.
    const bool start =
        !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!start) return;
    // The movement under the threshold belongs to the drag too, so the deltas of a drag add up to its travel.
    data.delta = data.position - data.pressPosition;
    // After three moves of 4 pixels in a line, the drag begins with a delta of 12. dragging is
    // still false during OnBeginDrag, and OnDrag follows in the same frame.
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
  }
  // Dragging something other than what was pressed cancels the press: no click at the release.
  if (GameObject* press = data.pointerPress.get(); press != drag) {
    // On later frames of the drag press is null and Execute does nothing. An object both pressed
    // and dragged skips this and can still be clicked.
    ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::ReleaseAllPointers() {
  if (processing_ > 0) {
    // Called from a handler: the pointer being processed must stay valid until its event is done.
    releasePending_ = true;
    return;
  }
  releasePending_ = false;
  std::vector<PointerEventData> pointers;
  // Moved to a local list first, so a handler that makes new pointer entries does not disturb the
  // loop.
  pointers.swap(pointers_);
  for (PointerEventData& data : pointers) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    if (data.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    HandleEnterExit(data, nullptr);
  }
}

}  // namespace engine
