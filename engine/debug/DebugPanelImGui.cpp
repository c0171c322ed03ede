/*
 * Draws the console's view with Dear ImGui and feeds it SDL events. Attach creates the ImGui
 * context and then hooks into the window's events and the renderer; context_ is non-null only
 * while that setup stands, and the other methods test it. Events toggle the panel through the
 * console, which owns the visible flag, and the post-render hook draws a frame only while that
 * flag is set. The view is rebuilt for each frame drawn, so added or dropped containers show up at
 * once.
 */
#include "engine/debug/DebugPanelImGui.h"

#if CRAG_DEBUG_PANEL

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <array>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/debug/DebugConsole.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// The toggle fires when the count of fingers down reaches exactly this number, so a fourth finger
// doesn't toggle again.
constexpr int kTapFingers = 3;

// One field; an edit goes straight to the setter.
void DrawProperty(DebugProperty& property) {
  const char* label = property.name().c_str();
  const DebugValue value = property.Get();
  ImGui::BeginDisabled(property.readOnly());
  switch (property.type()) {
    case DebugValueType::Bool: {
      bool v = std::get<bool>(value);
      if (ImGui::Checkbox(label, &v)) property.Set(v);
      break;
    }
    case DebugValueType::Int: {
      int v = std::get<int>(value);
      bool changed = false;
      if (const auto& r = property.range()) {
        // The range bounds are cut to whole numbers for an int: 0.5 to 3.9 gives a slider from 0
        // to 3.
        changed = ImGui::SliderInt(label, &v, static_cast<int>(r->min), static_cast<int>(r->max));
      } else {
        changed = ImGui::DragInt(label, &v);
      }
      if (changed) property.Set(v);
      break;
    }
    case DebugValueType::Float: {
      float v = std::get<float>(value);
      bool changed = false;
      if (const auto& r = property.range()) {
        changed = ImGui::SliderFloat(label, &v, static_cast<float>(r->min), static_cast<float>(r->max));
      } else {
        changed = ImGui::DragFloat(label, &v, 0.1f);
      }
      if (changed) property.Set(v);
      break;
    }
    case DebugValueType::String: {
      // Zero-filled, and at most 255 bytes are copied in, so the text always ends in a null.
      std::array<char, 256> buffer{};
      const std::string& text = std::get<std::string>(value);
      std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
      // True only on Enter, so the setter runs once per finished edit and not on each keystroke.
      if (ImGui::InputText(label, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue)) {
        property.Set(std::string(buffer.data()));
      }
      break;
    }
  }
  ImGui::EndDisabled();
}

}  // namespace

DebugPanelImGui::DebugPanelImGui(World& world) : world_(world) {}

DebugPanelImGui::~DebugPanelImGui() {
  // The hooks go first because their lambdas capture this and use the context. The backends then
  // shut down in reverse order of setup, while the context they work on still exists and is
  // current.
  eventHook_.reset();
  renderHook_.reset();
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

void DebugPanelImGui::OnInput() {
  // Catches the case where the console was initialised before a window existed: tried each frame
  // until a context is made.
  if (!context_ && world_.System<DebugConsole>().IsInitialized()) Attach();
}

void DebugPanelImGui::Attach() {
  Window* window = Window::Current();
  // Repeated calls are harmless, since an existing context ends the call here.
  if (context_ || Application::isHeadless() || !window) return;
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the game
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForOpenGL(window->sdlWindow(), window->glContext()) ||
      !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::Error("Debug panel: cannot set up Dear ImGui on this window");
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    // Back to null, so that Draw and the destructor don't touch the destroyed context. The hooks
    // are not installed yet at this point.
    context_ = nullptr;
    return;
  }
  eventHook_ = window->OnSdlEvent().Subscribe([this](const SDL_Event& event) { HandleEvent(event); });
  renderHook_ = world_.System<RenderSystem>().AddPostRenderHook([this] { Draw(); });
}

void DebugPanelImGui::HandleEvent(const SDL_Event& event) {
  DebugConsole& console = world_.System<DebugConsole>();
  switch (event.type) {
    case SDL_KEYDOWN:
      // Key repeats are ignored, or holding F1 would make the panel flicker. The return keeps this
      // key press from ImGui.
      if (event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
        console.TogglePanel();
        return;
      }
      break;
    case SDL_FINGERDOWN:
      if (++fingersDown_ == kTapFingers) console.TogglePanel();
      break;
    case SDL_FINGERUP:
      // Held at zero, because a finger that was already down when the hook was installed lifts
      // without having been counted.
      fingersDown_ = std::max(0, fingersDown_ - 1);
      break;
    default:
      break;
  }
  if (console.IsPanelVisible()) {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
  }
}

void DebugPanelImGui::Draw() {
  DebugConsole& console = world_.System<DebugConsole>();
  // Leaving before NewFrame keeps each ImGui frame paired with its Render.
  if (!context_ || !console.IsPanelVisible()) return;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawPanel(console);
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugPanelImGui::DrawPanel(DebugConsole& console) {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  // At most 420 wide, less on a narrow display: a width of 320 gives 300, a margin of 10 on each
  // side. Applied on first use only, so moving or resizing the window sticks.
  ImGui::SetNextWindowSize(ImVec2(std::min(420.f, io.DisplaySize.x - 20), io.DisplaySize.y - 20),
                           ImGuiCond_FirstUseEver);
  bool open = true;
  if (ImGui::Begin("Debug options", &open)) {
    // The view holds a shared_ptr to each container, so one whose owner lets go of it during an
    // action stays alive until drawing is done.
    const std::vector<DebugConsole::Category> view = console.BuildView();
    if (view.empty()) ImGui::TextDisabled("No option containers");
    for (const DebugConsole::Category& category : view) {
      if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
      for (const auto& [container, property] : category.properties) {
        // ImGui tells widgets apart by label within the ID stack. Pushing both pointers keeps
        // options with equal names separate.
        ImGui::PushID(container.get());
        ImGui::PushID(property);
        DrawProperty(*property);
        ImGui::PopID();
        ImGui::PopID();
      }
      for (const auto& [container, action] : category.actions) {
        ImGui::PushID(container.get());
        ImGui::PushID(action);
        if (ImGui::Button(action->name.c_str()) && action->invoke) action->invoke();
        ImGui::PopID();
        ImGui::PopID();
      }
    }
  }
  // ImGui requires End even when Begin returned false for a collapsed window.
  ImGui::End();
  // The close button clears open. Hiding waits until after End, so visibility handlers run outside
  // the window's Begin/End pair.
  if (!open) console.HidePanel();
}

}  // namespace engine

#endif
