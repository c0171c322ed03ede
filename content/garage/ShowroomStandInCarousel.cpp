/*
 * Makes a row of vehicle cards and moves the shared selection position with the arrow keys, as
 * long as the carousel screen's template is absent. Start decides this once and creates the cards,
 * FillCards hands them their vehicles at the end of the frame, and Update glides
 * CragScreenController's currentPlayerSelectionPos toward targetIndex.
 */
#include "content/garage/ShowroomStandInCarousel.h"

#include <algorithm>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/resources/VehicleResourceData.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/GameTime.h"
#include "menus/garage/VehicleOnUI.h"

namespace crag {
namespace {

// A missing list counts as empty, so no cards are made.
int VehicleCount(const VehicleResourceData* data) { return data ? static_cast<int>(data->_vehicleConfigs.size()) : 0; }

}  // namespace

void ShowroomStandInCarousel::Start() {
  standingIn = !engine::AssetDatabase::HasTemplate(carouselScreen);
  if (!standingIn) return;
  const CragScreenController* flow = CragScreenController::Instance();
  // The inner max keeps the upper bound at 0 for an empty list; with 5 vehicles a stored index of
  // 7 becomes 4.
  targetIndex = std::clamp(flow ? flow->currentPlayer : 0, 0, std::max(VehicleCount(vehicles.get()) - 1, 0));
  for (int i = 0; i < VehicleCount(vehicles.get()); ++i) {
    engine::GameObject* card = engine::World::Current().CreateGameObject("Card" + std::to_string(i), transform());
    // The card is inactive while its references are set, so it becomes active with the pop-up and
    // sound in place.
    card->SetActive(false);
    auto* vehicleCard = card->AddComponent<VehicleOnUI>();
    vehicleCard->purchasePopUp = purchasePopUp;
    vehicleCard->purchaseSound = purchaseSound;
    card->SetActive(true);
  }
  StartRoutine(FillCards());
}

// A frame later, as the carousel does: by then the garage camera has taken its place, and the row is measured from it.
engine::Routine ShowroomStandInCarousel::FillCards() {
  co_await engine::WaitForEndOfFrame{};
  if (!vehicles) co_return;
  for (int i = 0; i < transform()->childCount(); ++i) {
    if (auto* card = transform()->GetChild(i)->gameObject()->GetComponent<VehicleOnUI>()) {
      // The child index doubles as the vehicle index, so the cards must be this object's first
      // children, in list order.
      card->SetVehicleData(vehicles->_vehicleConfigs[static_cast<std::size_t>(i)], i);
    }
  }
}

void ShowroomStandInCarousel::Update() {
  CragScreenController* flow = CragScreenController::Instance();
  const CragController* hub = CragController::Instance();
  // The position is left alone during a run.
  if (!standingIn || !flow || (hub && hub->IsRunActive())) return;
  const int last = std::max(VehicleCount(vehicles.get()) - 1, 0);
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) targetIndex = std::min(targetIndex + 1, last);
  if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) targetIndex = std::max(targetIndex - 1, 0);
  const float goal = static_cast<float>(targetIndex);
  const float step = GlidePerSecond * GameTime::DeltaTime();
  float& position = flow->currentPlayerSelectionPos;
  // The min and max stop the glide exactly on the goal: from 1.98 toward 2 with a step of 0.064 it
  // lands on 2, not 2.044. At 4 positions per second one model takes a quarter second.
  position = position < goal ? std::min(position + step, goal) : std::max(position - step, goal);
}

}  // namespace crag
