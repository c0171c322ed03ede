/*
 * Derives a UI object's rect, position and matrices from its anchors, pivot, anchoredPosition_ and
 * sizeDelta_, walking up the parent chain on demand. Setters follow one order: Pull takes in a
 * direct move of the Transform, the field changes, and Push writes the new local position out.
 * lastWritten_ ties the two together, as a Transform that differs from it was moved from outside.
 * A driven root skips the anchors and uses the size and position it was given.
 */
#include "engine/ui/RectTransform.h"

#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The slots, the driven state and the matrix cache start empty in the copy. lastWritten_ comes
// along so that a Transform still at that position is not taken for one moved directly.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      lastWritten_(other.lastWritten_) {}

RectTransform* RectTransform::Of(GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* rt = object->GetComponent<RectTransform>()) return rt;
  // One added here starts with centred anchors and a sizeDelta of 100 by 100.
  return object->AddComponent<RectTransform>();
}

// ---- authored values --------------------------------------------------------------------------------------------

Vector2 RectTransform::anchoredPosition() const {
  Pull();
  return {anchoredPosition_.x, anchoredPosition_.y};
}

Vector3 RectTransform::anchoredPosition3D() const {
  Pull();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  // A pending direct move has to be converted with the old anchors, since the new ones shift the
  // reference point it is measured from.
  Pull();
  anchorMin_ = value;
  Push();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Pull();
  anchorMax_ = value;
  Push();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Pull();
  anchorMin_ = min;
  anchorMax_ = max;
  Push();
}

// anchoredPosition_ keeps its value, so the rect shifts around its pivot point. Between coinciding
// anchors, a 100 wide rect going from pivot 0.5 to 0 moves right by 50.
void RectTransform::SetPivot(Vector2 value) {
  Pull();
  pivot_ = value;
  Push();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Pull();
  anchoredPosition_.x = value.x;
  anchoredPosition_.y = value.y;
  Push();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  Pull();
  anchoredPosition_ = value;
  Push();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Pull();
  sizeDelta_ = value;
  Push();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// The upper-right corner stays put. With sizeDelta 100, pivot 0.5 and position 0 the offsets are
// -50 and 50; setting the minimum to -30 gives sizeDelta 80 and position 10, so the maximum is
// still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - offsetMin();
  Pull();
  sizeDelta_ -= offset;
  anchoredPosition_.x += offset.x * (1.f - pivot_.x);
  anchoredPosition_.y += offset.y * (1.f - pivot_.y);
  Push();
}

// Weighting the shift by the pivot itself, not by its complement, keeps the lower-left corner in
// place instead.
void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  Pull();
  sizeDelta_ += offset;
  anchoredPosition_.x += offset.x * pivot_.x;
  anchoredPosition_.y += offset.y * pivot_.y;
  Push();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentSize();
  Pull();
  // The anchors already span part of the size. In a parent 400 wide with anchors 0 and 1, a size
  // of 300 needs a sizeDelta of -100.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  Push();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  Pull();
  const float anchor = fromEnd ? 1.f : 0.f;
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // The position is that of the pivot, so the inset grows by the part of the size between edge and
  // pivot. An inset of 10, size 40 and pivot 0.5 give 30 from the left, or -30 from the top
  // because y points up.
  const float position = fromEnd ? -inset - size * (1.f - pivot_[axis]) : inset + size * pivot_[axis];
  if (axis == 0) {
    anchoredPosition_.x = position;
  } else {
    anchoredPosition_.y = position;
  }
  Push();
}

void RectTransform::SetCentered(Vector2 size, Vector2 position) {
  Pull();
  // The pivot is reset too, so the position given is that of the rect's centre.
  anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  anchoredPosition_.x = position.x;
  anchoredPosition_.y = position.y;
  Push();
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
  Pull();
  anchorMin_ = {0.f, 0.f};
  anchorMax_ = {1.f, 1.f};
  // Offsets of 10 and -10 in a parent 200 wide give a sizeDelta of -20, hence a rect 180 wide.
  sizeDelta_ = offsetMax - offsetMin;
  const Vector2 position = offsetMin + Vector2::Scale(sizeDelta_, pivot_);
  anchoredPosition_.x = position.x;
  anchoredPosition_.y = position.y;
  Push();
}

// ---- computed ---------------------------------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

Rect RectTransform::rect() const {
  // The size comes from drivenSize_, so the walk up the parents ends here.
  if (drivenRoot_) return RectIn(Rect{});
  return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vector2 size;
  if (drivenRoot_) {
    size = drivenSize_;
  } else {
    // Anchors 0.25 and 0.75 in a parent 400 wide span 200, and a sizeDelta of 20 makes it 220.
    // With pivot 0.5 the rect then starts at -110, as its origin is the pivot.
    size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return {-Vector2::Scale(size, pivot_), size};
}

// The reference lies between the anchors at the pivot's fraction, in the parent's local space. In
// a parent running from -200 to 200, anchors 0 and 1 with pivot 0.25 put it at -100.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.min() + Vector2::Scale(parent.size(), anchor);
}

