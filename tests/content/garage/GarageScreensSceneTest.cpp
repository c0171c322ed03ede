// The real start-up into the game scene, then a player's taps on the garage: its tab row, its vehicle tab, the
// purchase pop-up and the settings over it.

#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/garage/GarageScreens.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/BoosterUIController.h"
#include "menus/garage/GarageScreenController.h"
#include "menus/garage/VehicleTabView.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/content/game/GameSceneFixture.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

// BootGame runs before each test body, so the tests start by looking buttons up by object name and
// tapping them. Game time moves inside Tap or by an explicit Seconds call, so two taps that must
// fall close together cannot both go through Tap.
class GarageScreensSceneTest : public testing::GameSceneFixture {
 protected:
  void SetUp() override { BootGame(); }
  // A tap on the named button, routed like a finger's; false when it is not on screen.
  bool Tap(const char* name) {
    // A refused click returns before the wait, so no game time passes. Callers wrap Tap in
    // ASSERT_TRUE where later steps depend on the tap.
    if (!engine::UIPointerDriver::Click(world().Find(name))) return false;
    Seconds(0.5);  // pop-ups and the carousel have moved
    return true;
  }
  // The vehicle tab's own buy button (the showroom's models carry buy buttons of the same name).
  [[nodiscard]] bool TabOffersBuy() {
    // Found by component type, because a lookup by name could return a showroom model's button.
    // With no such component the answer is false, and a button under an inactive parent counts as
    // not offered.
    const auto* actions = world().FindObjectOfType<VehicleTabActions>();
    return actions && actions->buyButton->gameObject()->activeInHierarchy();
  }
  [[nodiscard]] static int Coins() { return NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin); }
};

TEST_F(GarageScreensSceneTest, EveryButtonFindsItsScreenAndTheUpgradeAndBoosterTabsStartLocked) {
  EXPECT_FALSE(log().Contains("The garage has no"));
  struct Case {
    // The locked tabs are listed too: their buttons must be on screen and merely not interactable,
    // so a hidden button fails the test just as an unlocked one does.
    const char* button;
    bool interactable;
  } cases[] = {{"StageTabButton", true},     {"VehicleTabButton", true}, {"UpgradeTabButton", false},
               {"BoosterTabButton", false},  {"SettingsButton", true},   {"InAppPurchaseButton", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(OnScreen(c.button));
    EXPECT_EQ(world().Find(c.button)->GetComponent<engine::Button>()->interactable(), c.interactable);
  }
  EXPECT_EQ(GarageScreenController::Instance()->CurrentTabIndex(), GarageScreenController::VehicleTabIndex);
  ASSERT_TRUE(Tap("StageTabButton"));
  EXPECT_EQ(GarageScreenController::Instance()->CurrentTabIndex(), 0);
  EXPECT_FALSE(OnScreen("NextVehicleButton")) << "one tab at a time";
  ASSERT_TRUE(Tap("VehicleTabButton"));
  EXPECT_TRUE(OnScreen("NextVehicleButton"));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(GarageScreensSceneTest, TheBoosterTabsGiftLeadsToTheNewBoosterNotice) {
  const auto* boosters =
      GarageTabs::Template(GarageTabs::Booster)->GetComponentInChildren<BoosterUIController>(true);
  ASSERT_NE(boosters, nullptr);
  // Compares addresses: the booster tab must point at the registered template itself, not at a
  // copy. Two null pointers would also be equal, which is why the next check is needed.
  EXPECT_EQ(boosters->newBoosterScreen.get(), GarageScreens::Template(GarageScreens::NewBooster));
  EXPECT_NE(boosters->newBoosterScreen.get(), nullptr);
}

TEST_F(GarageScreensSceneTest, TheSettingsOpenOverTheVehicleTabAndCloseBackToIt) {
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(OnScreen("SettingsCloseButton"));
  ASSERT_TRUE(Tap("SettingsCloseButton"));
  EXPECT_FALSE(OnScreen("SettingsCloseButton"));
  // Moving on to the second vehicle, not yet owned, is what makes the buy button appear for the
  // check that follows.
  EXPECT_TRUE(Tap("NextVehicleButton")) << "the vehicle tab is still there";
  EXPECT_TRUE(TabOffersBuy());
}

TEST_F(GarageScreensSceneTest, TheSecondVehicleIsBoughtOnceWithTheFirstLaunchsCoins) {
  EXPECT_EQ(Coins(), GarageScreenController::StartingCoins);
  EXPECT_TRUE(OnScreen("SelectedBadge")) << "the first vehicle is owned and current";
  EXPECT_FALSE(TabOffersBuy());

  ASSERT_TRUE(Tap("NextVehicleButton"));
  ASSERT_TRUE(Tap("BuyVehicleButton"));
  ASSERT_TRUE(Tap("CancelPurchaseButton"));
  EXPECT_EQ(Coins(), GarageScreenController::StartingCoins) << "cancelled: nothing paid";
  EXPECT_EQ(SaveLoadController::GetInt("ResourceBike", 0), 0);

  ASSERT_TRUE(Tap("BuyVehicleButton"));
  // The object is looked up once and kept, so that both taps below go to the same button.
  engine::GameObject* confirm = world().Find("ConfirmPurchaseButton");
  ASSERT_NE(confirm, nullptr);
  // Clicks directly and not through Tap, whose half second would let the pop-up move on before the
  // second tap.
  ASSERT_TRUE(engine::UIPointerDriver::Click(confirm));
  (void)engine::UIPointerDriver::Click(confirm);  // a second tap while the pop-up closes
  Seconds(0.5);
  // One price is paid for two taps: a second charge would leave StartingCoins - 10000.
  EXPECT_EQ(Coins(), GarageScreenController::StartingCoins - 5000);
  EXPECT_EQ(SaveLoadController::GetInt("ResourceBike", 0), 1);
  // The purchase also selects the vehicle, so index 1 must appear both in the saved data and in
  // the running screen controller.
  EXPECT_EQ(SaveLoadController::GetInt("vehicle_index", 0), 1);
  EXPECT_EQ(CragScreenController::Instance()->currentPlayer, 1);
  EXPECT_TRUE(OnScreen("SelectedBadge"));
  EXPECT_FALSE(TabOffersBuy()) << "an owned vehicle is not offered again";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
