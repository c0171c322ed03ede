/*
 * Draws the garage's ground only while no run is on, following the run's start and end events.
 */
#include "content/levels/GarageGround.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/CragController.h"

namespace crag {

void GarageGround::OnEnable() {
  CragController* hub = CragController::Instance();
  if (!hub) return;
  listeners += hub->OnGameStart.Subscribe([this] { Show(false); }, Key());
  listeners += hub->OnGameEnd.Subscribe([this] { Show(true); }, Key());
  // Settles the state when enabled in the middle of a run, whose start event has passed.
  Show(!hub->IsRunActive());
}

void GarageGround::OnDisable() { listeners.Clear(); }

void GarageGround::Show(bool shown) {
  // Only the renderer is switched; deactivating the object would drop the listeners and miss the
  // run's end.
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(shown);
}

}  // namespace crag
