/*
 * Runs the fuel meter against a parked vehicle and canisters placed at measured distances along z.
 * The meter does two jobs: it moves a fill bar to the tank's level, and it tracks the nearest
 * canister with an icon on a ruler, reporting those left behind to the fuel controller. Canisters
 * join its list when they become active, so a test places one, runs a few frames and reads the
 * target, the icon or the number missed. Since the vehicle stays at the origin, a canister's z
 * alone puts it ahead or behind.
 */
#include "game/collectibles/FuelMeter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "game/collectibles/Fuel.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/VehicleLoader.h"
#include "tests/game/collectibles/CollectiblesFixture.h"

namespace crag {
namespace {

using engine::Vector3;
using testing::CollectiblesFixture;

// Distances in the tests are given in metres and turned into world units: 5 m is 5 / 0.353, about
// 14.16 units, and 30 m is about 85.
constexpr float kMetresPerUnit = 0.353f;

// Units along z for a distance in metres.
float Units(float metres) { return metres / kMetresPerUnit; }

// A fuel meter on a 400-wide ruler, and a loader whose (parked) vehicle stands at the origin. Without a distance
// meter the distance driven reads 0, which is right for a vehicle at the origin.
class FuelMeterTest : public CollectiblesFixture {
 protected:
  void SetUp() override {
    // The scene is made without the recording gauge, which would also make itself the current
    // gauge when enabled and compete with the meter under test.
    MakeScene(false);
    engine::AssetDatabase::RegisterTemplate("MeterVehicle", [](engine::GameObject&) {});
    auto list = std::make_unique<VehicleList>();
    list->vehicles = {"MeterVehicle"};
    engine::GameObject* loaderObject = world().CreateGameObject("VehicleLoader");
    loaderObject->SetActive(false);
    loader = loaderObject->AddComponent<VehicleLoader>();
    loader->vehicleList = engine::AssetDatabase::AddConfig("meter_vehicles", std::move(list));
    loaderObject->SetActive(true);
    // The vehicle is spawned before the meter is built, so the meter has one to measure from as
    // soon as it is active.
    loader->SpawnVehicle();

    engine::GameObject* meterObject = world().CreateGameObject("FuelMeter");
    // Kept inactive until the animator, bar, icon and ranges are set, so the meter isn't enabled
    // half wired.
    meterObject->SetActive(false);
    meter = meterObject->AddComponent<FuelMeter>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Low", engine::AnimatorParameterType::Bool);
    controller->AddParameter("Fill", engine::AnimatorParameterType::Trigger);
    controller->AddState("Idle");
    animator = meterObject->AddComponent<engine::Animator>(controller);
    meter->animator = animator;
    engine::GameObject* bar = world().CreateGameObject("Bar", meterObject->transform());
    fill = engine::RectTransform::Of(bar);
    meter->fuelBarrelFillImage = fill;
    // With a range of 0 to 100 the bar's x equals the level in percent: 25 of 100 puts it at x =
    // 25.
    meter->minMax = {0.f, 100.f};
    meter->animDuration = 0.5f;
    engine::GameObject* ruler = world().CreateGameObject("Ruler", meterObject->transform());
    engine::RectTransform::Of(ruler)->SetSizeDelta({400.f, 20.f});
    icon = world().CreateGameObject("FuelIcon", ruler->transform());
    engine::RectTransform::Of(icon);
    icon->SetActive(false);
    meter->fuelIcon = icon;
    meter->fuelTrackingDistance = 150.f;
    meterObject->SetActive(true);
  }

  // Builds a canister while it is inactive, so the collider is already a trigger when Fuel is
  // enabled and joins the current meter's list.
  Fuel* Canister(Vector3 at) {
    engine::GameObject* go = world().CreateGameObject("Fuel");
    go->transform()->SetPosition(at);
    go->SetActive(false);
    go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    Fuel* canister = go->AddComponent<Fuel>();
    go->SetActive(true);
    return canister;
  }

