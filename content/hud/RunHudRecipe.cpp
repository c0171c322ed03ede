/*
 * Assembles the in-run HUD in code and wires its game components to one another. BuildRunHud keeps
 * the root inactive while the helpers add their parts, then activates it once everything is
 * connected. The ruler has to come first: the best-distance marker, the fuel gauge and the run
 * result report all take its DistanceMeter, and the marker and the fuel icon are also placed on
 * its strip. The counters and pedals depend on none of the other parts.
 */
#include "content/hud/RunHudRecipe.h"

#include <string>
#include <vector>

#include "content/hud/RunCounterText.h"
#include "content/hud/RunHud.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/UiAnimationBindings.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/collectibles/FuelMeter.h"
#include "game/flow/run/HighScore.h"
#include "game/flow/run/RunResultReport.h"
#include "game/levels/CheckpointAnimation.h"
#include "game/levels/StageBonusSO.h"
#include "game/levels/meter/DistanceMeter.h"
#include "game/vehicle/InputPedalButton.h"
#include "game/vehicle/PedalKeyboardInput.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;

// Reference resolution 960 x 540; the ruler is one image wide and spans 400 m.
constexpr float rulerWidth = 400.f;
constexpr float rulerHeight = 22.f;
constexpr float pedalSize = 150.f;
constexpr float margin = 18.f;
constexpr float barWidth = 150.f;
constexpr int canvasOrder = -10;  // under every screen
// Each name is appended to "stage_bonus_" to find a table, so an entry here needs a config of that
// name.
const char* const stageNames[] = {"default", "desert", "winter", "road"};

// A string that cannot be parsed gives white instead of an error, so a mistyped colour shows up as
// a white widget.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }
const Color panelColor{0.f, 0.f, 0.f, 0.55f};

RectTransform* RectOf(engine::Component* c) { return RectTransform::Of(c->gameObject()); }

// Anchored at `anchor` of the parent, with the same pivot, `offset` inwards from there.
RectTransform* Place(RectTransform* rect, Vector2 anchor, Vector2 offset) {
  // With the pivot on the anchor, the rect's size does not matter to the offset: {1, 1} with {-18,
  // -18} puts its top right corner 18 left of and 18 below the parent's top right corner.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(offset);
  return rect;
}

engine::Text* Label(const char* name, Transform* parent, std::string text, int size, Color color,
                    Vector2 box, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, color, alignment, box);
  label->SetOutline(Color(0.f, 0.f, 0.f, 0.7f), 1.5f);
  label->SetFontStyle(engine::FontStyle::Bold);
  return label;
}

engine::Image* Disc(const char* name, Transform* parent, Color color, float diameter) {
  engine::Image* disc = engine::UIFactory::CreateImage(name, parent, color, {diameter, diameter});
  disc->SetSprite(engine::UISprites::Disc(static_cast<int>(diameter)));
  return disc;
}

engine::Animator* AnimatorFrom(GameObject* object, const char* controller) {
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorControllerLoader::Load(controller));
  return animator;
}

// Builds one pedal that works by touch and by keyboard: both input components sit on the same
// object, and the key component gets its own list of keys.
void BuildPedal(Transform* parent, const char* name, const char* label, Color color, Vector2 anchor, float value,
                std::vector<engine::KeyCode> keys) {
  engine::Image* pedal = engine::UIFactory::CreatePanel(name, parent, color, {pedalSize, pedalSize}, 28);
  // The horizontal margin has to point into the screen: an anchor at x = 0 moves the pedal 18 to
  // the right, one at x = 1 moves it 18 to the left. The vertical margin is always upwards, as
  // both pedals stand at the bottom.
  Place(RectOf(pedal), anchor, {anchor.x < 0.5f ? margin : -margin, margin});
  engine::Image* tread = engine::UIFactory::CreatePanel("Tread", pedal->transform(), Color(1.f, 1.f, 1.f, 0.18f),
                                                        {pedalSize - 36.f, pedalSize - 36.f}, 20);
  // The tread and the label cover much of the pedal, so they let raycasts through and the press
  // reaches the object that holds the input component.
  tread->SetRaycastTarget(false);
  engine::Text* text = Label("Label", pedal->transform(), label, 26, Color::white(), {pedalSize, 40.f});
  text->SetRaycastTarget(false);
  auto* button = pedal->gameObject()->AddComponent<InputPedalButton>();
  button->_inputValue = value;
  // The torque is just the sign of the value: 1 for the gas pedal and -1 for the brake.
  button->_inputTorque = value > 0.f ? 1 : -1;
  pedal->gameObject()->AddComponent<PedalKeyboardInput>()->keys = std::move(keys);
}

