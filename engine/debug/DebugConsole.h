#pragma once
// The debug console kit: option containers shown on a panel, grouped by category, once the kit has been
// initialised for this run (the game's gate decides when). The panel opens with F1 or a three-finger tap in a
// window (DebugPanelImGui draws it), or with ShowPanel; its visibility is announced on PanelVisibilityChanged.
//
// Built with CRAG_DEBUG_PANEL off, the interface stays and does nothing: Initialize is ignored, IsInitialized()
// is false, containers can be added and removed harmlessly and the panel never shows. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/debug/DebugOptionContainer.h"
#include "engine/event/Event.h"

namespace engine {

class World;

class DebugConsole final : public WorldSystem {
 public:
#if CRAG_DEBUG_PANEL
  static constexpr bool kPanelBuilt = true;
#else
  static constexpr bool kPanelBuilt = false;
#endif

  // One category of the panel: its properties and actions from every container, in container order.
  struct Category {
    std::string name;
    std::vector<std::pair<std::shared_ptr<DebugOptionContainer>, DebugProperty*>> properties;
    std::vector<std::pair<std::shared_ptr<DebugOptionContainer>, const DebugAction*>> actions;
  };

  explicit DebugConsole(World& world);
  ~DebugConsole() override;
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  [[nodiscard]] static DebugConsole& Current();

  // Once initialised the kit stays so for the rest of the run. With a window open, the panel's drawing and its
  // F1 / three-finger toggle attach here.
  void Initialize();
  [[nodiscard]] bool IsInitialized() const { return initialized_; }

  // Adding the same container twice keeps one entry. Containers whose owner dropped them disappear on their own.
  void AddOptionContainer(const std::shared_ptr<DebugOptionContainer>& container);
  void RemoveOptionContainer(const DebugOptionContainer& container);
  [[nodiscard]] std::vector<std::shared_ptr<DebugOptionContainer>> Containers() const;

  // Only an initialised kit shows its panel.
  void ShowPanel();
  void HidePanel();
  void TogglePanel();
  [[nodiscard]] bool IsPanelVisible() const { return visible_; }
  [[nodiscard]] Event<bool>& PanelVisibilityChanged() { return visibilityChanged_; }

  // What the panel draws, categories in order of first appearance.
  [[nodiscard]] std::vector<Category> BuildView() const;

  // Edits as the panel makes them, by names (the panel's model, also for tools and tests).
  bool SetProperty(std::string_view container, std::string_view property, const DebugValue& value);
  bool InvokeAction(std::string_view container, std::string_view action);

 private:
  void SetVisible(bool visible);
  [[nodiscard]] std::shared_ptr<DebugOptionContainer> Find(std::string_view name) const;
  void AttachPanel();

  World& world_;
  bool initialized_ = false;
  bool visible_ = false;
  std::vector<std::weak_ptr<DebugOptionContainer>> containers_;
  Event<bool> visibilityChanged_;
};

}  // namespace engine
