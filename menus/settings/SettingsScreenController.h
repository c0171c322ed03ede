#pragma once
// The settings screen, opened from the garage's main menu and from the pause menu: the sound and music volume
// sliders (their AudioSliderSetting components store the levels and apply them to the mixers; this screen only
// reads their values for its report), the three graphics quality tiers, the app's version, and buttons that open
// the studio's social pages and the privacy policy in the system browser (http and https addresses only).
//
// Closing it hides it and resumes the game, whichever menu it was opened from (once per visit, however often the
// close button is tapped). Each visit sends one "settings"
// report when the screen goes away, with the volumes before and after, the quality level in use, the time spent
// and whether it was opened from the main menu (told by whether a run is under way, not by the time scale).

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/screens/NorvaneScreen.h"
#include "menus/settings/SettingsQualityTiers.h"
#include "menus/settings/SettingsVisit.h"

namespace crag {

class SettingsScreenController : public engine::Behaviour {
 public:
  // ---- designer data ----
  engine::Ref<engine::Slider> soundSlider;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Button> lowQualityButton, mediumQualityButton, highQualityButton;
  std::shared_ptr<engine::Sprite> qualityButtonActive, qualityButtonInactive;
  // The tint that goes with each picture (the pictures are plain shapes).
  engine::Color qualityButtonActiveColor = engine::Color::white();
  engine::Color qualityButtonInactiveColor = engine::Color::white();
  engine::Ref<engine::Text> versionText;
  std::string instagramUrl, youtubeUrl, tiktokUrl, privacyPolicyUrl;

  void SetLowQuality() { SetQuality(QualityTier::Low); }
  void SetMediumQuality() { SetQuality(QualityTier::Medium); }
  void SetHighQuality() { SetQuality(QualityTier::High); }
  void CloseSettingsScreen();
  void OpenInstagram();
  void OpenYoutube();
  void OpenTiktok();
  void OpenPrivacyPolicy();

  [[nodiscard]] int LowQualityLevel() const { return tiers.Level(QualityTier::Low); }
  [[nodiscard]] int MediumQualityLevel() const { return tiers.Level(QualityTier::Medium); }
  [[nodiscard]] int HighQualityLevel() const { return tiers.Level(QualityTier::High); }
  [[nodiscard]] bool IsTierShownActive(QualityTier tier) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitQualityButtons();
  void SetQuality(QualityTier tier);
  void ShowActiveTier(int level);
  [[nodiscard]] engine::Button* ButtonOf(QualityTier tier) const;
  [[nodiscard]] static float ValueOf(const engine::Ref<engine::Slider>& slider);
  static void ShowStoredVolume(const engine::Ref<engine::Slider>& slider);

  engine::Ref<NorvaneScreen> settingsScreen;
  SettingsQualityTiers tiers;  // computed at the first enabling, kept for this screen's lifetime
  SettingsVisit visit;
  std::string qualityLevelName;
  bool closing = false;
};

}  // namespace crag
