#pragma once
// The in-app purchase service on the desktop: a sandbox store. Products and their prices come from a local
// catalogue file (assets/config/sandbox_store.json: {"products": [{"id", "title", "isoCurrencyCode",
// "localizedPriceString"}]}); a configured product missing from it is reported unavailable. What a purchase
// ends in is a test control (success, cancel, failure, or pending: the payment waits for approval). With a window
// (confirmWithSheet, on unless headless) a purchase first shows the confirmation sheet (PurchaseSheet.h): BUY goes
// on with that outcome, CANCEL cancels; headless it goes on at once.
//
// Paid purchases are kept in a journal under the persistent data path until the game answers Complete (or
// confirms a Pending answer), so a purchase is never lost: one the game did not finish, or that was paid while
// no listener was attached, is handed over again when the service is next initialised (the next start).
// Main thread only; every callback arrives through the dispatcher, never inside the call that caused it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/sdk/SdkCallbacks.h"
#include "engine/sdk/StoreTypes.h"

namespace engine {

class PurchaseSheet;
class World;

enum class SandboxPurchaseOutcome : std::uint8_t { Success, Cancel, Failure, Pending };

struct SandboxCatalogueEntry {
  std::string id;
  std::string title;
  std::string isoCurrencyCode;
  std::string localizedPriceString;
};

struct SandboxTransaction {
  std::string id;
  std::string productId;
  bool deferred = false;  // paid, waiting for approval: not handed to the game yet
};

class SandboxStore final : public WorldSystem, public IStoreController {
 public:
  explicit SandboxStore(World& world);
  [[nodiscard]] static SandboxStore& Current();

  // Reads the catalogue file; a missing or malformed file gives one error line and an empty catalogue.
  void LoadCatalogue(const std::filesystem::path& path);
  void SetCatalogue(std::vector<SandboxCatalogueEntry> entries) { catalogue_ = std::move(entries); }
  [[nodiscard]] static std::filesystem::path DefaultCataloguePath();
  [[nodiscard]] static std::filesystem::path JournalPath();

  // Starts the service: OnInitialized (or OnInitializeFailed under failNext), then every unfinished purchase.
  void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
  // The listener is going away; its unfinished purchases wait for the next Initialize.
  void Detach(const IStoreListener& listener);

  [[nodiscard]] Product* WithID(std::string_view id) override;
  void InitiatePurchase(Product* product) override;
  void ConfirmPendingPurchase(Product* product) override;

  // ---- test controls ----
  [[nodiscard]] SdkTestControls& testControls() { return callbacks_.controls(); }
  SandboxPurchaseOutcome purchaseOutcome = SandboxPurchaseOutcome::Success;
  bool confirmWithSheet = false;  // set from the run's mode when the store is made
  [[nodiscard]] PurchaseSheet* CurrentSheet() const;
  // The sheet's answer (BUY: true).
  void SheetAnswered(const std::string& productId, bool buy);
  // The deferred payments are approved: handed to the listener now, or at the next Initialize.
  void ApproveDeferred();
  [[nodiscard]] const std::vector<SandboxTransaction>& Journal() const { return journal_; }
  [[nodiscard]] int InitializeCalls() const { return initializeCalls_; }

 private:
  void LoadJournal();
  void SaveJournal() const;
  void Deliver(const std::string& transactionId);
  void DeliverUnfinished();
  void Fail(Product* product, PurchaseFailureReason reason, std::string message);
  void Resolve(Product* product, SandboxPurchaseOutcome outcome);
  [[nodiscard]] SandboxTransaction* FindTransaction(std::string_view id);
  void Finish(std::string_view transactionId);

  std::vector<SandboxCatalogueEntry> catalogue_;
  std::map<std::string, Product, std::less<>> products_;
  std::vector<SandboxTransaction> journal_;
  std::int64_t nextTransaction_ = 1;
  IStoreListener* listener_ = nullptr;
  bool initialized_ = false;
  bool purchaseOpen_ = false;
  int initializeCalls_ = 0;
  Ref<PurchaseSheet> sheet_;
  SdkCallbacks callbacks_;  // last: scheduled callbacks never outlive the fields above
};

}  // namespace engine
