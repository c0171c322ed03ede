// The stage tab: a masked vertical list that snaps to one stage card at a time, with buttons to step it.

#include "content/garage/GarageKit.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/sound/SoundPlayerSO.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "game/levels/StageBonusSO.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/StageOnUI.h"
#include "menus/garage/StageUIController.h"

namespace crag {
namespace {

using namespace garagekit;

constexpr engine::Vector2 CardSize{780.f, 380.f};
constexpr engine::Vector2 ViewSize{560.f, 306.f};
constexpr int VisibleCards = 3;
// With three cards in view the height is 306 / 3 - 1 = 101, so three cards take 303 of the view's
// 306 units before any spacing.
constexpr engine::Vector2 StageCardSize{540.f, ViewSize.y / VisibleCards - 1.f};

// An empty rect the size of the card, so widgets placed in a group use the same offsets as widgets
// placed on the card itself.
engine::GameObject* Group(const char* name, engine::Transform* parent) {
  engine::RectTransform* rect = engine::UIFactory::CreateRect(name, parent, StageCardSize);
  return rect->gameObject();
}

// Builds one complete card under parent and hands every part that changes with a stage's state to
// its StageOnUI. The texts written here are placeholders for that component to replace.
StageOnUI* BuildStageCardTemplate(engine::Transform* parent) {
  engine::RectTransform* root = engine::UIFactory::CreateRect("StageCard", parent, StageCardSize);
  engine::Transform* c = root->transform();
  auto* stage = root->gameObject()->AddComponent<StageOnUI>();
  stage->defaultFrame = Panel("DefaultFrame", c, "#FFFFFF", StageCardSize, {}, 16)->gameObject();
  stage->lockedFrame = Panel("LockedFrame", c, "#E3E8EC", StageCardSize, {}, 16)->gameObject();

  // The picture: a strip of sky over a grass lip, greyed while locked.
  engine::Image* sky = Panel("Picture", c, "#5AA7E8", {124.f, 80.f}, {-196.f, 0.f}, 12);
  Panel("Ground", sky->transform(), "#6CC04A", {124.f, 26.f}, {0.f, -27.f}, 8);
  // Both fields point at the same Image, so a sprite or colour set through one shows through the
  // other. The locked look comes from the grey panel laid over the picture.
  stage->_stageImage = sky;
  stage->_lockedStageImage = sky;
  // The grey panel has the picture's own size and carries the LOCKED label as its child, so
  // switching this one object shows or hides both.
  engine::Image* grey = Panel("LockedGrey", sky->transform(), "#607D8B", {124.f, 80.f}, {}, 12);
  grey->SetAlpha(0.7f);
  runkit::Label("Padlock", grey->transform(), "LOCKED", 16, {}, {120.f, 24.f}, true);
  stage->lockedGrayScaleImage = grey->gameObject();

  Ink("BestCaption", c, "BEST", 14, {-92.f, -22.f}, {50.f, 22.f}, true, SoftInkColor);
  stage->highScoreText = Ink("Best", c, "-", 20, {-38.f, -22.f}, {70.f, 26.f}, true);
  Ink("NextCaption", c, "NEXT", 14, {20.f, -22.f}, {50.f, 22.f}, true, SoftInkColor);
  stage->nextCheckpointText = Ink("NextCheckpoint", c, "-", 20, {80.f, -22.f}, {96.f, 26.f}, true);

  engine::GameObject* owned = Group("OwnedGroup", c);
  // The owned and the locked group each have their own name text at the same spot. The name stays
  // put when the groups are swapped, but a new name has to be written to both texts.
  stage->_stageText = Ink("Name", owned->transform(), "Stage", 26, {-20.f, 18.f}, {200.f, 34.f}, true);
  Ink("Owned", owned->transform(), "OWNED", 18, {196.f, 0.f}, {120.f, 28.f}, true, GoColor);
  stage->activeGroup = owned;

  engine::GameObject* locked = Group("LockedGroup", c);
  stage->_stageTextLocked = Ink("Name", locked->transform(), "Stage", 26, {-20.f, 18.f}, {200.f, 34.f}, true, SoftInkColor);
  // The pill and the buy button share x = 196 and a width of 134, so their right edge is at 263,
  // inside the card's half width of 270.
  engine::Image* pill = Panel("PricePill", locked->transform(), InkColor, {134.f, 34.f}, {196.f, 22.f}, 17);
  stage->_stagePriceText = PriceBadge(pill->transform(), CoinColor, 134.f, 20);
  engine::Button* buy = Button("BuyStageButton", locked->transform(), "BUY", GoColor, {196.f, -22.f}, {134.f, 40.f});
  buy->onClick.AddPersistentListener(stage, &StageOnUI::PurchaseButton, "PurchaseButton");
  auto* activator = buy->gameObject()->AddComponent<ButtonActivator>();
  activator->_buttonImage = buy->GetComponent<engine::Image>();
  activator->_buttonText = buy->GetComponentInChildren<engine::Text>();
  stage->purchaseButton = buy;
  engine::Image* cover = Panel("CannotAfford", buy->transform(), LockedColor, {134.f, 40.f}, {}, 12);
  cover->SetAlpha(0.6f);
  // The cover lies over the buy button but lets presses through, so showing it does not by itself
  // disable the button.
  cover->SetRaycastTarget(false);
  stage->inactiveButton = cover->gameObject();
  stage->LockedGroup = locked;
  engine::Image* wave = Panel("PurchaseWave", c, "#FFFFFF", StageCardSize, {}, 16);
  wave->SetAlpha(0.5f);
  // The wave spans the whole card, so with raycasts on it would take the presses meant for the buy
  // button while it is active.
  wave->SetRaycastTarget(false);
  stage->overlayWaveImage = wave->gameObject();
  wave->gameObject()->SetActive(false);

  // The HUD's distance meter loads the same four tables in the same order through stageNames in
  // RunHudRecipe.cpp, so a new table has to be added in both places.
  for (const char* table : {"stage_bonus_default", "stage_bonus_desert", "stage_bonus_winter", "stage_bonus_road"}) {
    stage->stageBonusSoList.emplace_back(engine::AssetDatabase::LoadConfig<StageBonusSO>(table));
  }
  root->gameObject()->SetActive(false);  // a template: the screen clones it per stage
  return stage;
}

}  // namespace

void BuildStageTab(engine::GameObject& root) {
  engine::Transform* card = TabScreen(root, GarageTabs::Stage, GarageTabs::TabOrder, CardSize, "STAGES");
  engine::RectTransform* view = engine::UIFactory::CreateRect("StageView", card, ViewSize);
  // Moved 70 to the left, the view ends at x = 210, which leaves 35 units before the step buttons
  // begin at 305 - 60 = 245.
  view->SetAnchoredPosition({-70.f, -24.f});
  view->gameObject()->AddComponent<engine::RectMask>();
  engine::RectTransform* content = engine::UIFactory::CreateRect("StageList", view->transform(), {ViewSize.x, ViewSize.y});
  auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Without forced expansion the layout leaves the cards at their own size instead of spreading
  // spare room between them.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  // The snap script sits on the fixed, masked view and is given the list as the content to move;
  // the controller sits on the list itself.
  auto* snap = view->gameObject()->AddComponent<SnapScrollViewScript>();
  snap->content = content;
  snap->scrollAxis = ScrollAxis::Vertical;
  snap->swipeSelectSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_button_click");

  auto* screen = content->gameObject()->AddComponent<StageUIController>();
  // The same constant sets the card height, so changing it alters both the paging and the size of
  // each card.
  screen->viewPortStageAmount = VisibleCards;
  screen->verticalLayoutGroup = layout;
  screen->snapScrollViewScript = snap;
  screen->_stageResourceData = GarageTabs::Stages();
  // The template hangs on the card and not on the list, so the vertical layout does not count it
  // as an entry.
  screen->stageCardTemplate = BuildStageCardTemplate(card);

  // The step buttons are children of the card, outside the view's mask, which would otherwise clip
  // them away.
  Button("PreviousStageButton", card, "UP", DiamondColor, {305.f, 40.f}, {120.f, 56.f})
      ->onClick.AddPersistentListener(screen, &StageUIController::PreviousStage, "PreviousStage");
  Button("NextStageButton", card, "DOWN", DiamondColor, {305.f, -50.f}, {120.f, 56.f})
      ->onClick.AddPersistentListener(screen, &StageUIController::NextStage, "NextStage");
  CloseButton("CloseStageButton", card, CardSize)
      ->onClick.AddPersistentListener(screen, &StageUIController::CloseScreen, "CloseScreen");
}

}  // namespace crag