Vector3 RectTransform::ComputedLocalPosition() const {
  if (drivenRoot_) return drivenPosition_;
  return ComputedLocalPosition(ParentRect());
}

Vector3 RectTransform::ComputedLocalPosition(const Rect& parentRect) const {
  if (drivenRoot_) return drivenPosition_;
  // This may rewrite anchoredPosition_, so it has to come before the sum below.
  Pull(&parentRect);
  const Vector2 reference = AnchorReference(parentRect);
  return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, anchoredPosition_.z};
}

// With the reference at -100, a Transform moved to x = -60 yields an anchoredPosition of 40. It is
// const because getters need it too, hence the mutable fields.
void RectTransform::Pull(const Rect* parentRect) const {
  if (drivenRoot_ || gameObject() == nullptr) return;
  const Vector3 current = transform()->localPosition();
  // A parent's resize leaves this Transform at its old position, which still equals lastWritten_.
  // It therefore doesn't count as a move, and the next sync places the rect by its anchors.
  if (current == lastWritten_) return;
  const Vector2 reference = parentRect ? AnchorReference(*parentRect) : AnchorReference();
  anchoredPosition_ = {current.x - reference.x, current.y - reference.y, current.z};
  lastWritten_ = current;
}

void RectTransform::Push() { SyncTransform(); }

void RectTransform::SyncTransform() {
  if (gameObject() == nullptr) return;
  SyncTransformIn(drivenRoot_ ? Rect{} : ParentRect());
}

Vector3 RectTransform::SyncTransformIn(const Rect& parentRect) {
  if (gameObject() == nullptr) return {};
  // Computing pulls first, so a direct move is adopted here rather than overwritten.
  const Vector3 local = ComputedLocalPosition(parentRect);
  Transform* t = transform();
  if (!(t->localPosition() == local)) t->SetLocalPosition(local);
  lastWritten_ = local;
  return local;
}

void RectTransform::SetDrivenRoot(Vector2 size, Vector3 localPosition, float scale) {
  drivenRoot_ = true;
  drivenSize_ = size;
  drivenPosition_ = localPosition;
  Transform* t = transform();
  if (!(t->localPosition() == localPosition)) t->SetLocalPosition(localPosition);
  const Vector3 s{scale, scale, 1.f};
  if (!(t->localScale() == s)) t->SetLocalScale(s);
  // The whole local transform belongs to the canvas while driven, so any rotation is reset as
  // well.
  if (!(t->localRotation() == Quaternion::identity())) t->SetLocalRotation(Quaternion::identity());
  lastWritten_ = localPosition;
}

void RectTransform::ClearDrivenRoot() {
  if (!drivenRoot_) return;
  // Has to be cleared before Pull, which returns at once for a driven root. The rect's size comes
  // from anchors and sizeDelta_ again, while the Transform keeps its driven scale.
  drivenRoot_ = false;
  // From here the anchors place it again; keep it where it is.
  lastWritten_ = Vector3{std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f};
  // NaN equals nothing, so this converts the current position whatever it is.
  Pull();
}

Vector3 RectTransform::localPosition() const { return ComputedLocalPosition(); }

void RectTransform::SetLocalPosition(Vector3 value) {
  transform()->SetLocalPosition(value);
  Pull();
}

Vector3 RectTransform::position() const { return localToWorldMatrix().GetPosition(); }

void RectTransform::SetPosition(Vector3 world) {
  const RectTransform* parent = parentRect();
  Vector3 local = world;
  if (parent) {
    // The parent's matrix is built from computed positions, because the Transforms above may not
    // have been synced yet.
    local = parent->localToWorldMatrix().inverse().MultiplyPoint3x4(world);
  } else if (Transform* p = transform()->parent()) {
    local = p->InverseTransformPoint(world);
  }
  SetLocalPosition(local);
}

Vector3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(Vector3 value) { transform()->SetLocalScale(value); }
Quaternion RectTransform::localRotation() const { return transform()->localRotation(); }
void RectTransform::SetLocalRotation(Quaternion value) { transform()->SetLocalRotation(value); }

Matrix4x4 RectTransform::localMatrix() const {
  const Transform* t = transform();
  return Matrix4x4::TRS(ComputedLocalPosition(), t->localRotation(), t->localScale());
}

Matrix4x4 RectTransform::LocalMatrixIn(const Rect& parentRect) const {
  return LocalMatrixAt(ComputedLocalPosition(parentRect));
}