// Builds the gauge and returns its meter without a distance meter, which BuildRunHud fills in
// afterwards.
FuelMeter* BuildFuelGauge(Transform* parent) {
  // The extra 78 holds the can and the gaps: the can covers 14 to 40 from the left, and the bar,
  // 16 from the right edge of the 228 wide panel, covers 62 to 212.
  engine::Image* panel = engine::UIFactory::CreatePanel("FuelGauge", parent, panelColor, {barWidth + 78.f, 48.f}, 14);
  Place(RectOf(panel), {0.f, 1.f}, {margin, -margin});
  engine::Image* can = engine::UIFactory::CreatePanel("Icon", panel->transform(), Hex("#E53935"), {26.f, 30.f}, 6);
  Place(RectOf(can), {0.f, 0.5f}, {14.f, 0.f});
  engine::Image* stripe = engine::UIFactory::CreateImage("Stripe", can->transform(), Color::white(), {26.f, 5.f});
  stripe->SetRaycastTarget(false);
  engine::Image* bar = engine::UIFactory::CreatePanel("Bar", panel->transform(), Color(1.f, 1.f, 1.f, 0.15f),
                                                      {barWidth, 18.f}, 9);
  Place(RectOf(bar), {1.f, 0.5f}, {-16.f, 0.f});
  // The mask lets the gauge empty by sliding the fill out to the left rather than by shrinking it,
  // which keeps its rounded end in shape.
  bar->gameObject()->AddComponent<engine::RectMask>();
  engine::Image* fill = engine::UIFactory::CreatePanel("Fill", bar->transform(), Hex("#4CAF50"), {barWidth, 18.f}, 9);
  Place(RectOf(fill), {0.f, 0.5f}, {0.f, 0.f});

  auto* meter = panel->gameObject()->AddComponent<FuelMeter>();
  meter->fuelBarrelFillImage = RectOf(fill);
  // The fill is as wide as the bar, so at an offset of 0 it covers the bar, at -75 it covers the
  // left half, and at -150 it is wholly outside the mask. The lower limit has to follow barWidth.
  meter->minMax = {-barWidth, 0.f};
  meter->animDuration = 0.6f;
  meter->animator = AnimatorFrom(panel->gameObject(), "FuelGauge");
  // This matches the ruler's 400 but is a number of its own, so a change to rulerWidth does not
  // carry over.
  meter->fuelTrackingDistance = 400.f;
  return meter;
}

// The ruler's meter together with the strip it sits on, so later builders can both read the
// distance and hang their icons on the same scale. It owns neither.
struct Ruler {
  DistanceMeter* meter = nullptr;
  GameObject* object = nullptr;
};