  VehicleLoader* loader = nullptr;
  FuelMeter* meter = nullptr;
  engine::Animator* animator = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::GameObject* icon = nullptr;
};

TEST_F(FuelMeterTest, ACanisterLeftMoreThanFiveMetresBehindIsReportedMissedOnce) {
  struct Case {
    float metresBehind;
    bool missed;
  };
  // The cases lie 1 cm to either side of the 5 m limit. The canister is 1 unit above the vehicle's
  // origin, which would make the straight-line distance of the first case about 5.002 m, so it
  // passes only if height is left out.
  const Case cases[] = {{4.99f, false}, {5.01f, true}, {40.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metresBehind);
    // The missed count is reset and the canister is deactivated at the end of each round, so every
    // case starts from zero with a single canister on the list.
    fuel->ResetFuelController();
    Fuel* canister = Canister({0.f, 1.f, -Units(c.metresBehind)});
    Frames(5);
    EXPECT_EQ(fuel->MissedFuelCount(), c.missed ? 1u : 0u);
    EXPECT_EQ(meter->HasTarget(), !c.missed) << "a missed canister is not tracked again";
    // The canister is still behind the vehicle during these frames. The count must stay at 1, so a
    // miss is reported once and not on each update.
    Frames(5);
    EXPECT_EQ(fuel->MissedFuelCount(), c.missed ? 1u : 0u);
    canister->gameObject()->SetActive(false);
  }
}

// The missed canister behind is nearer than the next one ahead; the marker moves on to the one ahead.
TEST_F(FuelMeterTest, TheMarkerMovesOnToTheCanisterAheadOnceOneIsMissed) {
  Canister({0.f, 1.f, -Units(20.f)});
  Fuel* ahead = Canister({0.f, 1.f, Units(30.f)});
  Frames(5);
  EXPECT_EQ(fuel->MissedFuelCount(), 1u);
  EXPECT_EQ(meter->Target(), ahead->gameObject());
  EXPECT_TRUE(icon->activeSelf()) << "30 m ahead is within tracking distance and on the ruler";
  const float x = engine::RectTransform::Of(icon)->anchoredPosition().x;
  // The marker's x is the ruler's width times the distance over the ruler's length in metres: 400
  // * 30 / 400 = 30.
  EXPECT_NEAR(x, 400.f * 30.f / 400.f, 0.05f);
}

// Both canisters are 20 m ahead and 1 unit to the side, so their distances are equal. The earlier
// one wins, which means a later one has to be strictly nearer to replace it.
TEST_F(FuelMeterTest, OfTwoCanistersAtTheSameDistanceTheOneRegisteredFirstIsTracked) {
  Fuel* first = Canister({1.f, 1.f, Units(20.f)});
  Canister({-1.f, 1.f, Units(20.f)});
  Frames(2);
  EXPECT_EQ(meter->Target(), first->gameObject());
}

TEST_F(FuelMeterTest, TheMarkerIsHiddenWithoutCanistersAndOffTheRuler) {
  Frames(3);
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_FALSE(meter->HasTarget());
  // The tracking distance is raised from 150 m so that the canister at 450 m does become the
  // target. That leaves the end of the ruler as the only reason to hide the icon.
  meter->fuelTrackingDistance = 1000.f;
  Canister({0.f, 1.f, Units(450.f)});
  Frames(3);
  EXPECT_TRUE(meter->HasTarget());
  EXPECT_FALSE(icon->activeSelf()) << "beyond the 400 m ruler";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(FuelMeterTest, ARefillToFullAnimatesAndHoldsOffLevelUpdatesMeanwhile) {
  Frames(1);  // the bar's pace is taken from the frame time
  meter->SetFuelMeter(25.f, 100.f);
  EXPECT_FLOAT_EQ(fill->anchoredPosition().x, 25.f);
  meter->SetFuelMeter(100.f, 100.f);
  Frames(5);  // 0.1 s into the 0.5 s animation
  // The position is noted in the middle of the animation, because the update to 60 that follows
  // must leave the bar exactly there.
  const float during = fill->anchoredPosition().x;
  EXPECT_GT(during, 25.f);
  meter->SetFuelMeter(60.f, 100.f);
  EXPECT_FLOAT_EQ(fill->anchoredPosition().x, during) << "ignored while the bar fills";
  // Together with the 5 frames before, this makes 0.6 s, past the 0.5 s animation, so the same
  // level of 60 is accepted now.
  Frames(25);
  meter->SetFuelMeter(60.f, 100.f);
  EXPECT_FLOAT_EQ(fill->anchoredPosition().x, 60.f);
}

TEST_F(FuelMeterTest, ADisabledMeterIsNoLongerTheCurrentOne) {
  EXPECT_EQ(FuelMeter::Instance(), meter);
  EXPECT_EQ(FuelGauge::Current(), meter);
  meter->gameObject()->SetActive(false);
  EXPECT_EQ(FuelMeter::Instance(), nullptr);
  Fuel* canister = Canister({0.f, 1.f, 10.f});  // registers nowhere, and does not fail
  canister->gameObject()->SetActive(false);
  // With no current meter left, the disabled one is called directly. A null canister is logged as
  // one error and otherwise ignored.
  meter->RemoveFuelFromList(nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "You are trying to remove a null fuel from the list!!!"), 1);
}

TEST_F(FuelMeterTest, ARestartDropsTheListAndTheLowFlag) {
  Canister({0.f, 1.f, Units(20.f)});
  // The flag is set by hand and the list is checked to be non-empty, so the restart has something
  // to clear in both.
  animator->SetBool("Low", true);
  Frames(2);
  ASSERT_FALSE(meter->Fuels().empty());
  hub->RestartGame();
  EXPECT_TRUE(meter->Fuels().empty());
  EXPECT_FALSE(animator->GetBool("Low"));
}

}  // namespace
}  // namespace crag
