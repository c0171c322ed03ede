/*
 * Connects the sandbox store to the shared grant path. Start registers the catalogue's packs with
 * this object as listener, ProcessPurchase passes what arrives to IAPManager and hands its result
 * back to the store, and OnDestroy ends the registration. The other callbacks change no state; one
 * of them logs why the start failed.
 */
#include "services/store/PendingPurchaseGranter.h"

#include "engine/log/Log.h"
#include "engine/sdk/SandboxStore.h"
#include "services/store/IAPManager.h"

namespace crag {

void PendingPurchaseGranter::Start() {
  // Initialize builds the id set that lookups by product id need, so it runs before the store can
  // hand anything over. An empty catalogue registers nothing.
  if (!_productsDatabase || !_productsDatabase->Initialize()) return;
  auto builder = engine::ConfigurationBuilder::Instance(engine::StandardPurchasingModule::Instance());
  for (const IAPProductInfo& product : _productsDatabase->Products) builder.AddProduct(product.ID, product.Type);
  engine::SandboxStore::Current().Initialize(*this, builder);
}

// The store was given a reference to this object, so it is detached before the object goes away.
void PendingPurchaseGranter::OnDestroy() { engine::SandboxStore::Current().Detach(*this); }

void PendingPurchaseGranter::OnInitialized(engine::IStoreController& /*controller*/) {}

void PendingPurchaseGranter::OnInitializeFailed(engine::InitializationFailureReason /*reason*/) {}

void PendingPurchaseGranter::OnInitializeFailed(engine::InitializationFailureReason /*reason*/,
                                                std::string_view message) {
  engine::Log::Warning("Purchases still open with the store wait for the next start: {}", message);
}

engine::PurchaseProcessingResult PendingPurchaseGranter::ProcessPurchase(const engine::PurchaseEventArgs& purchase) {
  return IAPManager::GrantPurchase(_productsDatabase, purchase);
}

void PendingPurchaseGranter::OnPurchaseFailed(engine::Product* /*product*/, engine::PurchaseFailureReason /*r*/) {}

void PendingPurchaseGranter::OnPurchaseFailed(engine::Product* /*product*/,
                                              const engine::PurchaseFailureDescription& /*description*/) {}

}  // namespace crag