// Builds the distance panel in two layers. Only the ruler images lie inside the masked viewport;
// the vehicle mark, checkpoint flag and announcements hang on the strip beside it, because they
// reach past the ruler's edges and the mask would cut them off.
Ruler BuildRuler(Transform* parent) {
  engine::Image* panel = engine::UIFactory::CreatePanel("DistancePanel", parent, panelColor, {rulerWidth + 40.f, 92.f}, 14);
  Place(RectOf(panel), {0.5f, 1.f}, {0.f, -margin});

  engine::Text* distance = Label("Distance", panel->transform(), "0 m", 30, Color::white(), {220.f, 38.f});
  Place(RectOf(distance), {0.5f, 1.f}, {0.f, -4.f});

  RectTransform* strip = engine::UIFactory::CreateRect("DistanceMeter", panel->transform(), {rulerWidth, rulerHeight});
  Place(strip, {0.5f, 0.f}, {0.f, 16.f});
  GameObject* meterObject = strip->gameObject();
  engine::Image* back = engine::UIFactory::CreateImage("RulerBack", strip->transform(), Color(1.f, 1.f, 1.f, 0.12f),
                                                       {rulerWidth, rulerHeight});
  back->SetRaycastTarget(false);
  RectTransform* viewport = engine::UIFactory::CreateRect("Viewport", strip->transform(), {rulerWidth, rulerHeight});
  viewport->Stretch();
  viewport->gameObject()->AddComponent<engine::RectMask>();

  auto* meter = meterObject->AddComponent<DistanceMeter>();
  RectTransform* images[3];
  for (int i = 0; i < 3; ++i) {
    RectTransform* image = engine::UIFactory::CreateRect("RulerImage" + std::to_string(i + 1), viewport->transform(),
                                                         {rulerWidth, rulerHeight});
    // The images start at x = 0, 400 and 800. Only the first is inside the 400 wide viewport at
    // the beginning; the other two wait beyond its right edge.
    Place(image, {0.f, 0.5f}, {rulerWidth * static_cast<float>(i), 0.f});
    // A tick every 50 m, a long one every 100 m: one image spans 400 m.
    for (int tick = 0; tick < 8; ++tick) {
      const bool major = tick % 2 == 0;
      engine::Image* mark = engine::UIFactory::CreateImage("Tick", image->transform(), Color(1.f, 1.f, 1.f, major ? 0.9f : 0.5f),
                                                           {3.f, major ? rulerHeight - 4.f : rulerHeight * 0.45f});
      mark->SetRaycastTarget(false);
      // The ticks are 400 / 8 = 50 apart, so tick 3 stands at 150 and the last one at 350. The
      // mark at 400 is tick 0 of the next image, which is why eight are enough and a ninth would
      // be drawn twice.
      Place(RectOf(mark), {0.f, 0.5f}, {static_cast<float>(tick) * rulerWidth / 8.f, 0.f});
    }
    images[i] = image;
  }
  // The fields are filled from left to right, in the order in which the images were laid out.
  meter->DistanceMeterImageOne = images[0];
  meter->DistanceMeterImageTwo = images[1];
  meter->DistanceMeterImageThree = images[2];
  meter->currentDistanceText = distance;

  // The vehicle stands at the ruler's left edge.
  engine::Image* vehicleMark = Disc("VehicleMark", strip->transform(), Color::white(), 12.f);
  // The disc is 12 wide, so moving its left edge to -6 puts its centre exactly on the ruler's
  // zero.
  Place(RectOf(vehicleMark), {0.f, 0.5f}, {-6.f, 0.f});

  engine::Text* goal = Label("CheckpointText", panel->transform(), "", 18, Hex("#FFC107"), {130.f, 26.f},
                             engine::TextAnchor::MiddleRight);
  Place(RectOf(goal), {1.f, 1.f}, {-12.f, -10.f});
  // The group is the label's own object, so hiding the group hides the text with it.
  meter->checkpointGroup = goal->gameObject();
  meter->checkpointText = goal;

  engine::Image* flag = engine::UIFactory::CreatePanel("CheckpointIcon", strip->transform(), Hex("#FFC107"), {14.f, 22.f}, 4);
  // Only the anchors are set here, not the pivot as Place would do. The flag's x position
  // therefore counts from the ruler's left end to the flag's own pivot, not to its left edge. The
  // best marker and the fuel icon are set up the same way.
  RectOf(flag)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  flag->gameObject()->AddComponent<engine::Animator>()->SetController(
      engine::AnimatorControllerLoader::Load("CheckpointFlag"));
  meter->checkpointAnimation = flag->gameObject()->AddComponent<CheckpointAnimation>();
  meter->checkpointIcon = flag->gameObject();
  flag->gameObject()->SetActive(false);

  // Announcements, under the panel in the middle of the screen.
  const auto announcement = [&](const char* name, float y, int size, Color color) {
    // The offset counts from the middle of the strip, which lies 16 + 11 = 27 above the panel's
    // bottom edge, so y = -90 puts the text's centre 63 below the panel.
    engine::Text* text = Label(name, strip->transform(), "", size, color, {640.f, 48.f});
    Place(RectOf(text), {0.5f, 0.5f}, {0.f, y});
    text->gameObject()->SetActive(false);
    return text;
  };
  // The level complete and next achievement texts share y = -90 and would cover each other if
  // shown at once. The bonus line sits 45 lower, so it can appear under either of them.
  meter->levelCompleteAnimationText = announcement("LevelCompleteText", -90.f, 36, Color::white());
  meter->levelBonusAnimationText = announcement("LevelBonusText", -135.f, 30, Hex("#FFC107"));
  meter->nextAchievementAnimationText = announcement("NextAchievementText", -90.f, 28, Color::white());
  meter->animator = AnimatorFrom(meterObject, "DistanceMeter");
  for (const char* stage : stageNames) {
    meter->stageBonusSoList.push_back(
        engine::AssetDatabase::LoadConfig<StageBonusSO>(std::string("stage_bonus_") + stage));
  }
  meter->levelGoalSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_purchase");
  meter->levelBonusCoinSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_coin");
  return {meter, meterObject};
}

