/*
 * Composes world placement from stored local values by walking up the parent chain on each call,
 * and edits the hierarchy. World setters convert into the parent's space and then go through the
 * local setters, which bump the version. An object sits either in its parent's child list or,
 * without a parent, in its scene's root list, so sibling and parenting code handles both lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  // Multiplied axis by axis without regard to rotation, so the skew from a rotated child under an
  // unevenly scaled parent is not represented.
  return Vector3::Scale(parent_->lossyScale(), localScale_);
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion rotation) {
  SetPosition(world);
  SetRotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move, and let the parent do the same. With scale 2, no rotation and
  // position (1,0,0), local (3,0,0) becomes (7,0,0).
  Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Ancestors are undone first, from the root down, then this transform's own steps in reverse: (7
  // - 1) / 2 = 3 for the example in TransformPoint.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
  auto safeDiv = [](float v, float s) { return s != 0.f ? v / s : 0.f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

Vector3 Transform::TransformVector(Vector3 local) const {
  // Like TransformPoint but without the translations: scale and rotation still apply at each
  // level.
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
  v = Quaternion::Inverse(localRotation_) * v;
  auto safeDiv = [](float x, float s) { return s != 0.f ? x / s : 0.f; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  // A local delta is turned by the world rotation but not scaled, so its length is in world units.
  SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion q = Quaternion::Euler(eulerDegrees);
  if (worldSpace) {
    // Multiplying on the left turns about the world axes; on the right, as below, about the
    // transform's own axes.
    SetRotation(q * rotation());
  } else {
    SetLocalRotation(localRotation_ * q);
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
  const Vector3 dir = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Each pass consumes one path segment: "arm/hand" looks for a direct child "arm", then for "hand"
// below it. The first child with a matching name wins with no backtracking, and an empty path
// returns null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // The walk starts at this transform, so it counts as its own child; a null ancestor gives
    // false.
    if (t == ancestor) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  if (Scene* scene = gameObject()->scene()) {
    auto& roots = scene->roots_;
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, when the list is one shorter: of three siblings, index 9 becomes
    // 2, the last place.
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), item);
  };
  if (parent_) {
    move(parent_->children_, this);
  } else if (Scene* scene = gameObject()->scene()) {
    move(scene->roots_, gameObject());
  }
  Touch();
}

void Transform::SetAsLastSibling() {
  // Both values lie past the end and rely on the clamp in SetSiblingIndex.
  SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30);
}

void Transform::AttachChild(Transform* child, int index) {
  // The default -1, or an index past the end, appends. The caller must already have taken the
  // child out of its old list.
  if (index < 0 || index > childCount()) {
    children_.push_back(child);
  } else {
    children_.insert(children_.begin() + index, child);
  }
  child->parent_ = this;
}

void Transform::DetachChild(Transform* child) {
  std::erase(children_, child);
  child->parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf includes the transform itself, so parenting to itself is refused too.
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  // World values are read before unlinking, because afterwards they would be composed through the
  // new parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  GameObject* go = gameObject();
  Scene* oldScene = go->scene();
  if (parent_) {
    parent_->DetachChild(this);
  } else if (oldScene) {
    std::erase(oldScene->roots_, go);
  }
  if (newParent) {
    newParent->AttachChild(this);
  } else if (oldScene) {
    oldScene->roots_.push_back(go);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // A parent axis of zero cannot be divided out, so the world scale is stored as it is.
    // Otherwise world scale 4 under a parent scale of 2 stores 2.
    auto safeDiv = [](float v, float s) { return s != 0.f ? v / s : v; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  Touch();
  if (World* world = go->world()) {
    Scene* newScene = newParent ? newParent->gameObject()->scene() : oldScene;
    // The scene is settled before RefreshActive, which may run callbacks that read it.
    if (newScene != oldScene) world->SetSceneRecursive(*go, newScene);
    world->RefreshActive(*go);
  }
}

}  // namespace engine
