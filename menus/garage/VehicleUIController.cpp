/*
 * Builds the carousel in Awake, in a fixed order: width and spacing first, then the number of snap
 * points, then the cards and the clamped start index. From then on the scroll view drives it: its
 * snap event leads to OnPlayerSelectedHandler, its scroll position is turned into a showroom
 * position in Update, and the step buttons move its target index. CragScreenController holds the
 * selection shared with the other screens, while currentIndex is a local copy of the view's
 * target.
 */
#include "menus/garage/VehicleUIController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/resources/VehicleResourceData.h"
#include "framework/ui/SnapScrollViewScript.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/VehicleCarouselLayout.h"
#include "menus/garage/VehicleOnUI.h"

namespace crag {
namespace {

// Fills each card one frame after it was made; a card destroyed meanwhile is skipped.
engine::Routine FillCards(std::vector<engine::Ref<VehicleOnUI>> cards, engine::Ref<VehicleResourceData> data) {
  // Both parameters are taken by value because the coroutine goes on after CreateCards has
  // returned. References to the controller's members would dangle if it were destroyed during this
  // wait.
  co_await engine::WaitForEndOfFrame{};
  if (!data) co_return;
  // Card i belongs to config i. Both sizes are tested because the config list is read only after
  // the wait, when its length may differ from the number of cards made.
  for (std::size_t i = 0; i < cards.size() && i < data->_vehicleConfigs.size(); ++i) {
    if (VehicleOnUI* card = cards[i].get()) card->SetVehicleData(data->_vehicleConfigs[i], static_cast<int>(i));
  }
}

}  // namespace

int VehicleUIController::VehicleCount() const {
  return _vehicleResourceData ? static_cast<int>(_vehicleResourceData->_vehicleConfigs.size()) : 0;
}

void VehicleUIController::Awake() {
  // A camera already set on the canvas is kept; the main camera only fills an empty slot.
  if (canvas && !canvas->worldCamera()) canvas->SetWorldCamera(engine::Camera::main());
  Layout();
  if (snapScrollViewScript) snapScrollViewScript->numPoints = VehicleCount();
  CreateCards();
  CragScreenController* flow = CragScreenController::Instance();
  // A stored "vehicle_index" may point past the list (a list grown shorter, an edited save): the last vehicle.
  if (flow && VehicleCount() > 0) flow->currentPlayer = std::clamp(flow->currentPlayer, 0, VehicleCount() - 1);
  currentIndex = flow ? flow->currentPlayer : 0;
}

void VehicleUIController::Layout() {
  // Without a scroll view the width counts as 0, and the layout is still computed from it.
  auto* view = snapScrollViewScript ? snapScrollViewScript->GetComponent<engine::RectTransform>() : nullptr;
  viewportWidth = view ? view->width() : 0.f;
  const VehicleCarouselLayout layout = VehicleCarouselLayout::For(viewportWidth, VehicleCount(),
                                                                  viewPortVehicleWidthMultiplier, viewPortVehicleAmount);
  contentWidth = layout.contentWidth;
  if (snapScrollViewScript && snapScrollViewScript->content) {
    engine::RectTransform* content = snapScrollViewScript->content.get();
    // Only the width is replaced; the height set on the content is written back unchanged.
    content->SetSizeDelta({contentWidth, content->sizeDelta().y});
  }
  if (horizontalLayoutGroup) horizontalLayoutGroup->spacing = layout.spacing;
}

void VehicleUIController::CreateCards() {
  if (isInitialized) return;
  // Set before any card is made, so a repeated call can neither add a second set of cards nor
  // start a second fill.
  isInitialized = true;
  vehicleCards.clear();
  engine::Transform* content = snapScrollViewScript && snapScrollViewScript->content
                                   ? snapScrollViewScript->content->transform() : transform();
  if (vehicleCardTemplate) {
    for (int i = 0; i < VehicleCount(); ++i) {
      engine::GameObject* copy = engine::Instantiate(*vehicleCardTemplate->gameObject(), content);
      // One entry is added per config, even if the component lookup gives null, so the indices
      // stay in line with the configs.
      vehicleCards.emplace_back(copy->GetComponent<VehicleOnUI>());
    }
  }
  if (CragController* hub = CragController::Instance()) {
    hub->StartRoutine(FillCards(vehicleCards, _vehicleResourceData));
  } else {
    StartRoutine(FillCards(vehicleCards, _vehicleResourceData));
  }
}

void VehicleUIController::OnEnable() {
  if (!snapScrollViewScript) return;
  snapListener = snapScrollViewScript->OnSnap.Subscribe([this](int index) { OnPlayerSelectedHandler(index); }, Key());
  const CragScreenController* flow = CragScreenController::Instance();
  snapScrollViewScript->SetTargetIndex(flow ? flow->currentPlayer : 0);
}

void VehicleUIController::OnDisable() { snapListener = {}; }

void VehicleUIController::Update() {
  CragScreenController* flow = CragScreenController::Instance();
  if (!flow || !snapScrollViewScript) return;
  // Uses the contentWidth and viewportWidth stored by Layout, so a viewport resized later counts
  // only after Layout has run again.
  flow->currentPlayerSelectionPos = VehicleCarouselLayout::SelectionPosition(
      snapScrollViewScript->scrollPosition.x, contentWidth, viewportWidth, snapScrollViewScript->numPoints);
}

void VehicleUIController::OnPlayerSelectedHandler(int index) {
  // The index comes from the view, whose numPoints follows the config count; with no card template
  // there are points but no cards, and this test stops the lookup.
  if (index < 0 || index >= static_cast<int>(vehicleCards.size())) return;
  VehicleOnUI* card = vehicleCards[static_cast<std::size_t>(index)].get();
  CragScreenController* flow = CragScreenController::Instance();
  if (card && flow && card->CheckResource()) flow->OnPlayerSelected.Invoke(index);
}

void VehicleUIController::IncreaseCarIndex() { Step(+1); }
void VehicleUIController::DecreaseCarIndex() { Step(-1); }

void VehicleUIController::Step(int delta) {
  if (!snapScrollViewScript) return;
  // The view's own target: a swipe since the last step has moved it.
  currentIndex = snapScrollViewScript->TargetIndex();
  const int last = static_cast<int>(vehicleCards.size()) - 1;
  // With 5 cards last is 4, so a step up from 4 returns before the sound is played. With no cards
  // last is -1, and a view standing at 0 returns for both directions, so the card lookup below is
  // not reached.
  if ((delta > 0 && currentIndex >= last) || (delta < 0 && currentIndex <= 0)) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(universalButtonSound.get());
  snapScrollViewScript->TargetIndex(snapScrollViewScript->TargetIndex() + delta);
  currentIndex = snapScrollViewScript->TargetIndex();
  VehicleOnUI* card = vehicleCards[static_cast<std::size_t>(currentIndex)].get();
  CragScreenController* flow = CragScreenController::Instance();
  // A card that fails CheckResource is still scrolled to, but currentPlayer keeps the earlier
  // vehicle.
  if (card && flow && card->CheckResource()) flow->currentPlayer = currentIndex;
  snapScrollViewScript->SetTargetIndex(currentIndex);
}

}  // namespace crag
