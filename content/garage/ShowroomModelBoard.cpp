/*
 * Builds the sign that floats above a showroom vehicle: a world-space canvas with a name plate
 * and, below it, a lock panel with padlock, price, optional gift and buy button.
 * BuildShowroomModelBoard creates the parts and stores those the vehicle's script works with in
 * its OnModelCarScript. VehicleTop sets the board's height, GiftFor picks the gift from the
 * template's name, and UnlockAnimation supplies the clip that shrinks the lock panel away once the
 * purchase trigger is set. The clip finds that panel by its object name.
 */
#include "content/garage/ShowroomModelBoard.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/garage/ShowroomModelTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/vehicles/VehicleBlueprint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/resources/BoosterResourceData.h"
#include "menus/garage/BoosterRewardOnUI.h"
#include "menus/garage/LookAtCam.h"
#include "menus/garage/OnModelCarScript.h"

namespace crag {
namespace {

using engine::Color;
using engine::Transform;
using engine::UIFactory;
using engine::Vector2;

// Canvas units to world units: about one screen pixel per unit at the showroom's viewing distance.
constexpr float BoardScale = 0.016f;
// In world units the board is 300 * 0.016 = 4.8 wide and 210 * 0.016 = 3.36 high.
constexpr Vector2 BoardSize{300.f, 210.f};
constexpr float BoardClearance = 0.5f;  // world units between the vehicle's top and the board
// Shared by the controller's parameter, its transition and the gift display, which have to agree
// on the name.
constexpr std::string_view PurchaseTrigger = "OnPurchase";

using runkit::Hex;

Color DarkPanel() { return {0.f, 0.f, 0.f, runkit::RunPanelAlpha}; }

void Place(engine::Graphic* graphic, Vector2 at) { graphic->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at); }

// The run's outlined caption, in a colour of its own.
engine::Text* Label(const char* name, Transform* parent, std::string text, int size, Color color, Vector2 at,
                    Vector2 box, bool bold) {
  engine::Text* label = runkit::Label(name, parent, std::move(text), size, at, box, bold);
  label->SetColor(color);
  return label;
}

void Padlock(Transform* parent, Vector2 at) {
  const Color steel = Hex("#B0BEC5");
  // The order of creation matters, as later panels lie over earlier ones. Measured from at.y, the
  // shackle spans -4 to 22, the dark hole 3 to 19 and the body -18 to 6, so the body covers their
  // lower ends and leaves an arch above it.
  engine::Image* shackle = UIFactory::CreatePanel("Shackle", parent, steel, {22.f, 26.f}, 11);
  Place(shackle, {at.x, at.y + 9.f});
  Place(UIFactory::CreatePanel("ShackleHole", parent, Hex("#2B2F33"), {11.f, 16.f}, 5), {at.x, at.y + 11.f});
  Place(UIFactory::CreatePanel("LockBody", parent, steel, {32.f, 24.f}, 5), {at.x, at.y - 6.f});
  Place(UIFactory::CreatePanel("KeyHole", parent, Hex("#455A64"), {6.f, 10.f}, 3), {at.x, at.y - 6.f});
}

// The booster that comes with a vehicle: none with the starter, a few of one kind with the others.
struct Gift {
  // -1 means no gift, and the board then gets no gift row.
  int boosterIndex = -1;
  int amount = 0;
  const char* text = "";
};

// Only the end of the name counts, and case matters. The number stands both in the amount and in
// the text, so change the two together.
Gift GiftFor(std::string_view vehicleTemplate) {
  if (vehicleTemplate.ends_with("Bike")) return {BoosterRewardOnUI::JumpBoosterIndex, 3, "GIFT: 3 JUMP"};
  if (vehicleTemplate.ends_with("Truck")) return {BoosterRewardOnUI::NitroBoosterIndex, 3, "GIFT: 3 NITRO"};
  if (vehicleTemplate.ends_with("Racer")) return {BoosterRewardOnUI::NitroBoosterIndex, 5, "GIFT: 5 NITRO"};
  return {};
}

std::shared_ptr<engine::AnimatorController> UnlockAnimation() {
  auto unlock = std::make_shared<engine::AnimationClip>();
  unlock->name = "Unlock";
  for (const char* axis : {"localScale.x", "localScale.y"}) {
    engine::ClipCurve scale;
    // The path is relative to the animator's object, the board, and must equal the name "Lock"
    // given to the panel there. Both axes swell from 1 to 1.12 at 0.12 s, then shrink to 0 at 0.4
    // s.
    scale.path = "Lock";
    scale.type = "Transform";
    scale.property = axis;
    scale.curve = engine::AnimationCurve({{0.f, 1.f}, {0.12f, 1.12f}, {0.4f, 0.f}});
    unlock->curves.push_back(std::move(scale));
  }
  engine::ClipCurve shown;
  shown.path = "Lock";
  shown.type = "GameObject";
  shown.property = "active";
  shown.kind = engine::ClipCurveKind::Active;
  // Held at 1 until 0.399 s, so that the panel is switched off only as its scale reaches 0. Its
  // children, the price, gift and buy button, go with it.
  shown.curve = engine::AnimationCurve({{0.f, 1.f}, {0.399f, 1.f}, {0.4f, 0.f}});
  unlock->curves.push_back(std::move(shown));
  unlock->Finish();
  auto states = std::make_shared<engine::AnimatorController>();
  states->name = "GarageModelBoard";
  states->AddParameter(PurchaseTrigger, engine::AnimatorParameterType::Trigger);
  const int idle = states->AddState("Idle");
  const int unlocking = states->AddState("Unlock", unlock);
  // The unlock stays at its end (the lock gone): going back to a state without the clip would bring it back.
  states->AddTransition(idle, unlocking).When(PurchaseTrigger, engine::ConditionMode::If);
  return states;
}

// Measures from the lowest wheel point to the highest part or the helmet. With a top at 1.9 and a
// wheel of radius 0.45 centred at y 0.1, lowest is -0.35 and the result 2.25. As lowest starts at
// 0, wheels that end above the origin do not shorten it.
float VehicleTop(const VehicleBlueprint& blueprint) {
  float top = blueprint.seat.y + 1.1f;  // the driver's helmet
  for (const BodyPart& part : blueprint.parts) top = std::max(top, part.position.y + part.size.y * 0.5f);
  float lowest = 0.f;
  for (const WheelSpec& wheel : blueprint.wheels) lowest = std::min(lowest, wheel.position.y - wheel.radius);
  return top - lowest;
}

void GiftRow(Transform* lock, OnModelCarScript& model, const Gift& gift, engine::Animator* animator) {
  engine::GameObject* row = UIFactory::CreateRect("Gift", lock, {260.f, 30.f})->gameObject();
  row->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 2.f});
  auto* display = row->AddComponent<BoosterRewardOnUI>();
  display->rewardSprite = engine::UISprites::Disc(64);
  engine::Image* icon = UIFactory::CreateImage("GiftIcon", row->transform(), Hex("#26C6DA"), {22.f, 22.f});
  Place(icon, {-92.f, 0.f});
  display->rewardImage = icon;
  display->rewardTextObject = Label("GiftText", row->transform(), "", 20, Hex("#E0F7FA"), {14.f, 0.f},
                                    {190.f, 28.f}, true);
  display->rewardText = gift.text;
  display->rewardBoosterIndex = gift.boosterIndex;
  display->giftedBoosterAmount = gift.amount;
  display->jumpWidthHeight = {22.f, 22.f};
  display->nitroWidthHeight = {26.f, 20.f};
  display->animatorTrigger = std::string(PurchaseTrigger);
  display->animator = animator;
  display->rewardBoosterResourceData = engine::AssetDatabase::LoadConfig<BoosterResourceData>("booster_resource_data");
  model.boosterRewardOnUIObject = row;
}

}  // namespace

