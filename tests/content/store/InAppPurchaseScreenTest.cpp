// The store screen as the player meets it: a card per catalogue pack with the store's price, a pack the store
// does not sell shown unavailable, a purchase through the store's confirmation sheet with the wait overlay up,
// each answer of the sheet, and the close button.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/PurchaseSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/EventSaveSystem.h"
#include "services/store/IAPManager.h"
#include "tests/content/store/StoreScreenFixture.h"

namespace crag {
namespace {

// Each test starts with the game booted and the store already open, so the opening in SetUp counts
// as the first one. Coins reads the player's real balance, and Waiting looks the overlay up by
// name in the world.
class InAppPurchaseScreenTest : public testing::StoreScreenFixture {
 protected:
  void SetUp() override {
    BootGame();
    // The store sells five of the six packs: the last is unknown to it.
    std::vector<engine::SandboxCatalogueEntry> prices = {
        {"producttwo", "", "USD", "$0.99"}, {"productthree", "", "USD", "$2.99"}, {"productfour", "", "USD", "$4.99"},
        {"productfive", "", "USD", "$1.99"}, {"productsix", "", "USD", "$4.99"}};
    // The catalogue is set before the screen opens, so the cards meet these prices when they are
    // first shown.
    engine::SandboxStore::Current().SetCatalogue(std::move(prices));
    ASSERT_NE(OpenScreen(StoreScreens::InAppPurchase), nullptr);
    Frames(3);
  }
  [[nodiscard]] static int Coins() { return NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin); }
  [[nodiscard]] bool Waiting() { return world().Find("PurchaseWaitOverlay") != nullptr; }
};

TEST_F(InAppPurchaseScreenTest, EveryPackHasACardWithTheStorePriceAndAnUnknownPackIsUnavailable) {
  const std::vector<IAPStoreCard*> cards = Cards();
  // The size is asserted before any card is indexed, because the checks below reach as far as
  // cards[5].
  ASSERT_EQ(cards.size(), 6u);
  // The expected text is the currency code, a space and the store's price: "USD" and "$0.99" give
  // "USD $0.99". The order follows the cards, not the amounts.
  const char* prices[] = {"USD $0.99", "USD $2.99", "USD $4.99", "USD $1.99", "USD $4.99"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(cards[i], nullptr);
    EXPECT_TRUE(cards[i]->gameObject()->activeInHierarchy());
    EXPECT_EQ(cards[i]->_priceText->text(), prices[i]);
    EXPECT_TRUE(cards[i]->_button->IsInteractable());
    EXPECT_NE(cards[i]->_imgMain->sprite(), nullptr) << "the pack's picture";
  }
  EXPECT_EQ(cards[0]->_txtName->text(), "Handful of Coins");
  EXPECT_TRUE(cards[0]->_iconCoin->activeSelf());
  EXPECT_TRUE(cards[3]->_iconDiamond->activeSelf());
  EXPECT_EQ(cards[1]->_txtFlag->text(), "MOST POPULAR");
  EXPECT_FALSE(cards[0]->_imgFlag->gameObject()->activeSelf());
  // The sixth pack has no entry in the catalogue set above. It keeps its card, but the price text
  // is replaced and the button can't be pressed.
  EXPECT_EQ(cards[5]->_priceText->text(), IAPStoreCard::UnavailableText);
  EXPECT_FALSE(cards[5]->_button->IsInteractable());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(InAppPurchaseScreenTest, EachAnswerOfTheConfirmationSheetGrantsOnlyWhatWasPaid) {
  // The outcome is what the store would answer, and the button decides whether it is asked. The
  // cancelled case keeps Success as its outcome, so its 0 coins can only come from the cancel.
  struct Case {
    const char* name;
    const char* button;
    engine::SandboxPurchaseOutcome outcome;
    int coinsAdded;
  };
  const Case cases[] = {
      {"bought", "ConfirmSandboxPurchaseButton", engine::SandboxPurchaseOutcome::Success, 40000},
      {"cancelled on the sheet", "CancelSandboxPurchaseButton", engine::SandboxPurchaseOutcome::Success, 0},
      {"declined by the store", "ConfirmSandboxPurchaseButton", engine::SandboxPurchaseOutcome::Failure, 0},
      {"waiting for approval", "ConfirmSandboxPurchaseButton", engine::SandboxPurchaseOutcome::Pending, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SandboxStore::Current().purchaseOutcome = c.outcome;
    // The balance is read again for each case, as the coins of the "bought" case stay in the
    // account for the cases after it.
    const int before = Coins();
    ASSERT_TRUE(Tap(Cards()[2]->_button->gameObject()));  // "productfour": 40000 coins
    Frames(10);
    ASSERT_NE(engine::SandboxStore::Current().CurrentSheet(), nullptr);
    EXPECT_TRUE(Waiting()) << "the wait overlay is up while the purchase is open";
    // An open sheet must not have granted anything yet.
    EXPECT_EQ(Coins(), before);
    ASSERT_TRUE(Tap(c.button));
    Seconds(1.0);
    EXPECT_EQ(engine::SandboxStore::Current().CurrentSheet(), nullptr);
    EXPECT_EQ(Coins() - before, c.coinsAdded);
    EXPECT_FALSE(Waiting()) << "every answer closes the overlay, a payment waiting for approval too";
    // Here before is still the balance from ahead of the tap. The coins stay unchanged until the
    // approval, and the difference must then be exactly 40000, so a second grant would show as
    // 80000.
    if (c.outcome == engine::SandboxPurchaseOutcome::Pending) {
      engine::SandboxStore::Current().ApproveDeferred();
      Frames(3);
      EXPECT_EQ(Coins() - before, 40000) << "approved: granted once";
    }
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(InAppPurchaseScreenTest, TheCloseButtonTakesTheStoreAway) {
  ASSERT_TRUE(Tap("CloseInAppPurchaseButton"));
  Seconds(1.0);
  // "Packs" is the object that holds the cards, so its absence shows that the screen is gone and
  // not just hidden.
  EXPECT_EQ(world().Find("Packs"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(InAppPurchaseScreenTest, OnlyTheFirstOpeningOfTheStoreIsReported) {
  // Loads the saved events afresh on each call and counts those that carry both the event's name
  // and this screen's name. The null check on screen has to come before the value is read, since
  // an event may lack that entry.
  const auto reports = [] {
    int count = 0;
    for (const CustomEventData& event : EventSaveSystem::Load(AnalyticsLogger::SavedEventsKey).events) {
      const EventValue* screen = event.Find("screen_opened");
      count += event.EventName == "screenOpenedFirstTime" && screen &&
                       std::get<std::string>(*screen) == IAPManager::ScreenName
                   ? 1
                   : 0;
    }
    return count;
  };
  EXPECT_EQ(reports(), 1);
  ASSERT_TRUE(Tap("CloseInAppPurchaseButton"));
  Seconds(1.0);
  ASSERT_NE(OpenScreen(StoreScreens::InAppPurchase), nullptr);
  EXPECT_EQ(reports(), 1) << "opened again: nothing more";
}

}  // namespace
}  // namespace crag
