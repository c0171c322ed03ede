/*
 * Follows a vehicle purchase from the tap on a locked model to the saved result. The tap opens the
 * pop-up and the showroom's detail view, and the pop-up's button then either pays, selects the
 * vehicle, reports and hands over the gift, or leaves things as they were. Coins, ownership and
 * boosters all live in the one resource manager, while the selected vehicle is held by the flow.
 * Closing the pop-up takes frames, so the tests let some pass before they check the outcome.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/BoosterResourceData.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "menus/garage/BoosterRewardOnUI.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/OnModelCarScript.h"
#include "menus/garage/VehicleOnUI.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// The garage's purchase path with everything real but the pictures: a showroom, two cards under one carousel
// content, each with a model carrying a lock, a purchase button and a nitro gift of 2, and the purchase pop-up.
class VehicleCardPurchaseTest : public testing::ScreenFlowFixture {
 protected:
  // The order of the steps counts: the templates are registered before the cards look them up by
  // name, and the showroom exists before the cards receive their vehicles and make the models that
  // join it.
  VehicleCardPurchaseTest() {
    MakeScreenFlow();
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    auto boosterList = std::make_unique<BoosterResourceData>();
    // Nitro has to be second, because both the gift's NitroBoosterIndex and Nitro() below rely on
    // its place in this list.
    for (const char* name : {"JumpBooster", "NitroBooster"}) {
      BoosterResourceVO booster;
      booster._resourceName = name;
      boosterList->_boosterConfigs.push_back(booster);
    }
    // The list is moved into the database here, so the returned pointer is the one to use from now
    // on; the gift and Nitro() both read through it.
    boosters = engine::AssetDatabase::AddConfig("purchase_test_boosters", std::move(boosterList));
    MakePopUpTemplate();
    MakeModelTemplate();
    showroom = MakeComponent<GarageObjectHelper>("Showroom");

    engine::GameObject* content = world().CreateGameObject("Content");
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* cardObject = world().CreateGameObject("Card" + std::to_string(i));
      cardObject->transform()->SetParent(content->transform(), false);
      VehicleOnUI* card = cardObject->AddComponent<VehicleOnUI>();
      card->purchasePopUp = engine::AssetDatabase::GetTemplate("PurchasePopUp")->GetComponent<NorvaneScreen>();
      cards[i] = card;
    }
    VehicleResourceVO starter;
    starter._resourceName = "Starter";
    // A predefined vehicle counts as owned without any purchase, so this card's lock is off from
    // the start and the card needs no price.
    starter._isPredefined = true;
    starter.vehicleTemplate = "TestModel";
    VehicleResourceVO rover;
    rover._resourceName = "Rover";
    rover._resourcePrice = 5000;
    rover.vehicleTemplate = "TestModel";
    rover.description = "Climbs anything.";
    cards[0]->SetVehicleData(starter, 0);
    cards[1]->SetVehicleData(rover, 1);
    // A frame lets the new cards and models settle. The log is cleared after it, so the error
    // counts in the tests cover just what the tests themselves do.
    Frames(1);
    log().Clear();
  }

  void MakePopUpTemplate() {
    engine::AssetDatabase::RegisterTemplate("PurchasePopUp", [](engine::GameObject& root) {
      auto* popUp = root.AddComponent<CarPurchasePopUpScreen>();
      popUp->_name = "PurchasePopUp";
      popUp->_sortOrder = 3;
      popUp->Reset();
    });
  }
  void MakeModelTemplate() {
    // The builder can run long after this function has returned, so it captures a copy of the
    // pointer and takes the current world afresh.
    BoosterResourceData* list = boosters;
    engine::AssetDatabase::RegisterTemplate("TestModel", [list](engine::GameObject& root) {
      auto* model = root.AddComponent<OnModelCarScript>();
      engine::GameObject* lockHolder = engine::World::Current().CreateGameObject("LockHolder", root.transform());
      lockHolder->AddComponent<engine::Animator>();
      engine::GameObject* lock = engine::World::Current().CreateGameObject("Lock", lockHolder->transform());
      model->vehicleLock = lock;
      // The button and the price are children of the lock, so hiding the lock while the pop-up is
      // open hides them as well.
      engine::GameObject* buy = engine::World::Current().CreateGameObject("Buy", lock->transform());
      model->PurchaseButton = buy->AddComponent<engine::Button>();
      engine::GameObject* price = engine::World::Current().CreateGameObject("Price", lock->transform());
      model->_vehiclePriceText = price->AddComponent<engine::Text>();
      engine::GameObject* spot = engine::World::Current().CreateGameObject("Spot", root.transform());
      model->carSpot = spot;
      engine::GameObject* giftObject = engine::World::Current().CreateGameObject("Gift", root.transform());
      auto* gift = giftObject->AddComponent<BoosterRewardOnUI>();
      gift->rewardBoosterResourceData = list;
      gift->rewardBoosterIndex = BoosterRewardOnUI::NitroBoosterIndex;
      gift->giftedBoosterAmount = 2;
      model->boosterRewardOnUIObject = giftObject;
    });
  }

  int Coins() const { return resources->GetResource(ResourceType::Coin); }
  int Nitro() const { return resources->GetResource(boosters->_boosterConfigs[1].ResourceKey()); }
  int Owned(int card) const { return cards[card]->GetResource(); }
  // Raises the click event directly, with no pointer or hit test, so it works without a canvas or
  // a laid-out button.
  void TapPurchase(int card) { cards[card]->ModelScript()->PurchaseButton->onClick.Invoke(); }

  NorvaneResourceManager* resources = nullptr;
  BoosterResourceData* boosters = nullptr;
  GarageObjectHelper* showroom = nullptr;
  VehicleOnUI* cards[2] = {};
};

TEST_F(VehicleCardPurchaseTest, TheCardsModelsJoinTheShowroomWithTheirLocks) {
  // One model per card. The sorted order and the index in each record are what tie a model in the
  // showroom back to its card.
  EXPECT_EQ(showroom->GarageCars().size(), 2u);
  EXPECT_TRUE(showroom->ModelsSorted());
  EXPECT_EQ(cards[1]->ModelScript()->CarRecord()->index, 1);
  EXPECT_FALSE(cards[0]->VehicleLock()->activeSelf());  // owned from the start
  EXPECT_TRUE(cards[1]->VehicleLock()->activeSelf());
  EXPECT_EQ(cards[1]->ModelScript()->_vehiclePriceText->text(), "5000");
}

TEST_F(VehicleCardPurchaseTest, BuyingPaysSelectsReportsAndGivesTheGift) {
  resources->SaveResource(ResourceType::Coin, 12000);
  TapPurchase(1);
  CarPurchasePopUpScreen* popUp = cards[1]->OpenPurchasePopUp();
  ASSERT_NE(popUp, nullptr);
  // While the pop-up is open the showroom stays on the one vehicle and its lock is out of the way.
  // A purchase or a close must end the detail view again.
  EXPECT_TRUE(showroom->InDetailView());
  EXPECT_FALSE(cards[1]->VehicleLock()->activeSelf());
  // The bare template gives the pop-up no button object of its own, so a missing button is
  // accepted; one that exists has to be usable with 12000 coins.
  EXPECT_TRUE(popUp->purchaseButton == nullptr || popUp->purchaseButton->interactable());

  // Both taps come before any frame passes, so the first has to block the second at once. One
  // charge leaves 12000 - 5000 = 7000; a second would leave 2000.
  popUp->PurchaseButton();
  popUp->PurchaseButton();  // a second tap while the pop-up plays its outro
  Frames(2);

  EXPECT_EQ(Coins(), 7000);
  EXPECT_EQ(Owned(1), 1);
  EXPECT_EQ(flow->currentPlayer, 1);
  EXPECT_EQ(Stored("vehicle_index"), 1);
  // The gift on the model is worth 2. Anything higher would mean that it was given more than once.
  EXPECT_EQ(Nitro(), 2);
  EXPECT_FALSE(showroom->InDetailView());
  EXPECT_TRUE(cards[1]->VehicleLock()->activeSelf());  // left to its "OnPurchase" animation
  const auto reports = Reports("buyVehicle");
  ASSERT_EQ(reports.size(), 1u);
  // The reported balances must lie on either side of the payment, so the first has to be read
  // before the coins are taken.
  EXPECT_EQ(reports[0].parameters["coin_amount_pre_purchase"], 12000);
  EXPECT_EQ(reports[0].parameters["coin_amount_post_purchase"], 7000);
  EXPECT_EQ(reports[0].parameters["purchased_vehicle_id"], 1);

  // The vehicle is owned now: its pop-up, should it be opened again, charges nothing.
  TapPurchase(1);
  ASSERT_NE(cards[1]->OpenPurchasePopUp(), nullptr);
  cards[1]->OpenPurchasePopUp()->PurchaseButton();
  EXPECT_EQ(Coins(), 7000);
  EXPECT_EQ(Owned(1), 1);
  EXPECT_EQ(Reports("buyVehicle").size(), 1u);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(VehicleCardPurchaseTest, ClosingOrFailingChangesNothingAndShowsTheLockAgain) {
  struct Case {
    const char* name;
    int coins;
    bool buy;
  };
  // Both cases run in the same world, so the second also proves that the first left nothing
  // behind. 4999 is one coin short of the price of 5000.
  for (const Case c : {Case{"closed without buying", 12000, false}, Case{"too few coins", 4999, true}}) {
    SCOPED_TRACE(c.name);
    // SaveResource takes a change, not a total: the second round saves 4999 - 12000 = -7001.
    resources->SaveResource(ResourceType::Coin, c.coins - Coins());
    TapPurchase(1);
    CarPurchasePopUpScreen* popUp = cards[1]->OpenPurchasePopUp();
    ASSERT_NE(popUp, nullptr);
    c.buy ? popUp->PurchaseButton() : popUp->CloseScreen();
    Frames(2);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Owned(1), 0);
    EXPECT_EQ(flow->currentPlayer, 0);
    EXPECT_EQ(Nitro(), 0);
    EXPECT_TRUE(cards[1]->VehicleLock()->activeSelf());
    // The card must forget the closed pop-up; otherwise the next tap would find the old one in
    // place of a new one.
    EXPECT_EQ(cards[1]->OpenPurchasePopUp(), nullptr);
    EXPECT_TRUE(Reports("buyVehicle").empty());
  }
}

TEST_F(VehicleCardPurchaseTest, ACardsRunEndListenerGoesWithTheCard) {
  // The hub outlives the card. The frame after this call lets the destruction finish before the
  // event is raised.
  engine::World::Current().Destroy(cards[0]->gameObject());
  Frames(1);
  hub->OnGameEnd.Invoke();  // would reach a freed card if its listener stayed on the hub
  Frames(1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
