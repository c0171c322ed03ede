/*
 * Simulates purchases from request to handover, with journal_ as the record of what is still owed
 * to the listener. Initialize builds products_ from the configuration and the catalogue, then
 * redelivers; InitiatePurchase checks a request and reaches Resolve directly or through the sheet
 * and SheetAnswered. Resolve turns a refusal into Fail and a payment into a journal entry, saved
 * before its delivery is scheduled. Scheduled work carries ids, not Product or transaction
 * pointers, because products_ and journal_ can change before it runs.
 */
#include "engine/sdk/SandboxStore.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "engine/sdk/PurchaseSheet.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {

// A missing key and a value that isn't a string both read as empty text, so callers need just one
// check for a bad field.
std::string TextField(const Json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const char* OutcomeText(SandboxPurchaseOutcome outcome) {
  switch (outcome) {
    case SandboxPurchaseOutcome::Success: return "it will succeed";
    case SandboxPurchaseOutcome::Cancel: return "it will be cancelled";
    case SandboxPurchaseOutcome::Failure: return "it will be declined";
    case SandboxPurchaseOutcome::Pending: return "it will wait for approval";
  }
  return "";
}

}  // namespace

SandboxStore::SandboxStore(World& world) : callbacks_(world) {
  confirmWithSheet = !Application::isHeadless();  // nobody answers a sheet in a headless run
  LoadCatalogue(DefaultCataloguePath());
  LoadJournal();
}

SandboxStore& SandboxStore::Current() { return World::Current().System<SandboxStore>(); }

std::filesystem::path SandboxStore::DefaultCataloguePath() {
  return AssetDatabase::AssetRoot() / "config" / "sandbox_store.json";
}

std::filesystem::path SandboxStore::JournalPath() {
  return DataPaths::PersistentDataPath() / "sandbox_store_purchases.json";
}

void SandboxStore::LoadCatalogue(const std::filesystem::path& path) {
  // Cleared before reading, so a failed load leaves no entries from an earlier catalogue. Products
  // already built keep their metadata until the next Initialize callback.
  catalogue_.clear();
  const std::optional<Json> json = ReadJsonFile(path);
  if (!json) {
    Log::Error("Sandbox store: no catalogue at '{}'; every product is unavailable", path.string());
    return;
  }
  const auto products = json->find("products");
  if (products == json->end() || !products->is_array()) {
    Log::Error("Sandbox store: catalogue '{}' has no \"products\" list; every product is unavailable", path.string());
    return;
  }
  for (const Json& entry : *products) {
    // An entry without an id can't be matched to a configured product and is skipped; other
    // missing fields just stay empty.
    if (!entry.is_object() || TextField(entry, "id").empty()) continue;
    catalogue_.push_back({TextField(entry, "id"), TextField(entry, "title"), TextField(entry, "isoCurrencyCode"),
                          TextField(entry, "localizedPriceString")});
  }
}

void SandboxStore::LoadJournal() {
  journal_.clear();
  const std::optional<Json> json = ReadJsonFile(JournalPath(), OnCorrupt::MoveAside);
  if (!json) return;
  if (const auto next = json->find("nextTransaction"); next != json->end() && next->is_number_integer()) {
    // The counter never starts below 1: a stored 0 or -3 becomes 1, a stored 8 stays 8. It is read
    // before the list is checked, so it is kept even when the list is unusable.
    nextTransaction_ = std::max<std::int64_t>(1, next->get<std::int64_t>());
  }
  const auto list = json->find("transactions");
  if (list == json->end() || !list->is_array()) return;
  for (const Json& entry : *list) {
    if (!entry.is_object() || TextField(entry, "id").empty()) continue;
    const auto deferred = entry.find("deferred");
    // A missing or non-boolean "deferred" counts as false, which makes the entry ready for
    // delivery.
    journal_.push_back({TextField(entry, "id"), TextField(entry, "product"),
                        deferred != entry.end() && deferred->is_boolean() && deferred->get<bool>()});
  }
}

void SandboxStore::SaveJournal() const {
  Json list = Json::array();
  for (const SandboxTransaction& t : journal_) {
    list.push_back({{"id", t.id}, {"product", t.productId}, {"deferred", t.deferred}});
  }
  (void)WriteJsonFileAtomic(JournalPath(), Json{{"nextTransaction", nextTransaction_}, {"transactions", list}});
}

