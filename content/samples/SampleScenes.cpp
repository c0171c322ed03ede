/*
 * Hands each entry of the constexpr table to the scene manager, copying its name into an owned
 * string.
 */
#include "content/samples/SampleScenes.h"

#include <string>

#include "engine/scene/SceneManager.h"

namespace crag::samples {

void RegisterSampleScenes(engine::SceneManager& scenes) {
  for (const SampleSceneEntry& entry : kSampleScenes) scenes.Register(entry.buildIndex, std::string(entry.name), entry.recipe);
}

}  // namespace crag::samples
