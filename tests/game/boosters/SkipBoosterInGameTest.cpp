/*
 * Tests the skip button together with the trigger zone that offers it. A vehicle inside the zone
 * makes the zone hand its path to the button, and a click uses one skip and has the vehicle
 * carried along that path by the spline follower. Where SpawnVehicle puts the vehicle on z decides
 * the case: 30 is inside the zone, 0 is outside. The offer depends on the zone and not on the
 * stock, so a click at a stock of 0 is possible and is answered with a reason on screen.
 */
#include "game/boosters/SkipBoosterInGame.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/spline/Spline.h"
#include "game/boosters/SkipBoosterOnTrigger.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace crag {
namespace {

class SkipBoosterInGameTest : public testing::BoosterFixture {
 protected:
  void SetUp() override {
    asset = std::make_unique<SkipBoosterConfigSO>();
    asset->resourceData._resourceName = "Skip";
    SetPlays(0);  // the skip has no first-runs gate
    SetCount("ResourceSkip", 2);
    skip = MakeButton<SkipBoosterInGame>("Skip", [this](SkipBoosterInGame& b, engine::Transform* parent) {
      b.configSO = asset.get();
      b._amountText = engine::UIFactory::CreateText("Amount", parent, "");
      b.animationObject = world().CreateGameObject("Offer", parent);
      b.reasonText = engine::UIFactory::CreateText("Reason", parent, "");
    });

    // A zone from z = 20 to 40 whose path runs from z = 25 over a rise to z = 90.
    engine::GameObject* zoneObject = world().CreateGameObject("SkipZone");
    // The zone stays inactive until its collider, path and follower are set, so it first becomes
    // active with all its references in place.
    zoneObject->SetActive(false);
    zoneObject->transform()->SetPosition({0.f, 2.f, 30.f});
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    // Centred on z = 30, a length of 20 reaches 10 to each side, which gives the zone from 20 to
    // 40.
    box->SetSize({6.f, 6.f, 20.f});
    box->SetIsTrigger(true);
    path = zoneObject->AddComponent<engine::SplineComputer>();
    path->spline = engine::Spline(engine::SplineType::CatmullRom,
                                  {engine::SplinePoint({0.f, 1.f, 25.f}), engine::SplinePoint({0.f, 6.f, 55.f}),
                                   engine::SplinePoint({0.f, 1.5f, 90.f})});
    follower = world().CreateGameObject("SkipFollower")->AddComponent<engine::SplineFollower>();
    // The follower starts switched off, so nothing moves along the path until a skip begins.
    follower->follow = false;
    follower->SetEnabled(false);
    zone = zoneObject->AddComponent<SkipBoosterOnTrigger>();
    zone->splineComputer = path;
    zone->splineFollower = follower;
    zoneObject->SetActive(true);
  }

