#pragma once
// What a UI event handler is told. A pointer is the mouse (one per button: ids -1 left, -2 right, -3 middle) or
// a finger (its touch id). Objects are held as Refs: an event's data outlives frames, its objects may not.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

enum class PointerButton : std::uint8_t { Left, Right, Middle };

// One graphic under a pointer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  float distance = 0.f;      // along the camera ray (world-space canvases); 0 on screen-space ones
  int sortingOrder = 0;
  int depth = 0;             // drawing order inside its canvas: higher is on top
  bool worldSpace = false;
  Vector3 worldPosition;     // where the ray met the graphic (window pixels on a screen-space canvas)
  Vector2 screenPosition;
  Ref<Camera> eventCamera;   // world-space canvases
  [[nodiscard]] bool isValid() const { return gameObject.get() != nullptr; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler may mark the event used so that later handlers of the same event can tell.
  void Use() { used_ = true; }
  [[nodiscard]] bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class PointerEventData final : public BaseEventData {
 public:
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;        // window pixels, (0,0) bottom-left
  Vector2 delta;           // since the last event of this pointer; on the drag's first frame, since the press
  Vector2 pressPosition;
  Vector2 scrollDelta;
  int clickCount = 0;
  float clickTime = 0.f;   // unscaled seconds of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool isTouch = false;

  Ref<GameObject> pointerEnter;     // the object under the pointer that received enter
  Ref<GameObject> pointerPress;     // the object that took the press (its down handler, else its click handler)
  Ref<GameObject> rawPointerPress;  // the object actually under the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;      // the object receiving the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // every object entered, from pointerEnter up to the root

  [[nodiscard]] bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
  // The camera of the canvas pressed, for world-space canvases (null on screen-space ones).
  Ref<Camera> pressEventCamera;
  Ref<Camera> enterEventCamera;
};

}  // namespace engine
