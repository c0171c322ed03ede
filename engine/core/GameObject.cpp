/*
 * Builds each game object around a Transform, which both constructors put in the component list
 * first. Later changes are reported to the world, if the object has one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  typeKey_ = TypeKeyOf<GameObject>();
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->gameObject_ = this;
  transform->typeKey_ = TypeKeyOf<Transform>();
  components_.push_back(std::move(transform));
}

// Scene and world stay null in the copy, so it starts as an inactive template.
GameObject::GameObject(const GameObject& other)
    : Object(other), tag_(other.tag_), layer_(other.layer_), activeSelf_(other.activeSelf_) {
  typeKey_ = TypeKeyOf<GameObject>();
  auto transform = std::make_unique<Transform>(*other.transform_);
  transform_ = transform.get();
  transform->gameObject_ = this;
  transform->typeKey_ = TypeKeyOf<Transform>();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateGameObject(std::move(name), parent);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (world_) world_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The reference stays valid after the move below, which transfers ownership without relocating
  // the component.
  Component& c = *component;
  c.gameObject_ = this;
  c.sequence_ = world_ ? world_->NextSequence() : 0;
  components_.push_back(std::move(component));
  if (world_) world_->NoteFindableChange();
  // Comes last, so the world sees the component with its owner, sequence and list entry in place.
  if (world_) world_->RefreshComponent(c);
}

}  // namespace engine
