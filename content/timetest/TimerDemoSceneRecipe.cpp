/*
 * Builds the demo scene in one pass: card templates are registered, a clock object gets the time
 * manager, a canvas gets its backdrop, band and headings, and a driver object is wired to them.
 * The driver is created inactive, filled in and then activated, so the order of steps matters. The
 * two card rows are bare rects whose transforms the driver receives as parents.
 */
#include "content/timetest/TimerDemoSceneRecipe.h"

#include "content/timetest/TimerCards.h"
#include "devtools/timetest/TestTimerController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/time/TimeManager.h"

namespace crag {
namespace {

using engine::Color;

// A string that does not parse gives white instead of stopping the build.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

engine::Text* Heading(const char* name, engine::Transform* parent, const char* text, int size, float y) {
  engine::Text* heading = engine::UIFactory::CreateText(name, parent, text, size, Color::white(),
                                                        engine::TextAnchor::MiddleCenter, {900.f, 48.f});
  heading->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, y});
  return heading;
}

// A row's parent: the driver places cards from x 0 rightwards and 200 above or below, so the row starts left
// of centre to sit centred for two cards, and a little towards the middle to keep clear of the screen's edge.
engine::Transform* RowParent(const char* name, engine::Transform* parent, float towardsMiddle) {
  engine::RectTransform* row = engine::UIFactory::CreateRect(name, parent, {0.f, 0.f});
  row->SetAnchoredPosition({-TestTimerController::CardSpacing * 0.5f, towardsMiddle});
  return row->transform();
}

}  // namespace

void BuildTimerDemoSceneRecipe(engine::Scene& /*scene*/) {
  // Has to run before the GetTemplate calls at the end, which look these card templates up.
  RegisterTimerCardTemplates();
  engine::GameObject* clock = engine::GameObject::Create("TimeManager");
  auto* timeManager = clock->AddComponent<TimeManager>();

  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("TimerDemoCanvas");
  engine::Image* backdrop = engine::UIFactory::CreateImage("Backdrop", canvas->transform(), Hex("#3D5A80"));
  backdrop->GetComponent<engine::RectTransform>()->Stretch();
  engine::Image* band = engine::UIFactory::CreateImage("Band", canvas->transform(), Color(0.f, 0.f, 0.f, 0.25f),
                                                       {4000.f, 120.f});
  band->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 0.f});
  Heading("Title", canvas->transform(), "Time Manager Demo", 40, 8.f)->SetFontStyle(engine::FontStyle::Bold);
  // The band is 120 high around y 0, so its upper edge is at 60; a heading 48 high centred on 87
  // begins at 63, just clear of it.
  Heading("Rewards", canvas->transform(), "Countdown rewards", 20, 87.f);
  Heading("Events", canvas->transform(), "Dated events", 20, -87.f);

  engine::GameObject* driverObject = engine::GameObject::Create("TestTimerController");
  // Inactive while its fields are filled in, so it does not wake without its time manager, parents
  // and templates.
  driverObject->SetActive(false);
  auto* driver = driverObject->AddComponent<TestTimerController>();
  driver->timeManager = timeManager;
  // Events hang below the middle, so a positive shift moves them inwards: -200 + 24 = -176.
  // Rewards mirror that with 200 - 24 = 176.
  driver->eventParent = RowParent("Events", canvas->transform(), 24.f);
  driver->rewardParent = RowParent("Rewards", canvas->transform(), -24.f);
  driver->dailyEventPrefab = engine::AssetDatabase::GetTemplate(EventCardTemplate);
  driver->inGameRewardPrefab = engine::AssetDatabase::GetTemplate(RewardCardTemplate);
  driverObject->SetActive(true);
}

}  // namespace crag
