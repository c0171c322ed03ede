#pragma once
// Draws the debug console's panel with Dear ImGui in the game window, and opens and closes it on F1 or a
// three-finger tap. It listens to the window's SDL events and draws in the renderer's post-render hook, so it
// needs an open window: headless runs never attach. Only built with CRAG_DEBUG_PANEL.
//
// Properties show as checkboxes, sliders (ranged numbers), drag fields and text fields; read-only ones greyed;
// actions as buttons; all grouped under one collapsible header per category. Edits go through the property's
// setter, the same path as DebugConsole::SetProperty.

#if CRAG_DEBUG_PANEL

#include "engine/core/WorldSystem.h"
#include "engine/event/Subscription.h"

union SDL_Event;
struct ImGuiContext;

namespace engine {

class DebugConsole;
class World;

class DebugPanelImGui final : public WorldSystem {
 public:
  explicit DebugPanelImGui(World& world);
  ~DebugPanelImGui() override;
  DebugPanelImGui(const DebugPanelImGui&) = delete;
  DebugPanelImGui& operator=(const DebugPanelImGui&) = delete;

  // Sets up ImGui on the current window and hooks in; nothing without a window (tried again each frame while the
  // console is initialised, so a window opened later is picked up).
  void Attach();
  [[nodiscard]] bool attached() const { return context_ != nullptr; }

  void OnInput() override;

 private:
  void HandleEvent(const SDL_Event& event);
  void Draw();
  void DrawPanel(DebugConsole& console);

  World& world_;
  ImGuiContext* context_ = nullptr;
  Subscription eventHook_;
  Subscription renderHook_;
  int fingersDown_ = 0;
};

}  // namespace engine

#endif