void SandboxStore::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
  ++initializeCalls_;
  listener_ = &listener;
  // The one-shot failure is consumed by this call, not by the later callback, so it belongs to
  // this Initialize even if another follows before the dispatch.
  const bool fail = callbacks_.controls().TakeFailNext();
  std::vector<ProductDefinition> definitions = builder.Products();
  callbacks_.Schedule([this, fail, definitions = std::move(definitions), target = &listener] {
    // The listener may have been detached or replaced since the call; its start is then dropped.
    if (listener_ != target) return;
    if (fail) {
      initialized_ = false;
      listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                    callbacks_.controls().failureMessage);
      return;
    }
    // Destroys the old Product objects, so pointers the game got from WithID before this point
    // must be looked up again.
    products_.clear();
    for (const ProductDefinition& definition : definitions) {
      Product product{definition, {}, false, {}};
      const auto known = std::find_if(catalogue_.begin(), catalogue_.end(),
                                      [&](const SandboxCatalogueEntry& e) { return e.id == definition.id; });
      if (known != catalogue_.end()) {
        product.metadata = {known->localizedPriceString, known->title, known->isoCurrencyCode};
        product.availableToPurchase = true;
      }
      // When the builder holds the same id twice, the later definition replaces the earlier one.
      products_.insert_or_assign(definition.id, std::move(product));
    }
    // Set before OnInitialized so that the listener can start a purchase from inside that
    // callback.
    initialized_ = true;
    listener_->OnInitialized(*this);
    DeliverUnfinished();
  });
}

void SandboxStore::Detach(const IStoreListener& listener) {
  // A listener that has already been replaced can't detach its successor.
  if (listener_ == &listener) {
    listener_ = nullptr;
    initialized_ = false;
    purchaseOpen_ = false;
  }
}

Product* SandboxStore::WithID(std::string_view id) {
  const auto it = products_.find(id);
  return it == products_.end() ? nullptr : &it->second;
}

void SandboxStore::Fail(Product* product, PurchaseFailureReason reason, std::string message) {
  // Copies the id now and looks the product up again in the callback; an id that is unknown by
  // then reaches the listener as a null product.
  const std::string productId = product ? product->definition.id : std::string();
  callbacks_.Schedule([this, productId, reason, message = std::move(message)] {
    if (!listener_) return;
    Product* target = WithID(productId);
    listener_->OnPurchaseFailed(target, reason);
    listener_->OnPurchaseFailed(target, PurchaseFailureDescription{productId, reason, message});
  });
}

void SandboxStore::InitiatePurchase(Product* product) {
  if (!initialized_ || !listener_) {
    Fail(product, PurchaseFailureReason::PurchasingUnavailable, "The store is not initialised");
    return;
  }
  // Compares addresses as well as ids: a copy of a configured Product is refused, and the caller
  // must pass the pointer WithID returns.
  if (!product || WithID(product->definition.id) != product || !product->availableToPurchase) {
    Fail(product, PurchaseFailureReason::ProductUnavailable, "The product is not available");
    return;
  }
  if (purchaseOpen_) {
    Fail(product, PurchaseFailureReason::ExistingPurchasePending, "Another purchase is open");
    return;
  }
  if (confirmWithSheet) {
    purchaseOpen_ = true;
    sheet_ = PurchaseSheet::Show(*this, *product, OutcomeText(purchaseOutcome));
    return;
  }
  Resolve(product, purchaseOutcome);
}

PurchaseSheet* SandboxStore::CurrentSheet() const { return sheet_.get(); }

void SandboxStore::SheetAnswered(const std::string& productId, bool buy) {
  sheet_ = Ref<PurchaseSheet>();
  // Released before Resolve, which sets it again if a successful payment still has to be
  // delivered.
  purchaseOpen_ = false;
  Product* product = WithID(productId);
  if (!product) {
    Fail(nullptr, PurchaseFailureReason::ProductUnavailable, "The product is no longer configured");
    return;
  }
  // The outcome is read when the sheet is answered, so BUY follows the control's value at that
  // moment.
  Resolve(product, buy ? purchaseOutcome : SandboxPurchaseOutcome::Cancel);
}

