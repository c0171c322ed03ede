/*
 * Places registered vehicle models in a row and eases two camera targets towards goals that either
 * follow the carousel or frame one vehicle. Models come in through GetModelPosition; once the row
 * holds the expected count, Update sorts it and begins to follow the carousel. SetPurchaseTarget
 * and SetUpgradeTarget save the browsing goal and stop the following, and SetGarageTarget brings
 * both back. These methods change goals only; MoveTargets does the moving, in both views.
 */
#include "menus/garage/GarageObjectHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/GameTime.h"
#include "menus/garage/GarageEventHelper.h"
#include "menus/garage/ShowroomSelection.h"

namespace crag {
namespace {

void SetMaterialValue(const GarageCarVO* car, std::string_view name, float value) {
  if (engine::Material* material = car ? car->material.get() : nullptr) material->SetFloat(name, value);
}

}  // namespace

GarageObjectHelper* GarageObjectHelper::Instance() { return engine::FindCached(instance); }

engine::Camera* GarageObjectHelper::MainCamera() {
  if (!mainCamera || mainCamera->IsDestroyPending()) mainCamera = engine::Camera::main();
  return mainCamera.get();
}

int GarageObjectHelper::CurrentPlayer() {
  const CragScreenController* screens = CragScreenController::Instance();
  return screens ? screens->currentPlayer : 0;
}

engine::Vector3 GarageObjectHelper::GetModelPosition(int modelCount, const std::shared_ptr<GarageCarVO>& car) {
  const int halfWidth = engine::Screen::width() / 2;
  const int halfHeight = engine::Screen::height() / 2;
  engine::Vector3 centre;
  engine::Vector3 origin;
  if (engine::Camera* camera = MainCamera()) {
    centre = camera->ScreenToWorldPoint({static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.f});
    origin = camera->ScreenToWorldPoint({garageViewOffset.x + static_cast<float>(halfWidth),
                                         garageViewOffset.y + static_cast<float>(halfHeight), garageViewOffset.z});
  }
  // The row stays where the first registration put it: a model registering again after a run (when the camera
  // stands somewhere else) takes its old place instead of one measured from the run's camera.
  if (!rowOrigin) rowOrigin = origin;
  ShowSpot(car.get(), false);
  // The car must not be null here. With the default distance of 15, index 2 stands 30 units along
  // x from the row's origin.
  car->position = *rowOrigin + engine::Vector3{1.f, 0.f, 0.f} * (vehicleDistance * static_cast<float>(car->index));

  // One place per vehicle index: a model registering again (switched off and on) takes its place back.
  const auto same = std::find_if(garageCars.begin(), garageCars.end(),
                                 [&car](const std::shared_ptr<GarageCarVO>& c) { return c == car || c->index == car->index; });
  if (same != garageCars.end()) {
    *same = car;
  } else {
    garageCars.push_back(car);
    // After the sort CarFor reads the vector by position, so a car that joins late has to be put
    // in index order at once.
    if (modelsSorted) std::stable_sort(garageCars.begin(), garageCars.end(),
                                       [](const auto& a, const auto& b) { return a->index < b->index; });
  }
  // The value -1 means that no model has registered yet. The first one fixes the count Update
  // waits for and the offset from the row to the screen's centre; the modelCount of later calls is
  // ignored.
  if (expectedModelCount == -1) {
    expectedModelCount = modelCount;
    modelToCentreOffset = centre - *rowOrigin;
    if (garageObject) garageObject->transform()->SetPosition(car->position + garageOffset);
  }
  return car->position;
}

GarageCarVO* GarageObjectHelper::CarFor(int vehicleIndex) const {
  if (garageCars.empty()) return nullptr;
  const int clamped = std::clamp(vehicleIndex, 0, static_cast<int>(garageCars.size()) - 1);
  // With three cars, index 7 is clamped to 2 and -1 to 0. Once sorted, position stands for index,
  // which holds while the indices run from 0 without gaps. Before that the cars are in
  // registration order and must be searched; without a match the last one stands in.
  if (modelsSorted) return garageCars[static_cast<std::size_t>(clamped)].get();
  for (const auto& car : garageCars) {
    if (car->index == clamped) return car.get();
  }
  return garageCars.back().get();
}

void GarageObjectHelper::ShowSpot(GarageCarVO* car, bool shown) {
  if (car && car->spotObject) car->spotObject->SetActive(shown);
}

void GarageObjectHelper::FrameCar(const GarageCarVO& car) {
  // Saved before it is overwritten. The inDetailView checks in both callers keep a second close-up
  // from storing a close-up goal over the browsing one.
  savedCamTargetGoal = camTargetGoal;
  camTargetGoal = car.position + modelToCentreOffset + detailTargetOffset;
  lookTargetGoal = car.position + detailViewOffset;
  followSelection = false;
}

void GarageObjectHelper::SetPurchaseTarget() {
  if (inDetailView || garageCars.empty()) return;
  inDetailView = true;
  FrameCar(*CarFor(selectedModelIndex));
}

void GarageObjectHelper::SetUpgradeTarget() {
  if (inDetailView || garageCars.empty()) return;
  inDetailView = true;
  GarageCarVO* current = CarFor(CurrentPlayer());
  GarageCarVO* selected = CarFor(selectedModelIndex);
  // The carousel may rest on another vehicle than the one framed, so the lit spot moves to the
  // current vehicle here and SetGarageTarget moves it back.
  if (selected != current) {
    ShowSpot(selected, false);
    ShowSpot(current, true);
  }
  FrameCar(*current);
}

void GarageObjectHelper::SetGarageTarget() {
  if (!inDetailView || garageCars.empty()) return;
  inDetailView = false;
  GarageCarVO* current = CarFor(CurrentPlayer());
  GarageCarVO* selected = CarFor(selectedModelIndex);
  if (selected != current) {
    ShowSpot(current, false);
    ShowSpot(selected, true);
  }
  if (savedCamTargetGoal) {
    camTargetGoal = *savedCamTargetGoal;
    // The look goal is rebuilt from the camera goal in the same way as in FollowCarousel, which is
    // why only the camera goal is saved.
    lookTargetGoal = *savedCamTargetGoal + lookOffset;
    followSelection = true;
  }
}

void GarageObjectHelper::OnEnable() {
  if (camTarget && lookTarget) {
    lookTargetGoal = lookTarget->position();
    camTargetGoal = camTarget->position();
    // Measured from the targets as they stand; while browsing, the look goal keeps this distance
    // from the camera goal.
    lookOffset = lookTarget->position() - camTarget->position();
  }
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { HideGarageObject(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { ShowGarageObject(); }, Key());
  }
  listeners += GarageEventHelper::CarUpgraded().Subscribe([this] { PlayShine(); }, Key());
}

void GarageObjectHelper::OnDisable() { listeners.Clear(); }

void GarageObjectHelper::HideGarageObject() {
  if (garageObject) garageObject->SetActive(false);
}

void GarageObjectHelper::ShowGarageObject() {
  if (garageObject) garageObject->SetActive(true);
}

void GarageObjectHelper::Update() {
  // While a run hides the room nothing is shown: the spots and lights wait for the garage to come back.
  if (garageObject && !garageObject->activeSelf()) return;
  if (!modelsSorted) {
    if (expectedModelCount != static_cast<int>(garageCars.size())) return;
    std::stable_sort(garageCars.begin(), garageCars.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    for (const auto& car : garageCars) SetMaterialValue(car.get(), ShineCurve, 0.f);
    modelsSorted = true;
  }
  if (followSelection) FollowCarousel();
  MoveTargets();
}

void GarageObjectHelper::FollowCarousel() {
  const CragScreenController* screens = CragScreenController::Instance();
  const float p = screens ? screens->currentPlayerSelectionPos : 0.f;
  const ShowroomSelection at = ShowroomSelection::At(p, static_cast<int>(garageCars.size()));
  selectedModelIndex = at.selected;
  if (previousModelIndex != selectedModelIndex) {
    GarageCarVO* previous = CarFor(previousModelIndex);
    ShowSpot(previous, false);
    SetMaterialValue(previous, GarageLightAmount, 0.f);
  }
  // Needs no null check: the row counts as sorted only after at least one car has registered, and
  // nothing here removes cars.
  GarageCarVO* selected = CarFor(selectedModelIndex);
  // Once the spot is active in the scene this block is passed over, so the animation and the light
  // ramp start on a change of selection and not in every frame.
  if (selected->spotObject && !selected->spotObject->activeInHierarchy()) {
    selected->spotObject->SetActive(true);
    if (selected->animator) selected->animator->SetTrigger("OnSelected");
    StartRoutine(GarageLightRoutine());
  }
  previousModelIndex = selectedModelIndex;
  const engine::Vector3 lower = CarFor(at.lower)->position;
  const engine::Vector3 upper = CarFor(at.upper)->position;
  // Between cars at x 15 and x 30, a fraction of 0.25 gives x 18.75, to which the centre offset is
  // added.
  camTargetGoal = lower + (upper - lower) * at.between + modelToCentreOffset;
  lookTargetGoal = camTargetGoal + lookOffset;
}

void GarageObjectHelper::MoveTargets() {
  if (!camTarget || !lookTarget) return;
  const float dt = GameTime::DeltaTime();
  // The share of the remaining way covered in this frame: at 0.02 seconds the camera target covers
  // a tenth and the look target a fifth. The clamp keeps a long frame from carrying a target past
  // its goal.
  const float k = std::clamp(dt * 5.f, 0.f, 1.f);
  const engine::Vector3 camNow = camTarget->position();
  smoothedCamTarget = camNow + (camTargetGoal - camNow) * k;
  const engine::Vector3 lookNow = lookTarget->position();
  lookTarget->SetPosition(lookNow + (lookTargetGoal - lookNow) * std::clamp(dt * 10.f, 0.f, 1.f));
  camTarget->SetPosition({smoothedCamTarget.x, camNow.y, smoothedCamTarget.z});  // the camera keeps its height
}

engine::Routine GarageObjectHelper::GarageLightRoutine() {
  co_await engine::WaitForSeconds{LightDelaySeconds};
  float amount = 0.f;
  while (amount < 1.f) {
    amount += GameTime::DeltaTime() * LightRampPerSecond;
    // The car is looked up anew in each frame, so the ramp moves to the new model when the
    // selection changes midway. At 4 per second the ramp takes about a quarter of a second.
    SetMaterialValue(CarFor(selectedModelIndex), GarageLightAmount, amount);
    co_await engine::WaitForEndOfFrame{};
  }
}

void GarageObjectHelper::PlayShine() { StartRoutine(ShineRoutine()); }

engine::Routine GarageObjectHelper::ShineRoutine() {
  const float start = GameTime::Time();
  while (GameTime::Time() - start < ShineSeconds) {
    // The sine's argument runs from 0.4 towards 1.4 over the half second, so the value climbs from
    // about 0.39 to about 0.99; the line after the loop then drops it to 0.
    SetMaterialValue(CarFor(selectedModelIndex), ShineCurve, std::sin((GameTime::Time() - start) / ShineSeconds + 0.4f));
    co_await engine::WaitForEndOfFrame{};
  }
  SetMaterialValue(CarFor(selectedModelIndex), ShineCurve, 0.f);
}

}  // namespace crag
