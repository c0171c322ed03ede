#pragma once
// Base of everything attached to a GameObject. Lifecycle and physics callbacks are virtual and empty; the world
// schedules FixedUpdate, Update and LateUpdate only for components that override them (a component whose base
// version runs once is dropped from that list for good).
//
// Components are copied by Instantiate through their copy constructor: keep members copyable (Ref<T>, values,
// Event and Subscription, which copy as empty), or give the type a copy constructor that does the right thing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override = default;

  [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
  [[nodiscard]] Transform* transform() const;
  [[nodiscard]] const std::string& tag() const;
  [[nodiscard]] bool CompareTag(std::string_view tag) const;

  template <class T>
  [[nodiscard]] T* GetComponent() const;
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;

  // Active-and-enabled: the component receives its per-frame callbacks.
  [[nodiscard]] bool isActiveAndEnabled() const { return enabledState_; }
  [[nodiscard]] virtual bool IsEnabledSelf() const { return true; }
  // Creation order, the order of every callback list (scene order).
  [[nodiscard]] std::uint64_t Sequence() const { return sequence_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { scheduleOptOut_ |= kNoFixedUpdate; }
  virtual void Update() { scheduleOptOut_ |= kNoUpdate; }
  virtual void LateUpdate() { scheduleOptOut_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Copies this component (used by Instantiate); set by AddComponent<T>.
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

 protected:
  // Re-evaluates active-and-enabled after a change of the enabled flag (Behaviour).
  void RefreshEnabledState();

 private:
  friend class GameObject;
  friend class World;
  static constexpr std::uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;

  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  std::uint64_t sequence_ = 0;
  std::uint8_t scheduleOptOut_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;     // OnEnable has run and OnDisable has not
  bool inUpdateLists_ = false;
};

}  // namespace engine
