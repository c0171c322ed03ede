#pragma once
// The rectangle of a UI object, a component beside its Transform. It stores its own anchors (fractions of the
// parent's rect), pivot (fraction of its own rect), anchoredPosition (pivot relative to the anchor reference
// point) and sizeDelta (size beyond the anchors' span), and computes its rect from the parent's.
//
// The Transform stays the home of rotation and scale, and it carries the computed local position (the pivot
// relative to the parent's pivot, in the parent's units), kept in step both ways: setting an anchor, size or
// position here writes the Transform at once, and a change made to the Transform's local position directly (a
// tween, game code) is taken back into anchoredPosition the next time this rect is read or laid out.
//
// Units: a screen-space canvas's root is placed at the screen centre and scaled by the canvas's scale factor, so
// every UI object's world space is window pixels, (0,0) at the bottom-left, y up. Under a world-space canvas the
// world space is the 3D world.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Selectable;
class Transform;

// The UI components of one object, filled by their OnEnable and emptied by their OnDisable, so the UI system
// walks a hierarchy without searching components.
struct UIComponentSlots {
  Canvas* canvas = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Graphic* graphic = nullptr;
  RectMask* mask = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  ContentSizeFitter* sizeFitter = nullptr;
  Selectable* selectable = nullptr;
};

class RectTransform final : public Component {
 public:
  enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
  enum class Edge : std::uint8_t { Left, Right, Top, Bottom };

  RectTransform() = default;
  // Copies the authored values; the copy's UI components register themselves when they are enabled.
  RectTransform(const RectTransform& other);

  // The object's RectTransform, added when it has none.
  static RectTransform* Of(GameObject* object);

  // ---- authored values ----
  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  [[nodiscard]] Vector2 anchoredPosition() const;
  [[nodiscard]] Vector3 anchoredPosition3D() const;
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetSizeDelta(Vector2 value);
  // Lower-left and upper-right corners relative to their anchors.
  [[nodiscard]] Vector2 offsetMin() const;
  [[nodiscard]] Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Sets the size on one axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the axis to a parent edge and places the rect `inset` from it with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Anchors centred, the given size at the given anchored position.
  void SetCentered(Vector2 size, Vector2 position = Vector2::zero());
  // Anchors at the parent's corners, so the rect fills the parent less the offsets.
  void Stretch(Vector2 offsetMin = Vector2::zero(), Vector2 offsetMax = Vector2::zero());

  // ---- computed ----
  // In local units, relative to the pivot.
  [[nodiscard]] Rect rect() const;
  [[nodiscard]] float width() const { return rect().width; }
  [[nodiscard]] float height() const { return rect().height; }
  // The pivot relative to the parent's pivot, as the Transform holds it.
  [[nodiscard]] Vector3 localPosition() const;
  void SetLocalPosition(Vector3 value);
  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 world);
  [[nodiscard]] Vector3 localScale() const;
  void SetLocalScale(Vector3 value);
  [[nodiscard]] Quaternion localRotation() const;
  void SetLocalRotation(Quaternion value);
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 localMatrix() const;
  // rect(), localMatrix() and SyncTransform() given the parent's rect, for a top-down walk that has it at hand:
  // each would otherwise recompute the whole chain of parent rects.
  [[nodiscard]] Rect RectIn(const Rect& parentRect) const;
  [[nodiscard]] Matrix4x4 LocalMatrixIn(const Rect& parentRect) const;
  // The same matrix with the local position SyncTransformIn worked out (it returns it).
  [[nodiscard]] Matrix4x4 LocalMatrixAt(Vector3 localPosition) const;
  Vector3 SyncTransformIn(const Rect& parentRect);
  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // ---- hierarchy ----
  [[nodiscard]] RectTransform* parentRect() const;
  // Keeps the rect where it is on screen (or in the world) when worldPositionStays is true.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void SetParent(RectTransform* parent, bool worldPositionStays = true);
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  [[nodiscard]] int childCount() const;
  [[nodiscard]] RectTransform* GetChild(int index) const;
  // The nearest enabled Canvas at or above this object, and the outermost one.
  [[nodiscard]] Canvas* canvas() const;
  [[nodiscard]] Canvas* rootCanvas() const;

  // ---- used by the UI system ----
  [[nodiscard]] UIComponentSlots& slots() { return slots_; }
  [[nodiscard]] const UIComponentSlots& slots() const { return slots_; }
  // Writes the computed local position into the Transform (after taking back a direct change to it).
  void SyncTransform();
  // A screen-space canvas root is placed by its canvas, not by anchors.
  void SetDrivenRoot(Vector2 size, Vector3 localPosition, float scale);
  void ClearDrivenRoot();
  [[nodiscard]] bool drivenRoot() const { return drivenRoot_; }
  // parentToSpace * the local matrix at `localPosition`; kept from the last call while every input has the same bits.
  [[nodiscard]] const Matrix4x4& ToSpace(const Matrix4x4& parentToSpace, Vector3 localPosition) const;

 private:
  // What the last ToSpace was made of, and its answer.
  struct SpaceKey {
    float parent[16];
    float position[3];
    float rotation[4];
    float scale[3];
  };
  struct SpaceCache {
    SpaceKey key{};
    Matrix4x4 toSpace;
    bool valid = false;
  };

  [[nodiscard]] Vector2 ParentSize() const;
  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] Vector2 AnchorReference() const { return AnchorReference(ParentRect()); }
  [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
  [[nodiscard]] Vector3 ComputedLocalPosition() const;
  [[nodiscard]] Vector3 ComputedLocalPosition(const Rect& parentRect) const;
  // Adopts a change made to the Transform's local position behind this component's back. The parent's rect is
  // only needed when there is a change; without one given it is computed then.
  void Pull(const Rect* parentRect = nullptr) const;
  void Push();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector3 anchoredPosition_{};  // z is the local z
  Vector2 sizeDelta_{100.f, 100.f};
  mutable Vector3 lastWritten_{};
  bool drivenRoot_ = false;
  Vector2 drivenSize_{};
  Vector3 drivenPosition_{};
  UIComponentSlots slots_;
  mutable SpaceCache space_;
};

}  // namespace engine