Matrix4x4 RectTransform::LocalMatrixAt(Vector3 localPosition) const {
  const Transform* t = transform();
  return Matrix4x4::TRS(localPosition, t->localRotation(), t->localScale());
}

// Holds a single entry, so the returned reference shows a new matrix after a call with other
// inputs. Copy it to keep it longer.
const Matrix4x4& RectTransform::ToSpace(const Matrix4x4& parentToSpace, Vector3 localPosition) const {
  const Transform* t = transform();
  const Quaternion rotation = t->localRotation();
  const Vector3 scale = t->localScale();
  SpaceKey key;
  std::memcpy(key.parent, parentToSpace.m, sizeof key.parent);
  const float position[3] = {localPosition.x, localPosition.y, localPosition.z};
  const float turn[4] = {rotation.x, rotation.y, rotation.z, rotation.w};
  const float size[3] = {scale.x, scale.y, scale.z};
  std::memcpy(key.position, position, sizeof key.position);
  std::memcpy(key.rotation, turn, sizeof key.rotation);
  std::memcpy(key.scale, size, sizeof key.scale);
  // The key consists of floats only, so the byte comparison sees no padding. It is stricter than
  // ==: 0 and -0 differ and cause a recalculation.
  if (!space_.valid || std::memcmp(&key, &space_.key, sizeof key) != 0) {
    space_.key = key;
    space_.toSpace = parentToSpace * Matrix4x4::TRS(localPosition, rotation, scale);
    space_.valid = true;
  }
  return space_.toSpace;
}

Matrix4x4 RectTransform::localToWorldMatrix() const {
  const Matrix4x4 local = localMatrix();
  // Rect parents supply computed positions; the first ancestor without a RectTransform hands over
  // to the plain Transform chain.
  if (const RectTransform* parent = parentRect()) return parent->localToWorldMatrix() * local;
  if (const Transform* p = transform()->parent()) return p->localToWorldMatrix() * local;
  return local;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.f};
  corners[1] = {r.xMin(), r.yMax(), 0.f};
  corners[2] = {r.xMax(), r.yMax(), 0.f};
  corners[3] = {r.xMax(), r.yMin(), 0.f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4 m = localToWorldMatrix();
  // Converts in place, so the caller's array needs room for four corners and no second buffer.
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

// ---- hierarchy --------------------------------------------------------------------------------------------------

RectTransform* RectTransform::parentRect() const {
  if (gameObject() == nullptr) return nullptr;
  Transform* p = transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
  Transform* t = transform();
  if (t->parent() == parent) return;
  if (!worldPositionStays) {
    // The authored values are kept and the position follows from the new parent, so a direct move
    // must be converted while the old parent's rect still applies.
    Pull();
    t->SetParent(parent, false);
    Push();
    return;
  }
  // Keep the rect's size and its pivot's world placement. The Transform does the placement from world values,
  // so both chains must hold their computed positions first.
  const Vector2 size = rect().size();
  // The order along the chain doesn't matter, as each position depends on the parent's rect and
  // not on its Transform.
  for (RectTransform* r = this; r; r = r->parentRect()) r->SyncTransform();
  if (parent) {
    if (auto* newParent = parent->gameObject()->GetComponent<RectTransform>()) {
      for (RectTransform* r = newParent; r; r = r->parentRect()) r->SyncTransform();
    }
  }
  t->SetParent(parent, true);
  // The Transform now holds the local position that keeps the pivot in place: take it as anchoredPosition, and
  // give the rect its old size under the new parent.
  lastWritten_ = Vector3{std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f};
  Pull();
  // A rect 200 wide with anchors 0 and 1 has a sizeDelta of -300 in a parent of 500 and needs -100
  // in one of 300.
  sizeDelta_ = size - Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_);
  Push();
}

int RectTransform::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { transform()->SetSiblingIndex(index); }
void RectTransform::SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
void RectTransform::SetAsLastSibling() { transform()->SetAsLastSibling(); }
int RectTransform::childCount() const { return transform()->childCount(); }

// The index counts all children of the Transform, so a child without a RectTransform gives null.
RectTransform* RectTransform::GetChild(int index) const {
  Transform* child = transform()->GetChild(index);
  return child ? child->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (const RectTransform* r = this; r; r = r->parentRect()) {
    if (r->slots_.canvas) return r->slots_.canvas;
  }
  return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  // Unlike canvas(), the walk goes on after a hit, so the last one found is the outermost.
  Canvas* found = nullptr;
  for (const RectTransform* r = this; r; r = r->parentRect()) {
    if (r->slots_.canvas) found = r->slots_.canvas;
  }
  return found;
}

}  // namespace engine
