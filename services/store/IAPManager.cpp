/*
 * Connects the store screen, the purchase service and the grant ledger. Awake applies remote data
 * to the catalogue, Start initialises it and hands its products to the service, and the service
 * answers through the listener callbacks: OnInitialized keeps the controller and fills the cards,
 * ProcessPurchase leads to GrantPurchase. The instance, controller and completion event sit in one
 * per-world state read by the static members, so a card can start a purchase without holding a
 * manager. Buying needs the controller, so PurchaseProduct does nothing before OnInitialized.
 */
#include "services/store/IAPManager.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/log/Log.h"
#include "engine/sdk/SandboxStore.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/store/IAPStoreCard.h"
#include "services/store/PurchaseLedger.h"

namespace crag {

namespace {

struct StoreState final : engine::WorldSystem {
  engine::Ref<IAPManager> instance;
  engine::IStoreController* controller = nullptr;
  // Only compared, never followed: it tells OnDestroy whether the stored controller came from the
  // manager that is going away.
  const IAPManager* controllerOwner = nullptr;
  engine::Event<const std::string&> purchaseCompleted;
};

StoreState& State() { return engine::World::Current().System<StoreState>(); }

}  // namespace

IAPManager* IAPManager::Instance() { return State().instance.get(); }
engine::IStoreController* IAPManager::StoreController() { return State().controller; }
engine::Event<const std::string&>& IAPManager::OnPurchaseCompleted() { return State().purchaseCompleted; }

void IAPManager::Awake() {
  StoreState& state = State();
  if (!state.instance) {
    state.instance = engine::Ref<IAPManager>(this);
  } else if (state.instance.get() != this) {
    engine::Destroy(gameObject());
  }
  storeScreen = engine::Ref<NorvaneScreen>(GetComponent<NorvaneScreen>());
  // Has to come before Start, so the products handed to the service already carry the remote
  // values.
  if (_productsDatabase) _productsDatabase->ApplyRemoteProductData();
}

void IAPManager::OnEnable() {
  // The stored flag limits the analytics event to the first opening. It is set before the logger
  // is looked up, so an opening without a logger uses it up as well.
  if (!SaveLoadController::GetBool(FirstOpenKey, false)) {
    SaveLoadController::SetBool(FirstOpenKey, true);
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) analytics->ScreenOpened(ScreenName);
  }
}

void IAPManager::OnDisable() { HideLoadingScreen(); }

void IAPManager::Start() {
  if (_productsDatabase && _productsDatabase->Initialize()) InitializePurchasing();
}

void IAPManager::OnDestroy() {
  // The service was given this object as its listener in InitializePurchasing, so the link is cut
  // before the object is gone.
  engine::SandboxStore::Current().Detach(*this);
  StoreState& state = State();
  // A manager that did not supply the controller, such as a destroyed duplicate, must not clear
  // the one still in use.
  if (state.controllerOwner == this) {
    state.controller = nullptr;
    state.controllerOwner = nullptr;
  }
}

void IAPManager::TryInitialize() {
  if (!_productsDatabase) return;
  if (!_productsDatabase->IsInitialized()) (void)_productsDatabase->Initialize();
  InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  if (!_productsDatabase) return;
  auto builder = engine::ConfigurationBuilder::Instance(engine::StandardPurchasingModule::Instance());
  const int wanted = static_cast<int>(_productsDatabase->Products.size());
  if (_storeCardsHolder && _storeCardTemplate) {
    // Each new card becomes a child of the holder, which raises childCount and ends the loop: 2
    // cards and 5 products add 3. A repeated call adds none, and surplus cards are left alone. New
    // cards stay inactive until SetUpCards fills them.
    while (_storeCardsHolder->childCount() < wanted) {
      engine::GameObject* card = engine::Instantiate(*_storeCardTemplate, _storeCardsHolder.get());
      card->SetActive(false);
    }
  }
  for (const IAPProductInfo& product : _productsDatabase->Products) builder.AddProduct(product.ID, product.Type);
  engine::SandboxStore::Current().Initialize(*this, builder);
}

void IAPManager::OnInitialized(engine::IStoreController& controller) {
  StoreState& state = State();
  state.controller = &controller;
  state.controllerOwner = this;
  SetUpCards(controller);
}

