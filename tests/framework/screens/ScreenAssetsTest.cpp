// The shipped tween steps and screen templates: every step file loads as its type, and the templates come up
// and go away through the manager.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/io/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/screens/TweenAnimationSO.h"
#include "framework/screens/TweenScaleInAndVobbleAnim.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace crag {
namespace {

// Checks the shipped screen data against the real loaders. Step files in the config folder must
// load as the type they name, bad step names must give null with an error each, and the shipped
// templates must come up through the manager and fade while game time stands still. The log counts
// matter as much as the pointers, since they show that nothing was reported on the way.
class ScreenAssetsTest : public testing::ScreenFixture {};

TEST_F(ScreenAssetsTest, EveryTweenStepFileLoadsAsItsType) {
  int steps = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::AssetDatabase::AssetRoot() / "config")) {
    const std::optional<engine::Json> json = engine::ReadJsonFile(entry.path());
    if (!json || !json->is_object() || !json->contains("type")) continue;
    const std::string type = (*json)["type"].get<std::string>();
    if (!type.starts_with("Tween")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++steps;
    TweenAnimationSO* step = TweenAnimationSO::Load(entry.path().stem().string());
    ASSERT_NE(step, nullptr);
    // The text from typeid depends on the platform and may carry namespace marks, so the type is
    // searched for inside it instead of compared whole.
    EXPECT_NE(std::string(typeid(*step).name()).find(type), std::string::npos);
  }
  // Without this floor the test would also pass if the loop matched no step file at all.
  EXPECT_GE(steps, 4);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);

  auto* scaleIn = dynamic_cast<TweenScaleInAndVobbleAnim*>(TweenAnimationSO::Load("screen_scale_in"));
  ASSERT_NE(scaleIn, nullptr);
  EXPECT_EQ(scaleIn->scaleUpEase, engine::Ease::OutBack);
}

TEST_F(ScreenAssetsTest, AStepFileOfAnUnknownTypeOrNameGivesNothing) {
  EXPECT_EQ(TweenAnimationSO::Load("screen_configs"), nullptr);
  EXPECT_EQ(TweenAnimationSO::Load("no_such_step"), nullptr);
  EXPECT_EQ(TweenAnimationSO::Load("../config/screen_fade_in"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 3);
}

TEST_F(ScreenAssetsTest, TheShippedScreensLoadAtStartAndShowAndHideOnRealTime) {
  RegisterScreenTemplates();
  ScreenManager& manager = Manager();
  // Replaces the fixture's empty config before Initialize, because a manager runs its
  // initialisation only once.
  manager._screenConfig = engine::AssetDatabase::LoadConfig<ScreenConfigsSO>(ScreenConfigsAsset);
  ASSERT_TRUE(manager.Initialize());
  ASSERT_TRUE(manager.IsLoaded("SampleScreen"));
  ASSERT_TRUE(manager.IsLoaded("LoadingCurtain"));

  engine::Time::SetTimeScale(0.f);
  NorvaneScreen* curtain = ScreenConfigsSO::ResolveTemplate(std::string(LoadingCurtainTemplate));
  NorvaneScreen* copy = manager.LoadScreen(curtain, true, true, 1.3f);
  auto* group = copy->GetComponent<NorvaneScreenTweenAnimation>()->targetCanvasGroup.get();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  // The auto-unload falls due at 1.3 s and this wait ends at 1.7 s, which leaves 0.4 s for the
  // outro.
  Seconds(1.2);
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
