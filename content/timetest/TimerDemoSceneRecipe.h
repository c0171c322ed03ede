#pragma once

namespace engine {
class Scene;
}

namespace crag {

// The time-manager demo: the time manager, the demo driver and its card templates on one canvas. The driver
// makes the cards from the "EventRewardData" text resource when the scene wakes.
void BuildTimerDemoSceneRecipe(engine::Scene& scene);

}  // namespace crag