void IAPManager::SetUpCards(engine::IStoreController& controller) {
  if (!_productsDatabase || !_storeCardsHolder) return;
  const auto& products = _productsDatabase->Products;
  // Cards and products are paired by position, so card 0 shows product 0. The loop stops at the
  // shorter of the two lists.
  for (int i = 0; i < static_cast<int>(products.size()) && i < _storeCardsHolder->childCount(); ++i) {
    IAPStoreCard* card = _storeCardsHolder->GetChild(i)->GetComponent<IAPStoreCard>();
    if (!card) continue;
    const engine::Product* storeProduct = controller.WithID(products[i].ID);
    if (!storeProduct || !storeProduct->availableToPurchase) {
      engine::Log::Warning("Store product '{}' is not available; its card shows it as unavailable", products[i].ID);
      (void)card->SetUpUnavailable(products[i]);
      continue;
    }
    // The code USD and the localized price $4.99 give "USD $4.99".
    const std::string price =
        fmt::format("{} {}", storeProduct->metadata.isoCurrencyCode, storeProduct->metadata.localizedPriceString);
    (void)card->SetUpIAPButton(products[i], price, true);
  }
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason /*reason*/) {}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason /*reason*/, std::string_view message) {
  engine::Log::Warning("The purchase service did not start: {}", message);
}

void IAPManager::PurchaseProduct(const std::string& productId) {
  engine::IStoreController* controller = StoreController();
  if (!controller) return;
  engine::Product* product = controller->WithID(productId);
  if (!product || !product->availableToPurchase) return;
  // The overlay goes up before the purchase starts: if the service answers during the call, its
  // callback can hide the overlay, which would otherwise be switched on afterwards and stay. The
  // early returns above leave it off.
  if (IAPManager* manager = Instance(); manager && manager->loadingScreen) manager->loadingScreen->SetActive(true);
  controller->InitiatePurchase(product);
}

void IAPManager::FakePurchaseProduct(const IAPProductInfo& /*product*/) {
  if (IAPManager* manager = Instance()) manager->HideLoadingScreen();
  OnPurchaseCompleted().Invoke(std::string(FakeProductId));
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::PurchaseEventArgs& purchase) {
  HideLoadingScreen();
  return GrantPurchase(_productsDatabase, purchase);
}

engine::PurchaseProcessingResult IAPManager::GrantPurchase(SOIAPProductsDatabase* catalogue,
                                                           const engine::PurchaseEventArgs& purchase) {
  const engine::Product* product = purchase.purchasedProduct;
  // Without a product there is nothing to grant or retry, so the purchase is closed.
  if (!product) return engine::PurchaseProcessingResult::Complete;
  const std::string& id = product->definition.id;
  IAPProductInfo* pack = catalogue ? catalogue->FindProduct(id) : nullptr;
  // Covers a missing catalogue as well as an unknown id. Pending keeps the paid purchase open, so
  // it can still be granted once the catalogue knows the id.
  if (!pack) {
    engine::Log::Error("Purchase '{}' of '{}' is not in the catalogue; kept open with the store",
                       product->transactionID, id);
    return engine::PurchaseProcessingResult::Pending;
  }
  // The ledger works by transaction id, not product id, so buying the same pack twice grants
  // twice, while one transaction delivered twice grants once. The second delivery is answered
  // Complete without raising the event. NotApplied falls through to Pending, so the store keeps
  // the purchase.
  switch (PurchaseLedger::Grant(product->transactionID, *pack)) {
    case PurchaseLedger::Outcome::Granted:
      engine::Log::Info("Purchase of '{}' granted {} {}", id, pack->_resourcePrice, pack->_resourceName);
      OnPurchaseCompleted().Invoke(id);
      return engine::PurchaseProcessingResult::Complete;
    case PurchaseLedger::Outcome::AlreadyGranted:
      return engine::PurchaseProcessingResult::Complete;
    case PurchaseLedger::Outcome::NotApplied:
      break;
  }
  return engine::PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(engine::Product* /*product*/, engine::PurchaseFailureReason /*reason*/) {
  HideLoadingScreen();
}

void IAPManager::OnPurchaseFailed(engine::Product* /*product*/, const engine::PurchaseFailureDescription& /*d*/) {
  HideLoadingScreen();
}

void IAPManager::OnPurchaseDeferred(engine::Product* /*product*/) { HideLoadingScreen(); }

void IAPManager::CloseInAppScreen() {
  if (!storeScreen) return;
  HideLoadingScreen();
  if (ScreenManager* screens = ScreenManager::Instance()) (void)screens->UnloadScreen(storeScreen.get(), false);
}

// Shared by the paths that end the wait: a processed, failed or deferred purchase, the fake one,
// and the screen being disabled or closed. Calling it with the overlay already hidden does no
// harm.
void IAPManager::HideLoadingScreen() {
  if (loadingScreen) loadingScreen->SetActive(false);
}

}  // namespace crag
