/*
 * Builds two screen templates and provides SetUpTweenScreen, the common set-up for screens that
 * animate in and out. A builder receives the root, lets SetUpTweenScreen configure the screen and
 * its animation, and takes the panel back through the animation's target transform. Content goes
 * below that panel, so fading or scaling the panel affects all of it. RegisterScreenTemplates has
 * to run before either template is requested by name.
 */
#include "content/screens/ScreenTemplates.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/screens/TweenAnimationSO.h"
#include "framework/ui/UITextResource.h"

namespace crag {
namespace {

using engine::Color;
using engine::Vector2;

constexpr int sampleSortOrder = 2;
// Higher than the sample screen's order, so the curtain covers it.
constexpr int curtainSortOrder = 9;
// Bigger than any screen, so the dimmed backdrop still covers it while the panel scales below 1.
constexpr Vector2 backdropSize{4000.f, 4000.f};

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

void BuildSampleScreen(engine::GameObject& root) {
  // The two intro steps run together, so the card fades and grows at once; the outro is a single
  // fade.
  NorvaneScreenTweenAnimation* animation =
      SetUpTweenScreen(root, std::string(SampleScreenTemplate), sampleSortOrder, {"screen_fade_in", "screen_scale_in"},
                       {"screen_fade_out"}, true);
  engine::Transform* panel = animation->targetTransform.get();

  // The backdrop is created first because later siblings are drawn over earlier ones.
  engine::UIFactory::CreateImage("Dim", panel, Color(0.f, 0.f, 0.f, 0.55f), backdropSize);
  engine::Image* card = engine::UIFactory::CreatePanel("Card", panel, Hex("#F5F7FA"), {520.f, 300.f});
  engine::Image* header = engine::UIFactory::CreatePanel("Header", card->transform(), Hex("#4CAF50"), {520.f, 70.f});
  // Puts the header flush with the card's top edge: half of 300 minus half of 70 is 115.
  header->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 115.f});
  engine::Text* title = engine::UIFactory::CreateText("Title", header->transform(), "Sample Screen", 34, Color::white(),
                                                      engine::TextAnchor::MiddleCenter, {480.f, 60.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  engine::Text* line = engine::UIFactory::CreateText("Line", card->transform(), "Screens fade and pop in on real time.",
                                                     22, Hex("#37474F"), engine::TextAnchor::MiddleCenter,
                                                     {480.f, 40.f});
  line->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 20.f});

  engine::RectTransform* counter = engine::UIFactory::CreateRect("CoinCounter", card->transform(), {220.f, 56.f});
  counter->SetAnchoredPosition({0.f, -70.f});
  // Created before the coin and the number, so that it lies beneath them.
  engine::UIFactory::CreatePanel("Badge", counter->transform(), Hex("#263238"), {220.f, 56.f}, 28);
  engine::Image* coin = engine::UIFactory::CreatePanel("Coin", counter->transform(), Hex("#FFC107"), {40.f, 40.f}, 20);
  // The 40 wide coin covers -98 to -58 inside the badge's -110 to 110; the amount, 150 wide and
  // centred at 22, begins at -53 and so stays clear of it.
  coin->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-78.f, 0.f});
  engine::Text* amount = engine::UIFactory::CreateText("Amount", counter->transform(), "0", 30, Color::white(),
                                                       engine::TextAnchor::MiddleCenter, {150.f, 50.f});
  amount->SetFontStyle(engine::FontStyle::Bold);
  amount->GetComponent<engine::RectTransform>()->SetAnchoredPosition({22.f, 0.f});
  // Links the amount text to the coin resource; the "0" given above is only its initial content.
  auto* resource = card->gameObject()->AddComponent<UITextResource>();
  resource->resourceType = ResourceType::Coin;
  resource->separatorType = NumberSeparatorType::Space;
  resource->countWithAnimation = true;
  resource->_resourceText = amount;
}

void BuildLoadingCurtain(engine::GameObject& root) {
  // With one step each way there is nothing to overlap, so the steps are not marked as
  // simultaneous.
  NorvaneScreenTweenAnimation* animation = SetUpTweenScreen(root, std::string(LoadingCurtainTemplate), curtainSortOrder,
                                                            {"curtain_fade_in"}, {"screen_fade_out"}, false);
  engine::Transform* panel = animation->targetTransform.get();
  engine::UIFactory::CreateImage("Curtain", panel, Hex("#1B262C"), backdropSize);
  engine::Text* label = engine::UIFactory::CreateText("Label", panel, "Loading...", 40, Color::white(),
                                                      engine::TextAnchor::MiddleCenter, {400.f, 60.f});
  label->SetFontStyle(engine::FontStyle::Bold);
}

}  // namespace

// Adds a plain NorvaneScreen to the root and forwards to the other overload, which is for roots
// that already carry a screen.
NorvaneScreenTweenAnimation* SetUpTweenScreen(engine::GameObject& root, std::string name, int sortOrder,
                                              const std::vector<std::string_view>& intro,
                                              const std::vector<std::string_view>& outro, bool simultaneous) {
  return SetUpTweenScreen(root, *root.AddComponent<NorvaneScreen>(), std::move(name), sortOrder, intro, outro,
                          simultaneous);
}

NorvaneScreenTweenAnimation* SetUpTweenScreen(engine::GameObject& root, NorvaneScreen& screenOnRoot, std::string name,
                                              int sortOrder, const std::vector<std::string_view>& intro,
                                              const std::vector<std::string_view>& outro, bool simultaneous) {
  NorvaneScreen* screen = &screenOnRoot;
  screen->_name = std::move(name);
  screen->_sortOrder = sortOrder;
  // Called after the name and sort order are set, so it runs with both in place.
  screen->Reset();

  // The root must have the panel as its first child by now, and that panel must carry a
  // CanvasGroup.
  engine::Transform* panel = root.transform()->GetChild(0);
  engine::RectTransform* panelRect = engine::RectTransform::Of(panel->gameObject());
  panelRect->SetSizeDelta({960.f, 540.f});
  auto* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
  // Without a fade step in the intro the panel would stay invisible, so each intro list needs one,
  // as both lists above have.
  group->SetAlpha(0.f);  // the intro fades it in

  auto* animation = root.AddComponent<NorvaneScreenTweenAnimation>();
  animation->targetTransform = panel;
  animation->targetCanvasGroup = group;
  animation->playSimultaneously = simultaneous;
  // The steps are stored in the order given, which matters when they are not played
  // simultaneously.
  for (std::string_view step : intro) animation->introAnimations.emplace_back(TweenAnimationSO::Load(step));
  for (std::string_view step : outro) animation->outroAnimations.emplace_back(TweenAnimationSO::Load(step));
  // The screen refers to its animation through the object holding it, here the root itself.
  screen->screenAnimationObject = &root;
  return animation;
}

void RegisterScreenTemplates() {
  // Each constant serves both as the template's key and as the name its builder gives the screen,
  // so the two cannot diverge.
  engine::AssetDatabase::RegisterTemplate(std::string(SampleScreenTemplate), BuildSampleScreen);
  engine::AssetDatabase::RegisterTemplate(std::string(LoadingCurtainTemplate), BuildLoadingCurtain);
}

}  // namespace crag
