#pragma once
// The garage's settings and daily reward screens as code-made templates, in the garage's look: a light card with
// a dark title band over a dimmed world, bold text, rounded coloured buttons; screens pop in with a small
// overshoot.
//
//   SettingsScreen          sort order 6: sound and music sliders, low/medium/high graphics, the studio's pages,
//                           the privacy policy, the version, a close button
//   DailyRewardScreen       sort order 7: the seven day slots and the claim button (close while not ready)
//   ClaimDailyRewardScreen  sort order 8: the reward of the day and the tap-to-claim button
//
// Buttons carry names scripted input can press: "SettingsCloseButton", "LowQualityButton",
// "MediumQualityButton", "HighQualityButton", "InstagramButton", "YoutubeButton", "TiktokButton",
// "PrivacyPolicyButton", "ClaimDailyRewardButton", "TapToClaimButton". Sliders: "SoundSlider", "MusicSlider".
//
// The garage's main menu joins the daily rewards with AddDailyRewardOpener (the screen opens by itself when a
// reward is due, each time the garage shows) and opens the screens by these names from its own buttons.

#include <string_view>

namespace engine {
class Transform;
}

namespace crag {

class DailyRewardController;
class NorvaneScreen;

struct MenuScreens {
  static constexpr std::string_view Settings = "SettingsScreen";
  static constexpr std::string_view DailyReward = "DailyRewardScreen";
  static constexpr std::string_view ClaimDailyReward = "ClaimDailyRewardScreen";

  // Registers the templates once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Template(std::string_view name);

  // A "DailyRewardOpener" child of `garage` (a part of the garage's main menu that is enabled whenever the garage
  // shows) that opens the daily reward screen when a reward is due.
  static DailyRewardController* AddDailyRewardOpener(engine::Transform* garage);
};

// The builders, one file each.
void RegisterSettingsScreenTemplate();
void RegisterDailyRewardScreenTemplates();

}  // namespace crag
