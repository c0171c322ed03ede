/*
 * Keeps a weak list of option containers and the panel's visible flag, and groups the list by
 * category for drawing. Lookups lock the weak pointers first, so a container whose owner is gone
 * is skipped. Until Initialize has run the panel can't be shown, though containers may already be
 * added and edited by name. Every change of visibility passes through SetVisible, which raises the
 * event.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>

#include "engine/core/World.h"

#if CRAG_DEBUG_PANEL
#include "engine/debug/DebugPanelImGui.h"
#endif

namespace engine {

DebugConsole::DebugConsole(World& world) : world_(world) {}

DebugConsole::~DebugConsole() = default;

DebugConsole& DebugConsole::Current() { return World::Current().System<DebugConsole>(); }

void DebugConsole::Initialize() {
  if constexpr (!kPanelBuilt) return;
  if (initialized_) return;
  // Set before attaching and never cleared. If there is no window yet, the panel's OnInput sees
  // this flag and attaches later.
  initialized_ = true;
  AttachPanel();
}

void DebugConsole::AttachPanel() {
#if CRAG_DEBUG_PANEL
  world_.System<DebugPanelImGui>().Attach();
#endif
}

void DebugConsole::AddOptionContainer(const std::shared_ptr<DebugOptionContainer>& container) {
  if (!container) return;
  std::erase_if(containers_, [](const std::weak_ptr<DebugOptionContainer>& w) { return w.expired(); });
  for (const auto& existing : containers_) {
    if (existing.lock() == container) return;
  }
  containers_.push_back(container);
}

void DebugConsole::RemoveOptionContainer(const DebugOptionContainer& container) {
  std::erase_if(containers_, [&](const std::weak_ptr<DebugOptionContainer>& w) {
    const auto live = w.lock();
    return !live || live.get() == &container;
  });
}

std::vector<std::shared_ptr<DebugOptionContainer>> DebugConsole::Containers() const {
  std::vector<std::shared_ptr<DebugOptionContainer>> live;
  for (const auto& w : containers_) {
    if (auto c = w.lock()) live.push_back(std::move(c));
  }
  return live;
}

void DebugConsole::ShowPanel() {
  if (initialized_) SetVisible(true);
}

void DebugConsole::HidePanel() { SetVisible(false); }

void DebugConsole::TogglePanel() {
  if (visible_) {
    HidePanel();
  } else {
    ShowPanel();
  }
}

void DebugConsole::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // Stored before the event, so a handler that asks IsPanelVisible gets the new state.
  visible_ = visible;
  visibilityChanged_.Invoke(visible);
}

std::vector<DebugConsole::Category> DebugConsole::BuildView() const {
  std::vector<Category> view;
  // The reference returned lasts only until the next new category, since push_back may move the
  // vector; each call uses it at once.
  const auto categoryNamed = [&view](const std::string& name) -> Category& {
    for (Category& c : view) {
      if (c.name == name) return c;
    }
    view.push_back({name, {}, {}});
    return view.back();
  };
  for (const auto& container : Containers()) {
    // The pointers reach into the container's own vectors. The shared_ptr beside each keeps the
    // container alive, but adding to those vectors can leave the pointers dangling.
    for (DebugProperty& p : container->properties()) categoryNamed(p.category()).properties.emplace_back(container, &p);
    for (const DebugAction& a : container->actions()) categoryNamed(a.category).actions.emplace_back(container, &a);
  }
  return view;
}

std::shared_ptr<DebugOptionContainer> DebugConsole::Find(std::string_view name) const {
  for (const auto& w : containers_) {
    // With two containers of one name, the one added first wins.
    if (auto c = w.lock(); c && c->name() == name) return c;
  }
  return nullptr;
}

bool DebugConsole::SetProperty(std::string_view container, std::string_view property, const DebugValue& value) {
  const auto c = Find(container);
  DebugProperty* p = c ? c->FindProperty(property) : nullptr;
  return p && p->Set(value);
}

bool DebugConsole::InvokeAction(std::string_view container, std::string_view action) {
  const auto c = Find(container);
  return c && c->Invoke(action);
}

}  // namespace engine
