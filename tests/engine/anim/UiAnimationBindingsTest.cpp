/*
 * Plays one JSON clip on a small UI tree and checks that it reaches a CanvasGroup's alpha, an
 * Image's colour and an Image's sprite. The bindings are registered before the controller is
 * loaded, and the clip's values are read back from the components partway through and after the
 * end.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/UiAnimationBindings.h"
#include "engine/core/World.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class UiAnimationBindingsTest : public crag::testing::EngineTest {};

TEST_F(UiAnimationBindingsTest, ClipsDriveCanvasGroupAlphaImageColourAndSprite) {
  auto sprite = std::make_shared<Sprite>();
  // Sprite keys hold names, and this callback turns them into sprites; an unknown name such as
  // "none" gives null, which clears the image.
  RegisterUiAnimationBindings([sprite](const std::string& name) { return name == "star" ? sprite : nullptr; });
  auto controller = AnimatorControllerLoader::FromJson(Json::parse(R"({
    "clips": {"Show": {"length": 1, "curves": [
      {"path": "", "type": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [1, 1]], "interpolation": "Linear"},
      {"path": "Icon", "type": "Image", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [1, 0, 0, 0.5]]],
       "interpolation": "Linear"},
      {"path": "Icon", "type": "Image", "property": "sprite", "keys": [[0, "none"], [0.5, "star"]]}]}},
    "states": [{"name": "Show", "clip": "Show"}]})"),
                                                       "show");
  ASSERT_TRUE(controller);
  GameObject* screen = world().CreateGameObject("Screen");
  auto* group = screen->AddComponent<CanvasGroup>();
  // The empty path in the clip means the Animator's own object, and "Icon" means this child.
  auto* icon = world().CreateGameObject("Icon", screen->transform())->AddComponent<Image>();
  screen->AddComponent<Animator>()->SetController(controller);
  // At 0.25 s alpha is 0.25, and the sprite key at 0.5 has not been reached.
  Seconds(0.25);
  EXPECT_NEAR(group->alpha(), 0.25f, 0.02f);
  EXPECT_EQ(icon->sprite(), nullptr);
  // 1.25 s is past the 1 s length, and the clip does not loop, so the final values hold exactly.
  Seconds(1.0);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(icon->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(icon->sprite(), sprite);
}

}  // namespace
}  // namespace engine
