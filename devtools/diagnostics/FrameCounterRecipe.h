#pragma once
// The frame counter as a scene carries it: a root object, hidden until someone shows it (the quality controller
// on debug-panel devices, its debug option, or the command line).

namespace engine {
class GameObject;
}

namespace crag::devtools {

engine::GameObject* BuildFrameCounter();

}  // namespace crag::devtools
