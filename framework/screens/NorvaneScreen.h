#pragma once
// The root component of every screen: a UI canvas object that the ScreenManager copies from a template, queues
// by sort order and shows or hides. Show, Hide and HideAndReset are the manager's; game code loads and unloads
// screens through the manager.
//
// A screen initialises itself before it is first shown and whenever its object becomes enabled: it resolves its
// animation, finds its canvas and its INorvaneConfiguration components, initialises those in order and sets the
// canvas sorting order. A configuration that fails keeps the screen from being shown or hidden at all.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace crag {

class INorvaneConfiguration;
class INorvaneScreenAnimation;

class NorvaneScreen : public engine::Behaviour {
 public:
  static constexpr std::string_view UILayerName = "UI";

  NorvaneScreen() = default;
  // Copies the designer's fields; the copy initialises itself.
  NorvaneScreen(const NorvaneScreen& other);

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] int SortOrder() const { return _sortOrder; }

  // ---- the screen manager's ----
  void Show();
  void Hide();
  void HideAndReset();

  // True when ready to be shown; also runs when the object becomes enabled.
  bool Initialize();
  [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
  [[nodiscard]] bool IsInActiveQueue() const { return _isInActiveQueue; }
  // The resolved animation (null before initialisation or when the screen has none).
  [[nodiscard]] INorvaneScreenAnimation* ScreenAnimation() const;

  // Set-up of a new screen object (what adding the component does in an editor): the object goes on the "UI"
  // layer, gets a screen-space overlay canvas at this sort order with a 960x540 "expand" scaler, and a first
  // child with a canvas group, centred (a new "Panel" child unless the first child can take the group).
  void Reset();

  void OnEnable() override;

  // ---- designer data ----
  std::string _name;      // the registry key; two templates with one name are one screen
  int _sortOrder = 0;     // canvas sorting order and queue index, 0 .. numQueues - 1
  // A scene object carrying a component that implements INorvaneScreenAnimation, or an object (component or
  // configuration asset) that implements it; may be empty.
  engine::Ref<engine::Object> screenAnimationObject;

 private:
  friend class ScreenManager;

  bool CheckInitialized(std::string_view action);
  void ResetConfigurations();
  void HideNow();
  // Taken out of its queue before it was ever shown (the manager's UnloadScreen of a waiting screen).
  void Withdraw(bool reset);

  engine::Ref<engine::Object> _screenAnimation;  // the object that implements the interface
  bool _isInActiveQueue = false;
  bool _isInitialized = false;
  engine::Ref<engine::Canvas> _canvas;
  std::vector<engine::Ref<engine::Component>> _configurations;
};

}  // namespace crag
