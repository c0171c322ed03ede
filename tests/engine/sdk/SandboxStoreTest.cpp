/*
 * Drives the sandbox store through its listener interface and checks product availability, the
 * purchase journal and the confirmation sheet. A start sets the catalogue, initialises the store
 * and runs two frames, after which the listener holds the controller used to buy. A purchase ends
 * in ProcessPurchase or OnPurchaseFailed some frames later, and one answered with Pending stays in
 * a journal that outlives the world. The listeners are locals of the tests, so each is detached
 * before it goes out of scope.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/sdk/PurchaseSheet.h"
#include "engine/sdk/SandboxStore.h"
#include "engine/ui/Button.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Records what the store hands over and answers as told.
class RecordingListener final : public IStoreListener {
 public:
  // The pointer stays null until the store reports success, so a test must run frames before it
  // uses the controller.
  void OnInitialized(IStoreController& c) override { controller = &c; }
  void OnInitializeFailed(InitializationFailureReason) override { ++initFailures; }
  // Left empty so that a failure reported through both overloads is counted once.
  void OnInitializeFailed(InitializationFailureReason, std::string_view) override {}
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
    // Joins product and transaction, as in "coins#sandbox-1", so that a replay of the same
    // transaction can be told from a new purchase of the same product.
    processed.push_back(purchase.purchasedProduct->definition.id + "#" + purchase.purchasedProduct->transactionID);
    return answer;
  }
  void OnPurchaseFailed(Product*, PurchaseFailureReason reason) override { failures.push_back(reason); }
  void OnPurchaseFailed(Product*, const PurchaseFailureDescription&) override {}

  IStoreController* controller = nullptr;
  int initFailures = 0;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<std::string> processed;
  std::vector<PurchaseFailureReason> failures;
};

class SandboxStoreTest : public crag::testing::EngineTest {
 protected:
  // Configures two products, of which the catalogue set in Start lists only "coins".
  static ConfigurationBuilder TwoProducts() {
    auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    builder.AddProduct("coins", ProductType::Consumable).AddProduct("unknown", ProductType::Consumable);
    return builder;
  }
  void Start(RecordingListener& listener) {
    SandboxStore::Current().SetCatalogue({{"coins", "Coins", "EUR", "0,99 €"}});
    // With the sheet off, a purchase runs to its outcome without a button press. A test that wants
    // the sheet has to turn it on after Start, because Start resets it.
    SandboxStore::Current().confirmWithSheet = false;
    SandboxStore::Current().Initialize(listener, TwoProducts());
    Frames(2);
  }
};

TEST_F(SandboxStoreTest, ProductsComeFromTheCatalogueAndUnknownOnesAreUnavailable) {
  RecordingListener listener;
  Start(listener);
  ASSERT_NE(listener.controller, nullptr);
  const Product* coins = listener.controller->WithID("coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_TRUE(coins->availableToPurchase);
  EXPECT_EQ(coins->metadata.isoCurrencyCode, "EUR");
  // A product that is configured but not in the catalogue exists and is unavailable, while an id
  // that was never configured gives null.
  EXPECT_FALSE(listener.controller->WithID("unknown")->availableToPurchase);
  EXPECT_EQ(listener.controller->WithID("never-configured"), nullptr);
  // The purchase is refused through the listener, with a reason, and never gets as far as
  // ProcessPurchase.
  listener.controller->InitiatePurchase(listener.controller->WithID("unknown"));
  Frames(2);
  EXPECT_EQ(listener.failures, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ProductUnavailable});
  EXPECT_TRUE(listener.processed.empty());
  SandboxStore::Current().Detach(listener);
}

TEST_F(SandboxStoreTest, PendingAnswerKeepsThePurchaseUntilConfirmedAndReplaysItAtTheNextStart) {
  RecordingListener listener;
  listener.answer = PurchaseProcessingResult::Pending;
  Start(listener);
  listener.controller->InitiatePurchase(listener.controller->WithID("coins"));
  Frames(2);
  ASSERT_EQ(listener.processed, std::vector<std::string>{"coins#sandbox-1"});
  // The listener object lives on to the end of the test, but the first world ends here, so it is
  // detached before the restart.
  SandboxStore::Current().Detach(listener);

  RestartWorld();
  RecordingListener next;
  // No purchase is started in this world: the transaction comes from the journal during start-up.
  // The new listener answers Complete by default, which is what empties the journal.
  Start(next);
  EXPECT_EQ(next.processed, std::vector<std::string>{"coins#sandbox-1"}) << "the same transaction, again";
  EXPECT_TRUE(SandboxStore::Current().Journal().empty());
  SandboxStore::Current().Detach(next);
}

TEST_F(SandboxStoreTest, CorruptJournalIsMovedAsideWithOneErrorLine) {
  // Written before the restart, so that the store of the next world finds the broken text when it
  // reads its journal.
  ASSERT_TRUE(WriteFileAtomic(SandboxStore::JournalPath(), "{not json"));
  RestartWorld();
  RecordingListener listener;
  Start(listener);
  EXPECT_TRUE(SandboxStore::Current().Journal().empty());
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
  SandboxStore::Current().Detach(listener);
}

TEST_F(SandboxStoreTest, MissingCatalogueFileIsOneErrorAndEveryProductUnavailable) {
  SandboxStore::Current().LoadCatalogue(dataDir() / "absent.json");
  EXPECT_EQ(log().Count(LogLevel::Error, "no catalogue"), 1);
  RecordingListener listener;
  // Start is bypassed because it would set a catalogue in which "coins" is available.
  SandboxStore::Current().Initialize(listener, TwoProducts());
  Frames(2);
  EXPECT_FALSE(listener.controller->WithID("coins")->availableToPurchase);
  SandboxStore::Current().Detach(listener);
}

TEST_F(SandboxStoreTest, ConfirmationSheetWaitsForThePlayerAndOnlyBuyGoesOnWithTheOutcome) {
  // One path through the sheet. The outcome matters only after a buy: the cancel row asks for
  // Success and still ends in UserCancelled.
  struct Case {
    const char* name;
    bool buy;
    SandboxPurchaseOutcome outcome;
    std::size_t processed;
    std::vector<PurchaseFailureReason> failures;
  };
  const Case cases[] = {
      {"buy, the sandbox succeeds", true, SandboxPurchaseOutcome::Success, 1, {}},
      {"buy, the sandbox declines", true, SandboxPurchaseOutcome::Failure, 0, {PurchaseFailureReason::PaymentDeclined}},
      {"cancel on the sheet", false, SandboxPurchaseOutcome::Success, 0, {PurchaseFailureReason::UserCancelled}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new world, so no open sheet or pending purchase carries over from the row
    // before.
    RestartWorld();
    RecordingListener listener;
    Start(listener);
    SandboxStore& store = SandboxStore::Current();
    store.confirmWithSheet = true;
    store.purchaseOutcome = c.outcome;
    listener.controller->InitiatePurchase(listener.controller->WithID("coins"));
    // Many more frames than a purchase without the sheet is given, to show that the store really
    // waits for an answer.
    Frames(30);
    PurchaseSheet* sheet = store.CurrentSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->ProductId(), "coins");
    EXPECT_TRUE(listener.processed.empty() && listener.failures.empty()) << "nothing happens before an answer";
    // A second purchase while the sheet is open is refused and leaves the first one waiting. The
    // refusal is cleared afterwards so that the final comparison sees only the outcome of the
    // first.
    listener.controller->InitiatePurchase(listener.controller->WithID("coins"));
    Frames(2);
    EXPECT_EQ(listener.failures, std::vector<PurchaseFailureReason>{PurchaseFailureReason::ExistingPurchasePending});
    listener.failures.clear();

    (c.buy ? sheet->BuyButton() : sheet->CancelButton())->onClick.Invoke();
    Frames(2);
    // The click closes the sheet, so the local pointer is not used from here on.
    EXPECT_EQ(store.CurrentSheet(), nullptr);
    EXPECT_EQ(listener.processed.size(), c.processed);
    EXPECT_EQ(listener.failures, c.failures);
    // Completed, declined and cancelled purchases all leave the journal empty, so none of them
    // would be replayed at the next start.
    EXPECT_TRUE(store.Journal().empty());
    store.Detach(listener);
  }
}

}  // namespace
}  // namespace engine