void SandboxStore::Resolve(Product* product, SandboxPurchaseOutcome outcome) {
  switch (outcome) {
    case SandboxPurchaseOutcome::Cancel:
      Fail(product, PurchaseFailureReason::UserCancelled, "The player cancelled");
      return;
    case SandboxPurchaseOutcome::Failure:
      Fail(product, PurchaseFailureReason::PaymentDeclined, "The payment was declined");
      return;
    case SandboxPurchaseOutcome::Success:
    case SandboxPurchaseOutcome::Pending:
      break;
  }
  const bool deferred = outcome == SandboxPurchaseOutcome::Pending;
  // With the counter at 7 this makes "sandbox-7" and leaves 8, which SaveJournal writes together
  // with the new entry, so the next run goes on from 8.
  SandboxTransaction transaction{"sandbox-" + std::to_string(nextTransaction_++), product->definition.id, deferred};
  journal_.push_back(transaction);
  SaveJournal();  // paid: from here on the purchase survives a crash
  // Waiting for approval leaves purchaseOpen_ false, so the player can buy something else
  // meanwhile.
  if (deferred) {
    Log::Info("Sandbox store: the purchase of '{}' waits for approval", transaction.productId);
    callbacks_.Schedule([this, productId = transaction.productId] {
      if (listener_) listener_->OnPurchaseDeferred(WithID(productId));
    });
    return;
  }
  purchaseOpen_ = true;
  callbacks_.Schedule([this, id = transaction.id] {
    // Cleared before Deliver so that the listener may start the next purchase from inside
    // ProcessPurchase.
    purchaseOpen_ = false;
    Deliver(id);
  });
}

void SandboxStore::ApproveDeferred() {
  bool any = false;
  for (SandboxTransaction& t : journal_) {
    if (!t.deferred) continue;
    t.deferred = false;
    any = true;
  }
  if (!any) return;
  SaveJournal();
  // This pass covers every entry that isn't deferred, so purchases answered Pending earlier are
  // offered again too. Without an initialised listener they stay in the journal.
  callbacks_.Schedule([this] { DeliverUnfinished(); });
}

SandboxTransaction* SandboxStore::FindTransaction(std::string_view id) {
  const auto it = std::find_if(journal_.begin(), journal_.end(), [&](const SandboxTransaction& t) { return t.id == id; });
  return it == journal_.end() ? nullptr : &*it;
}

void SandboxStore::DeliverUnfinished() {
  // Ids are copied first because Deliver can remove journal entries, which would upset a loop
  // running over journal_ itself.
  std::vector<std::string> ids;
  for (const SandboxTransaction& t : journal_) {
    if (!t.deferred) ids.push_back(t.id);
  }
  for (const std::string& id : ids) Deliver(id);
}

void SandboxStore::Deliver(const std::string& transactionId) {
  const SandboxTransaction* transaction = FindTransaction(transactionId);
  if (!transaction || transaction->deferred || !listener_ || !initialized_) return;  // kept for the next start
  Product* product = WithID(transaction->productId);
  // Lives on the stack: the listener may use this Product during ProcessPurchase but must not keep
  // the pointer.
  Product unknown{{transaction->productId, ProductType::Consumable}, {}, false, {}};
  if (!product) product = &unknown;  // bought under an earlier configuration: still handed over
  product->transactionID = transaction->id;
  // The entry is still in the journal while the listener runs, so a crash here means the same
  // transaction id is handed over again; the listener has to cope with repeats.
  const PurchaseProcessingResult result = listener_->ProcessPurchase(PurchaseEventArgs{product});
  product->transactionID.clear();
  if (result == PurchaseProcessingResult::Complete) Finish(transactionId);
}

void SandboxStore::ConfirmPendingPurchase(Product* product) {
  if (!product) return;
  const std::string& wanted = product->transactionID;
  // Inside ProcessPurchase the transaction id is set and must match. Afterwards it is empty, and
  // the search takes the product's oldest paid entry: with sandbox-3 and sandbox-5 waiting, it
  // finds sandbox-3.
  const auto it = std::find_if(journal_.begin(), journal_.end(), [&](const SandboxTransaction& t) {
    return !t.deferred && t.productId == product->definition.id && (wanted.empty() || t.id == wanted);
  });
  if (it != journal_.end()) Finish(it->id);
}

void SandboxStore::Finish(std::string_view transactionId) {
  const auto before = journal_.size();
  std::erase_if(journal_, [&](const SandboxTransaction& t) { return t.id == transactionId; });
  if (journal_.size() != before) SaveJournal();
}

}  // namespace engine