HighScore* BuildBestMarker(const Ruler& ruler) {
  // The marker on the ruler and, at the ruler's right end, the best with its crown while it is out of reach.
  RectTransform* holder = engine::UIFactory::CreateRect("BestDistance", ruler.object->transform(),
                                                        {rulerWidth, rulerHeight});
  // The holder covers the strip exactly, so positions inside it are on the same scale as the
  // ruler.
  holder->Stretch();
  engine::Image* marker = engine::UIFactory::CreatePanel("BestMarker", holder->transform(), Hex("#26C6DA"), {6.f, 34.f}, 3);
  RectOf(marker)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  marker->SetRaycastTarget(false);
  marker->gameObject()->SetActive(false);

  RectTransform* group = engine::UIFactory::CreateRect("HighScoreGroup", holder->transform(), {150.f, 30.f});
  // The rect is placed by its right edge, 164 past the ruler's end. As it is 150 wide, its left
  // edge starts 14 past that end.
  Place(group, {1.f, 0.5f}, {150.f + 14.f, 0.f});
  engine::Image* crown = engine::UIFactory::CreatePanel("Crown", group->transform(), Hex("#FFC107"), {22.f, 16.f}, 4);
  Place(RectOf(crown), {0.f, 0.5f}, {0.f, 0.f});
  engine::Text* best = Label("BestText", group->transform(), "0 m", 20, Hex("#26C6DA"), {120.f, 28.f},
                             engine::TextAnchor::MiddleLeft);
  Place(RectOf(best), {0.f, 0.5f}, {28.f, 0.f});

  GameObject* object = holder->gameObject();
  // The component sits on the holder, which stays active, so it keeps running while the marker and
  // the group below it are switched on and off.
  auto* highScore = object->AddComponent<HighScore>();
  highScore->highScoreText = best;
  highScore->highScoreGroup = group->gameObject();
  highScore->crownIcon = crown->gameObject();
  highScore->highScoreIcon = marker->gameObject();
  highScore->distanceMeter = ruler.meter;
  object->AddComponent<engine::Animator>()->SetController(engine::AnimatorControllerLoader::Load("HighScore"));
  return highScore;
}

// The panel hangs from the top right corner, with y as the distance of its upper edge from the
// top, given as a negative number.
void BuildCounter(Transform* parent, const char* name, Color color, float y, RunCounterText::Counter counter) {
  engine::Image* panel = engine::UIFactory::CreatePanel(name, parent, panelColor, {130.f, 40.f}, 12);
  Place(RectOf(panel), {1.f, 1.f}, {-margin, y});
  engine::Image* icon = Disc("Icon", panel->transform(), color, 26.f);
  Place(RectOf(icon), {0.f, 0.5f}, {10.f, 0.f});
  engine::Text* text = Label("Count", panel->transform(), "0", 24, color, {84.f, 36.f}, engine::TextAnchor::MiddleRight);
  Place(RectOf(text), {1.f, 0.5f}, {-12.f, 0.f});
  auto* number = panel->gameObject()->AddComponent<RunCounterText>();
  number->counter = counter;
  number->text = text;
}

}  // namespace

GameObject* BuildRunHud() {
  // The bindings are registered before the builders below load any animator controllers.
  engine::RegisterUiAnimationBindings();
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("RunHud", canvasOrder);
  GameObject* root = canvas->gameObject();
  root->SetActive(false);  // wired before anything of it wakes
  Transform* hud = root->transform();

  Ruler ruler = BuildRuler(hud);
  HighScore* best = BuildBestMarker(ruler);
  FuelMeter* fuel = BuildFuelGauge(hud);
  // The gauge needs the ruler's meter, and this has to be set before the root is activated.
  fuel->distanceMeter = ruler.meter;
  // The fuel icon belongs to the gauge's meter but lives on the ruler's strip, where its position
  // can mark a distance. It starts hidden.
  engine::Image* canister = engine::UIFactory::CreatePanel("FuelIcon", ruler.object->transform(), Hex("#E53935"),
                                                           {10.f, 14.f}, 3);
  RectOf(canister)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  canister->SetRaycastTarget(false);
  canister->gameObject()->SetActive(false);
  fuel->fuelIcon = canister->gameObject();

  BuildCounter(hud, "Coins", Hex("#FFC107"), -margin, RunCounterText::Counter::Coins);
  // The coin panel covers 18 to 58 from the top, so an extra 48 starts this one at 66 and leaves a
  // gap of 8.
  BuildCounter(hud, "Diamonds", Hex("#26C6DA"), -margin - 48.f, RunCounterText::Counter::Diamonds);
  BuildPedal(hud, "BrakePedal", "BRAKE", Hex("#E53935"), {0.f, 0.f}, -1.f,
             {engine::KeyCode::LeftArrow, engine::KeyCode::A});
  BuildPedal(hud, "GasPedal", "GAS", Hex("#4CAF50"), {1.f, 0.f}, 1.f, {engine::KeyCode::RightArrow, engine::KeyCode::D});

  auto* results = root->AddComponent<RunResultReport>();
  results->distanceMeter = ruler.meter;
  results->highScore = best;
  // The canvas group is on the root, so a single alpha fades every part of the HUD.
  auto* group = root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<RunHud>()->group = group;
  // Activation comes last so that OnEnable meets finished wiring. RunHud, for one, sets the HUD's
  // visibility there and would skip the fade if its group were still empty.
  root->SetActive(true);
  return root;
}

}  // namespace crag
