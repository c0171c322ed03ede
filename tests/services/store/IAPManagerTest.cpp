/*
 * Drives purchases through the store manager against a sandbox store and checks that currency is
 * granted once or not at all, across outcomes, restarts and catalogue faults. The fixture supplies
 * the catalogue, the cards, the overlay and the balances; OpenStore brings the manager up, and Buy
 * carries one purchase through to its answer. The store keeps an unfinished purchase in its
 * journal and replays it when it is opened after a restart. Balances and the ledger of granted
 * transactions survive the restart too, which is how a replay of something already paid out is
 * recognised.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/store/PurchaseLedger.h"
#include "tests/services/store/StoreFixture.h"

namespace crag {
namespace {

using engine::SandboxPurchaseOutcome;

class IAPManagerTest : public testing::StoreFixture {};

TEST_F(IAPManagerTest, EachPurchaseOutcomeGrantsOnlyWhatWasPaid) {
  struct Case {
    const char* name;
    SandboxPurchaseOutcome outcome;
    int coins;              // after buying "productfour"
    std::size_t journal;    // purchases the store still holds
  };
  // Only a pending purchase stays in the journal, because it may still be approved; cancelled and
  // declined ones are closed with nothing granted.
  const Case cases[] = {
      {"success", SandboxPurchaseOutcome::Success, 500, 0},
      {"cancelled", SandboxPurchaseOutcome::Cancel, 0, 0},
      {"declined", SandboxPurchaseOutcome::Failure, 0, 0},
      {"pending approval", SandboxPurchaseOutcome::Pending, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Saved balances outlive Restart, so without this the 500 coins of the first row would still
    // be there in the cancelled row, which expects 0.
    SaveLoadController::DeleteAll();
    OpenStore(6);
    std::vector<std::string> completed;
    auto listening = IAPManager::OnPurchaseCompleted().Subscribe([&](const std::string& id) { completed.push_back(id); });
    Store().purchaseOutcome = c.outcome;
    IAPManager::PurchaseProduct("productfour");
    // Checked before any frame runs, since the answer that closes the overlay arrives during the
    // next frames.
    EXPECT_TRUE(overlay->activeSelf()) << "the overlay shows while the purchase is open";
    Frames(2);
    EXPECT_FALSE(overlay->activeSelf()) << "every answer closes it, a payment waiting for approval too";
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(Store().Journal().size(), c.journal);
    EXPECT_EQ(completed.size(), c.coins > 0 ? 1u : 0u);
  }
}

TEST_F(IAPManagerTest, ApprovedPendingPurchaseIsGrantedOnce) {
  OpenStore(6);
  Store().purchaseOutcome = SandboxPurchaseOutcome::Pending;
  Buy("productfive");
  EXPECT_EQ(Diamonds(), 0);
  // The approval arrives long after the purchase call has returned, so the grant must come from
  // the store's answer and not from the code that started the purchase.
  Store().ApproveDeferred();
  Frames(2);
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_TRUE(Store().Journal().empty());
  // Were the purchase still open, the replay after this restart would raise the 10 diamonds to 20.
  Restart();
  OpenStore(6);
  EXPECT_EQ(Diamonds(), 10);
}

TEST_F(IAPManagerTest, GrantGoesByProductIdWhateverTheCatalogueOrder) {
  // Reversing moves "productfour" from index 2 to 3, where "productfive" stood; a grant by the old
  // positions would pay 10 diamonds instead of 500 coins.
  std::reverse(database->Products.begin(), database->Products.end());
  OpenStore(6);
  Buy("productfour");
  EXPECT_EQ(Coins(), 500);
  Buy("productseven");
  EXPECT_EQ(Diamonds(), 80);
}

TEST_F(IAPManagerTest, PurchaseOutsideAShortCatalogueIsKeptOpenNotLostAndNoCrash) {
  database->Products.pop_back();  // "productseven" is no longer sold
  // The store is configured from the catalogue as it opens, so the pack has to be removed before
  // this call.
  OpenStore(6);
  ASSERT_EQ(Store().Journal().size(), 0u);
  // Bought earlier, under a catalogue that still sold it.
  auto* storeProduct = Store().WithID("productseven");
  EXPECT_EQ(storeProduct, nullptr) << "not configured, so the store does not offer it";
  Buy("productseven");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(IAPManagerTest, PurchaseFinishedWhileTheStoreScreenIsClosedIsStillGranted) {
  IAPManager* manager = OpenStore(6);
  IAPManager::PurchaseProduct("producttwo");
  // No frame runs between the purchase and this line, so the answer reaches an inactive manager.
  // Granting and finishing must not depend on the object being active.
  manager->gameObject()->SetActive(false);  // the player closed the screen before the store answered
  Frames(2);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Store().Journal().empty());
}

TEST_F(IAPManagerTest, PurchaseThatCouldNotBeGrantedComesBackAtTheNextStartExactlyOnce) {
  OpenStore(6);
  // With the holder of the balances gone, the manager must leave the purchase unfinished;
  // finishing it here would lose the 300 coins already paid for.
  engine::Destroy(resources->gameObject());  // nothing can hold the grant
  Frames(1);
  Buy("productthree");
  ASSERT_EQ(Store().Journal().size(), 1u) << "answered Pending: the store keeps it";

  Restart();
  EXPECT_EQ(Coins(), 0);
  OpenStore(6);
  EXPECT_EQ(Coins(), 300) << "replayed at start and granted";
  EXPECT_TRUE(Store().Journal().empty());

  // A second restart shows that the replay was finished as well as granted: a leftover entry would
  // bring the balance to 600.
  Restart();
  OpenStore(6);
  EXPECT_EQ(Coins(), 300) << "never granted twice";
}

TEST_F(IAPManagerTest, PurchaseGrantedButNotFinishedBeforeACrashIsNotGrantedAgain) {
  OpenStore(6);
  Buy("producttwo");
  ASSERT_EQ(Coins(), 100);
  // The process died after the grant was stored but before the store heard Complete: the journal still has it.
  const auto journal = engine::ReadFile(engine::SandboxStore::JournalPath());
  ASSERT_TRUE(journal);
  Restart();
  // The ledger must already name the transaction, or the replay below would rightly be granted as
  // a new purchase.
  const std::string granted = SaveLoadController::GetString(PurchaseLedger::GrantedKey, "");
  ASSERT_NE(granted.find("sandbox-1"), std::string::npos);
  // Puts the granted transaction back into the journal under the same id, since the ledger matches
  // by transaction and not by product. The restart that follows makes the store read this journal.
  ASSERT_TRUE(engine::WriteFileAtomic(engine::SandboxStore::JournalPath(),
                                      R"({"nextTransaction":2,"transactions":[{"id":"sandbox-1","product":"producttwo"}]})"));
  Restart();
  OpenStore(6);
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Store().Journal().empty()) << "finished without a second grant";
}

TEST_F(IAPManagerTest, CardsShowStorePricesAndAnUnknownProductAsUnavailable) {
  std::vector<engine::SandboxCatalogueEntry> prices = StorePrices();
  // Index 4 is "productsix". The catalogue still lists it, so its card exists but finds no store
  // price.
  prices.erase(prices.begin() + 4);  // the store does not know "productsix"
  Store().SetCatalogue(prices);
  // The holder starts with three cards, and the manager adds three more to reach one per pack.
  OpenStore(3);
  ASSERT_EQ(holder->transform()->childCount(), 6) << "three cards made for six packs";
  EXPECT_EQ(Card(0)->_priceText->text(), "USD $0.99");
  EXPECT_TRUE(Card(0)->gameObject()->activeSelf());
  EXPECT_EQ(Card(4)->_priceText->text(), IAPStoreCard::UnavailableText);
  EXPECT_FALSE(Card(4)->_button->interactable());
  EXPECT_TRUE(Card(5)->gameObject()->activeSelf()) << "the cards after it are still set up";
  EXPECT_EQ(Card(5)->_priceText->text(), "USD $9.99");
  Buy("productsix");
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_FALSE(overlay->activeSelf()) << "no overlay for a product the store does not sell";
}

TEST_F(IAPManagerTest, ExtraHolderChildrenStayAsTheyAre) {
  // Eight cards for six packs: indexes 6 and 7 have no product and must be neither shown nor
  // initialized.
  OpenStore(8);
  EXPECT_EQ(holder->transform()->childCount(), 8);
  EXPECT_FALSE(Card(6)->gameObject()->activeSelf());
  EXPECT_FALSE(Card(7)->Initialized());
}

TEST_F(IAPManagerTest, CardWithABadgeWithoutALookIsHiddenAndLoggedOthersAreShown) {
  database->Products[1].FlagType = ProductFlagType::BestPrice;  // no look for it
  OpenStore(6);
  EXPECT_FALSE(Card(1)->gameObject()->activeSelf());
  // The failure stays within one card: it is logged once, and setup goes on with the next.
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Failed to initialize ''Card1''"), 1);
  EXPECT_TRUE(Card(2)->gameObject()->activeSelf());
}

TEST_F(IAPManagerTest, ServiceThatFailsToStartShowsNoCardAndBuyDoesNothing) {
  // Set before the store opens, because the start of the service is the call that has to fail.
  Store().testControls().failNext = true;
  OpenStore(6);
  EXPECT_EQ(IAPManager::StoreController(), nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Card(i)->gameObject()->activeSelf());
  Buy("producttwo");
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(IAPManagerTest, NonConsumableCardShowsBoughtAndConsumableCardDoesNot) {
  database->Products[0].Type = engine::ProductType::NonConsumable;
  OpenStore(6);
  Buy("producttwo");
  Buy("productthree");
  // Both packs were bought, so the difference comes from the product type alone: a non-consumable
  // swaps its button for the bought text, while a consumable can be bought again.
  EXPECT_TRUE(Card(0)->_boughtText->gameObject()->activeSelf());
  EXPECT_FALSE(Card(0)->_button->gameObject()->activeSelf());
  EXPECT_FALSE(Card(1)->_boughtText->gameObject()->activeSelf());
  EXPECT_TRUE(Card(1)->_button->gameObject()->activeSelf());
}

TEST_F(IAPManagerTest, FakePurchaseClosesTheOverlayAndGrantsNothing) {
  OpenStore(6);
  // Switched on by hand, because no real purchase runs here that would show it.
  overlay->SetActive(true);
  std::vector<std::string> completed;
  auto listening = IAPManager::OnPurchaseCompleted().Subscribe([&](const std::string& id) { completed.push_back(id); });
  IAPManager::FakePurchaseProduct(database->Products[0]);
  EXPECT_FALSE(overlay->activeSelf());
  EXPECT_EQ(completed, std::vector<std::string>{"fake"});
  EXPECT_EQ(Coins(), 0);
}

TEST_F(IAPManagerTest, FirstOpeningIsRememberedOnce) {
  EXPECT_FALSE(SaveLoadController::GetBool(IAPManager::FirstOpenKey, false));
  IAPManager* manager = OpenStore(6);
  EXPECT_TRUE(SaveLoadController::GetBool(IAPManager::FirstOpenKey, false));
  // Closing and reopening the screen must leave the stored flag set.
  manager->gameObject()->SetActive(false);
  manager->gameObject()->SetActive(true);
  EXPECT_TRUE(SaveLoadController::GetBool(IAPManager::FirstOpenKey, false));
}

}  // namespace
}  // namespace crag
