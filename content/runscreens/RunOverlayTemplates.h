#pragma once

namespace crag {

// The ad break, the double-coins offer, the pause menu and the in-game screen, in that order (each refers to the
// ones before it).
void RegisterRunOverlayTemplates();

}  // namespace crag
