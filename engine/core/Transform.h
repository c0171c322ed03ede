#pragma once
// Position, rotation and scale in a hierarchy. Local values are stored; world values are composed on demand
// (hierarchies here are shallow). Children are listed in sibling order.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // copies local values only; the hierarchy is rebuilt by Instantiate

  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; Touch(); }
  void SetLocalScale(Vector3 s) { localScale_ = s; Touch(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  [[nodiscard]] Vector3 position() const;
  [[nodiscard]] Quaternion rotation() const;
  [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  [[nodiscard]] Vector3 lossyScale() const;
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 world, Quaternion rotation);

  [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
  [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
  [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }

  [[nodiscard]] Matrix4x4 localToWorldMatrix() const;
  [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const;
  [[nodiscard]] Vector3 TransformVector(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformVector(Vector3 world) const;

  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

  [[nodiscard]] Transform* parent() const { return parent_; }
  // worldPositionStays: keep the world placement (true) or the local values (false).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] Transform* root() const;
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  [[nodiscard]] Transform* Find(std::string_view pathOrName) const;  // "a/b/c" or a direct child's name
  [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Bumped on every change to this transform or an ancestor's parenting; renderers and physics compare it.
  [[nodiscard]] std::uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void Touch() { ++version_; }
  void AttachChild(Transform* child, int index = -1);
  void DetachChild(Transform* child);

  Vector3 localPosition_{};
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_{1.f, 1.f, 1.f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint32_t version_ = 0;
};

}  // namespace engine
