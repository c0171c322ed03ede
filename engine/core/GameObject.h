#pragma once
// A named thing in a scene: a Transform plus components. Owned by its world; game code refers to it through
// Ref<GameObject> or a raw pointer for the length of a call.
//
// Active in hierarchy = active self, every ancestor active, and in a scene that has been activated. Templates
// (no scene) and objects of a scene still loading are therefore inactive: their Awake waits for activation.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  // Prefer World::CreateGameObject / GameObject::Create; the world must own every game object.
  explicit GameObject(std::string name);
  GameObject(const GameObject& other);  // name, tag, layer, active flag; components are cloned by Instantiate
  ~GameObject() override;

  // A new object in the scene being built (during a scene recipe) or the active scene, under `parent` if given.
  static GameObject* Create(std::string name, Transform* parent = nullptr);

  [[nodiscard]] Transform* transform() const { return transform_; }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] Scene* scene() const { return scene_; }
  [[nodiscard]] World* world() const { return world_; }
  [[nodiscard]] bool IsTemplate() const { return scene_ == nullptr; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->cloner_ = [](const Component& source) -> std::unique_ptr<Component> {
      if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(source));
      } else {
        return nullptr;
      }
    };
    component->typeKey_ = TypeKeyOf<T>();
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = ObjectCast<T>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* typed = ObjectCast<T>(c.get())) out.push_back(typed);
    }
  }
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* child : transform_->children()) {
      if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !IsTemplate()) return;
    GetComponents(out);
    for (Transform* child : transform_->children()) child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go = this; go; go = go->transform_->parent() ? go->transform_->parent()->gameObject() : nullptr) {
      if (!includeInactive && !go->activeInHierarchy_ && !go->IsTemplate()) continue;
      if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the Transform
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  World* world_ = nullptr;
  std::size_t worldSlot_ = 0;  // index in the world's object list, kept by the world so freeing needs no search
};

// ---- Component's lookups, which need GameObject ----------------------------------------------------------------
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
  gameObject_->GetComponents(out);
}

}  // namespace engine
