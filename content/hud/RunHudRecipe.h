#pragma once
// The plain in-run HUD of the game scene, built from the run's own components: brake and gas pedals in the bottom
// corners, the fuel gauge top left, the distance ruler with its checkpoints and best-distance marker top centre,
// and the run's coins and diamonds top right. One canvas below the screens, shown only during a run (RunHud).

namespace engine {
class GameObject;
}

namespace crag {

// Call from the game scene's recipe (in the scene being built). Returns the HUD's root.
engine::GameObject* BuildRunHud();

}  // namespace crag
