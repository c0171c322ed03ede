#pragma once
// Registers every scene recipe and template family of the game with the engine.

namespace engine {
class World;
}

namespace crag {

void RegisterContent(engine::World& world);

}  // namespace crag