  std::unique_ptr<SkipBoosterConfigSO> asset;
  SkipBoosterInGame* skip = nullptr;
  engine::SplineComputer* path = nullptr;
  engine::SplineFollower* follower = nullptr;
  SkipBoosterOnTrigger* zone = nullptr;
};

TEST_F(SkipBoosterInGameTest, OutsideEveryZoneTheButtonIsOffWhateverTheCount) {
  SpawnVehicle(0.f);
  EXPECT_FALSE(skip->IsOffered());
  EXPECT_FALSE(skip->IsClickable());
  EXPECT_EQ(skip->_amountText->text(), "2");
  SetCount("ResourceSkip", 5);
  // Unlike the direct SetCount above, this goes through the resource manager. A change of stock
  // may update the button but must not turn it on without a zone.
  resources->SaveResource("ResourceSkip", 1);  // a change of the count outside a zone
  EXPECT_FALSE(skip->IsClickable());
}

TEST_F(SkipBoosterInGameTest, InsideAZoneTheSkipIsOfferedAndLeavingItHidesTheOffer) {
  SpawnVehicle(30.f);
  EXPECT_TRUE(zone->VehicleInside());
  EXPECT_TRUE(skip->IsOffered());
  EXPECT_TRUE(skip->IsClickable());
  EXPECT_TRUE(skip->animationObject->activeSelf());
  EXPECT_EQ(skip->skipSpline.get(), path);
  vehicle->transform()->SetPosition({0.f, 1.2f, 80.f});  // out of the zone, all of it
  // The vehicle was moved by hand, so physics steps have to run before the trigger notices that it
  // has left.
  Frames(3);
  EXPECT_FALSE(zone->VehicleInside());
  EXPECT_FALSE(skip->IsOffered());
  EXPECT_FALSE(skip->IsClickable());
  EXPECT_FALSE(skip->animationObject->activeSelf());
}

TEST_F(SkipBoosterInGameTest, AClickUsesOneSkipAndCarriesTheVehicleAlongThePathToItsEnd) {
  SpawnVehicle(30.f);
  skip->Skip();
  EXPECT_EQ(Count("ResourceSkip"), 1);
  EXPECT_EQ(counters->NumBoostersUsed(), 1);
  EXPECT_EQ(counters->GetBoosterType(), BoosterType::Skip);
  EXPECT_TRUE(log().Contains("I have skipped"));
  EXPECT_TRUE(CarSpecialMoves::Of(vehicle)->IsSkipping());
  // The stock is still 1 here, so it is the skip in progress that turns the second click down, not
  // a lack of skips.
  skip->Skip();  // a second click while carried: nothing used
  EXPECT_EQ(Count("ResourceSkip"), 1);
  EXPECT_EQ(skip->reasonText->text(), "Already skipping");
  int frames = 0;
  // The limit of 600 frames, 12 s, keeps a skip that doesn't end from hanging the test. The check
  // after the loop then reports it.
  while (CarSpecialMoves::Of(vehicle)->IsSkipping() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(CarSpecialMoves::Of(vehicle)->IsSkipping());
  // The vehicle started at z = 30 and the path ends at 90, so passing 70 shows that it was really
  // carried and not just released. The controls must be unlocked again afterwards.
  EXPECT_GT(vehicle->transform()->position().z, 70.f) << "carried along the path";
  EXPECT_GE(follower->GetPercent(), 0.97);
  EXPECT_FALSE(vehicle->controlsLocked);
}

TEST_F(SkipBoosterInGameTest, AtACountOfZeroTheOfferStandsButAClickOnlySaysSo) {
  SetCount("ResourceSkip", 0);
  SpawnVehicle(30.f);
  EXPECT_TRUE(skip->IsClickable());
  skip->Skip();
  EXPECT_TRUE(log().Contains("You don't have any skip boosters"));
  EXPECT_FALSE(CarSpecialMoves::Of(vehicle)->IsSkipping());
  // The player sees why, for a moment; a second tap keeps the line up for its own full time.
  EXPECT_TRUE(skip->reasonText->gameObject()->activeSelf());
  EXPECT_EQ(skip->reasonText->text(), "No skips left");
  // The second tap comes 90 frames after the first. 60 frames later the line is 150 frames from
  // the first tap but only 60, or 1.2 s, from the second, and must still show. Another 90 frames
  // make it 3 s since the second tap, and by then it must be gone.
  Frames(90);
  skip->Skip();
  Frames(60);
  EXPECT_TRUE(skip->reasonText->gameObject()->activeSelf()) << "the first tap's hide must not cut the second short";
  Frames(90);
  EXPECT_FALSE(skip->reasonText->gameObject()->activeSelf());
}

// The text and the button are read straight after the click, with the vehicle still in the zone,
// so using the last skip has to update both at once.
TEST_F(SkipBoosterInGameTest, UsingTheLastSkipInsideAZoneTurnsTheButtonOff) {
  SetCount("ResourceSkip", 1);
  SpawnVehicle(30.f);
  skip->Skip();
  EXPECT_EQ(skip->_amountText->text(), "0");
  EXPECT_FALSE(skip->IsClickable());
}

TEST_F(SkipBoosterInGameTest, AZoneThatGoesAwayWithTheVehicleInsideTakesItsOfferAlong) {
  SpawnVehicle(30.f);
  ASSERT_TRUE(skip->IsOffered());
  // The vehicle doesn't move and no frame runs, so no trigger exit can withdraw the offer. The
  // zone has to do it while it is being deactivated.
  zone->gameObject()->SetActive(false);
  EXPECT_FALSE(skip->IsOffered());
  EXPECT_FALSE(skip->IsClickable());
}

}  // namespace
}  // namespace crag
