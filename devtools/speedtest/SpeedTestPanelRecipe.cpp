/*
 * Builds the speed-test overlay and the controller that shows or hides it. The panel is made
 * first, with its text rows handed to a TestSpeedText on it, and starts hidden. The controller
 * comes last, on its own object, because it needs the finished panel and must stay active while
 * the panel is not.
 */
#include "devtools/speedtest/SpeedTestPanelRecipe.h"

#include <string>

#include "devtools/speedtest/CragInGameTestController.h"
#include "devtools/speedtest/TestSpeedText.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace crag::devtools {
namespace {

constexpr int canvasOrder = 800;  // over the run and its screens, under the frame counter
constexpr float width = 300.f;
constexpr float rowHeight = 22.f;
constexpr float padding = 10.f;
// Must match the number of Row calls below, as it sets the background's height: 2 * 10 + 22 * 6 =
// 152.
constexpr int rows = 6;
constexpr int fontSize = 16;

// Places one label in the panel, with rows counted from 0 at the top. Row 2 sits at y = -10 - 22 *
// 2 = -54, and the label is 300 - 2 * 10 = 280 wide.
engine::Ref<engine::Text> Row(engine::Transform* panel, int row, const char* name, std::string text) {
  engine::Text* label = engine::UIFactory::CreateText(name, panel, std::move(text), fontSize, engine::Color::white(),
                                                      engine::TextAnchor::MiddleLeft,
                                                      {width - 2.f * padding, rowHeight});
  // The overlay only displays values, so neither its labels nor its background should catch
  // pointer input meant for what lies beneath.
  label->SetRaycastTarget(false);
  label->SetOutline(engine::Color(0.f, 0.f, 0.f, 0.7f), 1.f);
  engine::RectTransform* rect = engine::RectTransform::Of(label->gameObject());
  // Anchors and pivot are all the top-left corner, so positions are measured from there and a
  // negative y goes down.
  rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
  rect->SetPivot({0.f, 1.f});
  rect->SetAnchoredPosition({padding, -padding - rowHeight * static_cast<float>(row)});
  return label;
}

}  // namespace

SpeedTestPanel BuildSpeedTestPanel() {
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("SpeedTestCanvas", canvasOrder);
  engine::Image* background = engine::UIFactory::CreatePanel(
      "TestSpeedPanel", canvas->transform(), engine::Color(0.f, 0.f, 0.f, 0.55f),
      {width, 2.f * padding + rowHeight * static_cast<float>(rows)}, 12);
  background->SetRaycastTarget(false);
  engine::RectTransform* rect = engine::RectTransform::Of(background->gameObject());
  rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
  rect->SetPivot({0.f, 1.f});
  rect->SetAnchoredPosition({18.f, -84.f});
  engine::GameObject* panel = background->gameObject();
  // Matches the option's initial false; the controller does not touch the panel until the option
  // is first written.
  panel->SetActive(false);
  engine::Transform* t = panel->transform();
  auto* overlay = panel->AddComponent<TestSpeedText>();
  overlay->speedMeter = Row(t, 0, "Speed", "0.00 m/s");
  overlay->totalSeconds = Row(t, 1, "TotalSeconds", "Total Seconds: 0.00");
  overlay->partID = Row(t, 2, "PartID", "UniqueID: -");
  overlay->partTravelDistance = Row(t, 3, "PartLength", "Part - Length: -");
  overlay->partDuration = Row(t, 4, "PartDuration", "Part - Duration: -");
  overlay->averageSpeedPerPart = Row(t, 5, "PartSpeed", "Avg Speed Part -: -");

  engine::GameObject* controllerObject = engine::GameObject::Create("CragInGameTestController");
  // Kept inactive while it is set up, so that OnEnable runs only once testSpeedPanel is assigned;
  // activating the object below then registers the options.
  controllerObject->SetActive(false);
  auto* controller = controllerObject->AddComponent<CragInGameTestController>();
  controller->testSpeedPanel = panel;
  controllerObject->SetActive(true);
  return {panel, controller};
}

}  // namespace crag::devtools
