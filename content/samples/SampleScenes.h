#pragma once
// The framework samples' scenes. None of them is reached from the game: a developer starts one by name with
// `crag --scene NAME`, in a window or headless.

#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace crag::samples {

struct SampleSceneEntry {
  int buildIndex;
  std::string_view name;
  void (*recipe)(engine::Scene&);
};

// The composite skills, the strategy vehicle, the weighted pool and the rewards, after the game's own scenes.
inline constexpr int kFirstSampleSceneIndex = 10;

void BuildSkillsSampleScene(engine::Scene& scene);
void BuildVehiclesSampleScene(engine::Scene& scene);
void BuildPoolSampleScene(engine::Scene& scene);
void BuildRewardsSampleScene(engine::Scene& scene);

inline constexpr SampleSceneEntry kSampleScenes[] = {
    {kFirstSampleSceneIndex, "sample-skills", BuildSkillsSampleScene},
    {kFirstSampleSceneIndex + 1, "sample-vehicles", BuildVehiclesSampleScene},
    {kFirstSampleSceneIndex + 2, "sample-pool", BuildPoolSampleScene},
    {kFirstSampleSceneIndex + 3, "sample-rewards", BuildRewardsSampleScene},
};

void RegisterSampleScenes(engine::SceneManager& scenes);

}  // namespace crag::samples