void BuildShowroomModelBoard(engine::GameObject& root, OnModelCarScript& model, const VehicleBlueprint& blueprint) {
  engine::Canvas* board = UIFactory::CreateCanvas("Board", 0, root.transform());
  board->SetRenderMode(engine::RenderMode::WorldSpace);
  engine::RectTransform* rect = board->rectTransform();
  rect->SetSizeDelta(BoardSize);
  rect->SetLocalScale({BoardScale, BoardScale, BoardScale});
  // The centre lies half the board's world height above the gap: for a VehicleTop of 2.25 that is
  // 2.25 + 0.5 + 1.68 = 4.43.
  rect->SetLocalPosition({0.f, VehicleTop(blueprint) + BoardClearance + BoardSize.y * 0.5f * BoardScale, 0.f});
  board->gameObject()->AddComponent<LookAtCam>();
  // The animator sits on the board and not on the lock panel, so it stays active when the clip
  // switches that panel off.
  auto* animator = board->gameObject()->AddComponent<engine::Animator>();
  animator->SetController(UnlockAnimation());
  model.canvas = board;
  Transform* b = board->transform();

  // A child of the board, not of the lock, so the name remains after the unlock.
  engine::Image* plate = UIFactory::CreatePanel("NamePlate", b, DarkPanel(), {230.f, 52.f}, 14);
  Place(plate, {0.f, 76.f});
  model.text = Label("Name", plate->transform(), "", 32, Color::white(), {0.f, 0.f}, {220.f, 48.f}, true);

  engine::Image* lock = UIFactory::CreatePanel("Lock", b, DarkPanel(), {290.f, 140.f}, 16);
  Place(lock, {0.f, -32.f});
  Transform* l = lock->transform();
  Padlock(l, {-110.f, 40.f});
  engine::Image* coin = UIFactory::CreateImage("Coin", l, Hex("#FFC107"), {26.f, 26.f});
  coin->SetSprite(engine::UISprites::Disc(64));
  Place(coin, {-62.f, 40.f});
  model._vehiclePriceText = Label("Price", l, "", 34, Hex("#FFC107"), {34.f, 40.f}, {160.f, 42.f}, true);
  if (const Gift gift = GiftFor(blueprint.templateName); gift.boosterIndex >= 0) GiftRow(l, model, gift, animator);
  engine::Button* buy = UIFactory::CreateButton(std::string(ModelBuyButtonName), l, "BUY", {220.f, 46.f},
                                                Hex("#4CAF50"));
  buy->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -40.f});
  model.PurchaseButton = buy;
  // The panel is the parent of the parts about buying, so the script can show or hide them
  // together through this one object.
  model.vehicleLock = lock->gameObject();
}

}  // namespace crag
