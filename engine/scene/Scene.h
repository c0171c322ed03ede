#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or loading) scene: a list of root objects. Owned by the SceneManager.
class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle) : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  [[nodiscard]] int handle() const { return handle_; }
  // Activated: its objects are live. A scene still loading holds objects that have not woken yet.
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  [[nodiscard]] int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class SceneManager;
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = false;
  bool unloading_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
