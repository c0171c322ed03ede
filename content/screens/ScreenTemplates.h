#pragma once
// Screen templates made as code: each is a canvas object with its NorvaneScreen, a full-screen "Panel" that the
// house tween animation fades and scales, and its contents. The screen manager's list of screens loaded at start
// is assets/config/screen_configs.json.
//
//   SampleScreen     sort order 2: a light card with a title, a line of text and the coin counter; pops in with
//                    a small overshoot while fading in, fades out
//   LoadingCurtain   sort order 9: a dark full-screen curtain with "Loading..." that fades in and out, shown with
//                    an automatic unload between scenes of a run

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace crag {

class NorvaneScreen;
class NorvaneScreenTweenAnimation;

inline constexpr std::string_view SampleScreenTemplate = "SampleScreen";
inline constexpr std::string_view LoadingCurtainTemplate = "LoadingCurtain";
inline constexpr std::string_view ScreenConfigsAsset = "screen_configs";

void RegisterScreenTemplates();

// Makes `root` a screen of that name and sort order with a full-screen panel (returned as the animation's
// targets) animated by the named tween step assets.
NorvaneScreenTweenAnimation* SetUpTweenScreen(engine::GameObject& root, std::string name, int sortOrder,
                                              const std::vector<std::string_view>& intro,
                                              const std::vector<std::string_view>& outro, bool simultaneous);
// The same for a screen component already on `root` (a screen type of its own, such as a pop-up's).
NorvaneScreenTweenAnimation* SetUpTweenScreen(engine::GameObject& root, NorvaneScreen& screenOnRoot, std::string name,
                                              int sortOrder, const std::vector<std::string_view>& intro,
                                              const std::vector<std::string_view>& outro, bool simultaneous);

}  // namespace crag
