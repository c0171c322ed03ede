/*
 * Registers a builder for the privacy gate's screen and makes wired copies of it. The builder sets
 * up what the copies share: canvas, card, texts, buttons and the accept listener. Instantiate then
 * adds what belongs to one copy, the start-up step and the policy address, and makes the step and
 * the copy refer to each other.
 */
#include "content/privacy/PrivacyPolicyScreenTemplate.h"

#include <utility>

#include "content/game/NamedClickRouter.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/screens/NorvaneScreen.h"
#include "services/privacy/LinkOpener.h"
#include "services/privacy/PrivacyPolicyLoader.h"
#include "services/privacy/PrivacyPolicyScreenController.h"

namespace crag {
namespace {

using engine::Color;
using runkit::Hex;

constexpr engine::Vector2 cardSize{560.f, 400.f};

engine::Text* CardText(const char* name, engine::Transform* parent, std::string text, int size, Color color,
                       engine::Vector2 at, engine::Vector2 box) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, color,
                                                      engine::TextAnchor::MiddleCenter, box);
  // The factory call takes the box size but no position, so the label is placed afterwards.
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

void BuildPrivacyPolicyScreen(engine::GameObject& root) {
  auto* screen = root.AddComponent<NorvaneScreen>();
  screen->_name = std::string(PrivacyPolicyScreenTemplate::Name);
  screen->_sortOrder = PrivacyPolicyScreenTemplate::CanvasOrder;
  // Name and order are set before Reset, and the panel is fetched after it: nothing else here
  // gives the root a child 0.
  screen->Reset();
  engine::Transform* panel = root.transform()->GetChild(0);
  engine::RectTransform::Of(panel->gameObject())->SetSizeDelta({960.f, 540.f});
  auto* controller = root.AddComponent<PrivacyPolicyScreenController>();
  // The loading scene has no router of its own; this one lives only while the gate is up.
  root.AddComponent<NamedClickRouter>();

  // Far larger than the 960 by 540 panel, so wide screens are dimmed to their edges. It is made
  // before the card so that it lies beneath it.
  engine::UIFactory::CreateImage("Dim", panel, Color(0.f, 0.f, 0.f, 0.45f), {4000.f, 4000.f});
  engine::Image* card = engine::UIFactory::CreatePanel("Card", panel, Hex("#F5F7FA"), cardSize);
  engine::Transform* c = card->transform();
  engine::Image* header = engine::UIFactory::CreatePanel("Header", c, Hex("#26C6DA"), {cardSize.x, 78.f});
  // Flush with the card's top edge: (400 - 78) / 2 = 161. Change it together with either height.
  header->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 161.f});
  runkit::Label("Title", header->transform(), "YOUR PRIVACY", 36, {0.f, 0.f}, {500.f, 60.f}, true);

  CardText("Line", c,
           "Crag keeps your progress on this device and sends anonymous play statistics to improve the game. "
           "Ads and in-app purchases are handled by their providers.",
           21, Hex("#37474F"), {0.f, 62.f}, {500.f, 110.f});
  // The name repeats the LinkButton constant as a literal, so the two must be changed together.
  engine::Text* link = CardText("PrivacyPolicyLinkButton", c, "Read the privacy policy", 22, Hex("#1E88E5"),
                                {0.f, -24.f}, {320.f, 36.f});
  link->SetFontStyle(engine::FontStyle::Bold);
  // Gets no address here; Instantiate sets it on the copy.
  link->gameObject()->AddComponent<LinkOpener>();
  CardText("Agree", c, "By tapping ACCEPT you agree to the privacy policy.", 18, Hex("#607D8B"), {0.f, -68.f},
           {500.f, 30.f});
  engine::Button* accept = runkit::Button(PrivacyPolicyScreenTemplate::AcceptButton.data(), c, "ACCEPT",
                                          Hex("#4CAF50"), {0.f, -140.f}, {260.f, 68.f});
  accept->onClick.AddPersistentListener(controller, &PrivacyPolicyScreenController::OnAcceptButton, "OnAcceptButton");
}

}  // namespace

void PrivacyPolicyScreenTemplate::Register() {
  // Lets Instantiate call this each time without registering the builder again.
  if (engine::AssetDatabase::HasTemplate(Name)) return;
  engine::AssetDatabase::RegisterTemplate(std::string(Name), BuildPrivacyPolicyScreen);
}

// Returns null, with the step left untouched, when the template cannot be found.
engine::GameObject* PrivacyPolicyScreenTemplate::Instantiate(engine::Transform* parent, PrivacyPolicyLoader& step,
                                                             std::string policyUrl) {
  Register();
  engine::GameObject* source = engine::AssetDatabase::GetTemplate(Name);
  if (!source) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*source, parent);
  // Switched off before the wiring, so the step is what brings the screen up.
  copy->SetActive(false);
  copy->GetComponent<PrivacyPolicyScreenController>()->privacyPolicyLoader = engine::Ref<PrivacyPolicyLoader>(&step);
  // The flag includes inactive objects in the search, which matters because the copy has just been
  // switched off.
  if (auto* opener = copy->GetComponentInChildren<LinkOpener>(true)) opener->url = std::move(policyUrl);
  step.privacyPolicyScreen = engine::Ref<engine::GameObject>(copy);
  return copy;
}

}  // namespace crag
