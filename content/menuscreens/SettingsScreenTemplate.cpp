/*
 * Builds the settings screen in code and registers it as a template. One SettingsScreenController
 * on the root receives the clicks of all the buttons, and it is added before them because each
 * listener is bound to it. Volume works differently: each slider carries its own
 * AudioSliderSetting, which ties it to a mixer and a key, and the controller merely gets a
 * reference to the slider. Page addresses, quality sprites and colours are handed to the
 * controller as data.
 */
#include <string>

#include "content/menuscreens/MenuScreenKit.h"
#include "content/menuscreens/MenuScreenTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioSliderSetting.h"
#include "menus/settings/SettingsScreenController.h"

namespace crag {
namespace {

using runkit::Hex;

constexpr int settingsOrder = 6;
constexpr engine::Vector2 cardSize{620.f, 440.f};
// Rows share two columns measured from the card's centre. Labels 160 wide cover x = -280 to -120
// and sliders 320 wide cover -90 to 230, inside the card's -310 to 310.
constexpr float labelX = -200.f;
constexpr float controlX = 70.f;

// The studio's pages and the privacy policy (scene data of the screen).
constexpr const char* InstagramUrl = "https://www.instagram.com/norvanegames";
constexpr const char* YoutubeUrl = "https://www.youtube.com/@norvanegames";
constexpr const char* TiktokUrl = "https://www.tiktok.com/@norvanegames";
constexpr const char* PrivacyPolicyUrl = "https://norvanegames.com/privacy-policy";

// Builds one label and slider pair at height `y`. `mixer` names the mixer asset to load and `key`
// the volume it drives; the pair must match, since nothing here checks it.
engine::Slider* VolumeRow(const char* name, const char* label, engine::Transform* card, float y,
                          std::string_view mixer, std::string_view key) {
  // The label is renamed after its slider, giving for example "SoundSliderLabel", so the two rows
  // can be told apart by name.
  menukit::Ink("Label", card, label, 24, {labelX, y}, {160.f, 40.f}, true)->gameObject()->SetName(
      std::string(name) + "Label");
  engine::Slider* slider = engine::UIFactory::CreateSlider(name, card, {320.f, 28.f});
  slider->GetComponent<engine::RectTransform>()->SetAnchoredPosition({controlX, y});
  auto* setting = slider->gameObject()->AddComponent<AudioSliderSetting>();
  setting->_slider = slider;
  setting->_mixer = engine::AudioMixer::Load(mixer);
  // Copied into an owned string, so the setting does not depend on the lifetime of the caller's
  // view.
  setting->_key = std::string(key);
  return slider;
}

// A template so that any member function pointer of the controller can be passed through to the
// listener. The method's name travels beside it as text and is not checked against it, so renaming
// a method means changing both.
template <class Method>
engine::Button* Action(const char* name, engine::Transform* parent, const char* label, const char* color,
                       engine::Vector2 at, engine::Vector2 size, int textSize, SettingsScreenController* settings,
                       Method method, const char* methodName) {
  engine::Button* button = runkit::Button(name, parent, label, Hex(color), at, size);
  // Replaces the text size that the shared button builder chose. A button without a text is left
  // as it is.
  if (auto* text = button->GetComponentInChildren<engine::Text>()) text->SetFontSize(textSize);
  button->onClick.AddPersistentListener(settings, method, methodName);
  return button;
}

void BuildSettingsScreen(engine::GameObject& root) {
  engine::Transform* card = menukit::CardScreen(root, MenuScreens::Settings, settingsOrder, cardSize, "SETTINGS");
  auto* settings = root.AddComponent<SettingsScreenController>();
  const float top = cardSize.y * 0.5f;

  // Sits on the title band's centre line: y = 220 - 32 = 188, with the band covering 156 to 220.
  // Its left edge at x = 246 clears the title's box, which ends at 240.
  Action("SettingsCloseButton", card, "X", "#E53935", {cardSize.x * 0.5f - 40.f, top - 32.f}, {48.f, 48.f}, 26,
         settings, &SettingsScreenController::CloseSettingsScreen, "CloseSettingsScreen");

  settings->soundSlider = VolumeRow("SoundSlider", "SOUND", card, 112.f, "SfxMixer",
                                    AudioController::SfxAudioMixerVolume);
  settings->musicSlider = VolumeRow("MusicSlider", "MUSIC", card, 56.f, "MusicMixer",
                                    AudioController::MusicAudioMixerVolume);

  menukit::Ink("GraphicsLabel", card, "GRAPHICS", 24, {labelX, -8.f}, {160.f, 40.f}, true);
  // The chosen tier differs from the others in both shape and colour: tighter corners and green
  // against rounder corners and grey.
  settings->qualityButtonActive = engine::UISprites::RoundedRect(12);
  settings->qualityButtonInactive = engine::UISprites::RoundedRect(22);
  settings->qualityButtonActiveColor = Hex("#4CAF50");
  settings->qualityButtonInactiveColor = Hex("#90A4AE");
  constexpr engine::Vector2 tierSize{104.f, 50.f};
  // All three tiers start in the inactive grey, so none looks chosen until the controller marks
  // one. Buttons 104 wide at steps of 118 leave gaps of 14. Unlike the other buttons, these are
  // kept on the controller because their look changes.
  settings->lowQualityButton = Action("LowQualityButton", card, "LOW", "#90A4AE", {controlX - 118.f, -8.f}, tierSize,
                                      20, settings, &SettingsScreenController::SetLowQuality, "SetLowQuality");
  settings->mediumQualityButton = Action("MediumQualityButton", card, "MEDIUM", "#90A4AE", {controlX, -8.f}, tierSize,
                                         20, settings, &SettingsScreenController::SetMediumQuality, "SetMediumQuality");
  settings->highQualityButton = Action("HighQualityButton", card, "HIGH", "#90A4AE", {controlX + 118.f, -8.f},
                                       tierSize, 20, settings, &SettingsScreenController::SetHighQuality,
                                       "SetHighQuality");

  // Three buttons 170 wide at steps of 190 leave gaps of 20 and span x = -275 to 275.
  constexpr engine::Vector2 socialSize{170.f, 50.f};
  Action("InstagramButton", card, "INSTAGRAM", "#C13584", {-190.f, -88.f}, socialSize, 20, settings,
         &SettingsScreenController::OpenInstagram, "OpenInstagram");
  Action("YoutubeButton", card, "YOUTUBE", "#E53935", {0.f, -88.f}, socialSize, 20, settings,
         &SettingsScreenController::OpenYoutube, "OpenYoutube");
  Action("TiktokButton", card, "TIKTOK", "#263238", {190.f, -88.f}, socialSize, 20, settings,
         &SettingsScreenController::OpenTiktok, "OpenTiktok");
  Action("PrivacyPolicyButton", card, "PRIVACY POLICY", "#607D8B", {0.f, -150.f}, {260.f, 46.f}, 20, settings,
         &SettingsScreenController::OpenPrivacyPolicy, "OpenPrivacyPolicy");
  // The click handlers take no address as an argument, so each page's address is stored on the
  // controller.
  settings->instagramUrl = InstagramUrl;
  settings->youtubeUrl = YoutubeUrl;
  settings->tiktokUrl = TiktokUrl;
  settings->privacyPolicyUrl = PrivacyPolicyUrl;

  // Left empty here for the controller to fill. The box ends at x = 300, 10 short of the card's
  // right edge.
  settings->versionText = menukit::Ink("VersionText", card, "", 16, {cardSize.x * 0.5f - 80.f, -top + 22.f},
                                       {140.f, 24.f});
}

}  // namespace

void RegisterSettingsScreenTemplate() {
  engine::AssetDatabase::RegisterTemplate(std::string(MenuScreens::Settings), BuildSettingsScreen);
}

}  // namespace crag
