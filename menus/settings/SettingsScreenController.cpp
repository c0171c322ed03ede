/*
 * Turns each enabling of the screen into one tracked visit: OnEnable shows the stored volumes and
 * the active quality tier, then opens the visit with the slider values, and OnDisable reads the
 * same sliders again and closes it. The order in OnEnable matters, because the visit keeps
 * whatever the sliders read at that moment. Quality taps go through the tiers object, and the
 * buttons are repainted from the chosen level. An unwired slider, button or version text is
 * skipped.
 */
#include "menus/settings/SettingsScreenController.h"

#include "engine/app/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioSliderSetting.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"

namespace crag {

// A missing slider reads as 0, so the report then carries 0 for that volume both before and after.
float SettingsScreenController::ValueOf(const engine::Ref<engine::Slider>& slider) {
  const engine::Slider* s = slider.get();
  return s ? s->value() : 0.f;
}

void SettingsScreenController::ShowStoredVolume(const engine::Ref<engine::Slider>& slider) {
  engine::Slider* s = slider.get();
  if (auto* setting = s ? s->GetComponent<AudioSliderSetting>() : nullptr) setting->LoadVolume();
}

void SettingsScreenController::OnEnable() {
  settingsScreen = GetComponent<NorvaneScreen>();
  closing = false;
  // The sliders' settings show the stored levels only from their first frame on: show them now, so that the
  // visit starts from the levels in use.
  ShowStoredVolume(soundSlider);
  ShowStoredVolume(musicSlider);
  InitQualityButtons();
  if (engine::Text* version = versionText.get()) version->SetText("v" + engine::Application::version());
  const CragController* hub = CragController::Instance();
  // With no hub there is no run to ask about, and the visit counts as opened from the main menu.
  const SettingsOpenedFrom from = hub && hub->IsRunActive() ? SettingsOpenedFrom::PauseMenu
                                                            : SettingsOpenedFrom::MainMenu;
  // The time scale is 0 under the pause menu, where a scaled clock would stand still; hence the
  // unscaled one here and in OnDisable.
  visit.Open(from, ValueOf(soundSlider), ValueOf(musicSlider), GameTime::UnscaledTime());
}

void SettingsScreenController::OnDisable() {
  const int level = engine::QualitySettings::GetQualityLevel();
  // The index is checked against the level count before the lookup; outside it the report gets an
  // empty name.
  qualityLevelName = level >= 0 && level < engine::QualitySettings::levelCount()
                         ? engine::QualitySettings::level(level).name
                         : std::string();
  visit.Close(ValueOf(soundSlider), ValueOf(musicSlider), qualityLevelName, GameTime::UnscaledTime());
}

void SettingsScreenController::InitQualityButtons() {
  // A negative Low level stands for tiers not yet read; once it is 0 or more, later enablings skip
  // the read.
  if (tiers.Level(QualityTier::Low) < 0) tiers = SettingsQualityTiers::FromStore();
  ShowActiveTier(SaveLoadController::GetInt(SettingsQualityTiers::QualityOptionKey,
                                            engine::QualitySettings::GetQualityLevel()));
}

engine::Button* SettingsScreenController::ButtonOf(QualityTier tier) const {
  switch (tier) {
    case QualityTier::Low: return lowQualityButton.get();
    case QualityTier::Medium: return mediumQualityButton.get();
    case QualityTier::High: break;
  }
  // High leaves the switch by its break, so this return also covers a value outside the enum.
  return highQualityButton.get();
}

// Compares levels, not tiers: if Medium and High both map to level 3, both light up for 3, and a
// level that matches no tier leaves every button inactive.
void SettingsScreenController::ShowActiveTier(int level) {
  for (const QualityTier tier : {QualityTier::Low, QualityTier::Medium, QualityTier::High}) {
    engine::Button* button = ButtonOf(tier);
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    const bool active = tiers.Level(tier) == level;
    image->SetSprite(active ? qualityButtonActive : qualityButtonInactive);
    image->SetColor(active ? qualityButtonActiveColor : qualityButtonInactiveColor);
  }
}

// Reads picture and tint back from the button itself, so it tells what is on display rather than
// what is stored; both must match.
bool SettingsScreenController::IsTierShownActive(QualityTier tier) const {
  engine::Button* button = ButtonOf(tier);
  const auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
  return image && image->sprite() == qualityButtonActive && image->color() == qualityButtonActiveColor;
}

void SettingsScreenController::SetQuality(QualityTier tier) {
  // When Choose returns false the buttons keep showing the former tier.
  if (tiers.Choose(tier)) ShowActiveTier(tiers.Level(tier));
}

void SettingsScreenController::CloseSettingsScreen() {
  if (closing) return;  // a second tap while the screen goes would resume the game twice
  // Set before the calls below, so a tap arriving during them is already turned away; OnEnable
  // clears it for the next visit.
  closing = true;
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(settingsScreen.get(), false);
  if (CragController* hub = CragController::Instance()) hub->ResumeGame();
}

void SettingsScreenController::OpenInstagram() { engine::Application::OpenURL(instagramUrl); }
void SettingsScreenController::OpenYoutube() { engine::Application::OpenURL(youtubeUrl); }
void SettingsScreenController::OpenTiktok() { engine::Application::OpenURL(tiktokUrl); }
void SettingsScreenController::OpenPrivacyPolicy() { engine::Application::OpenURL(privacyPolicyUrl); }

}  // namespace crag
