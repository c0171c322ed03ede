#pragma once
// Grants, at game start, the purchases the store still holds: paid while the game was closed or crashed before it
// stored the grant, or approved after a wait. It starts the purchase service once with the catalogue's packs, as
// its listener, and grants whatever the service hands over through the same path as the store screen (by product
// id, exactly once). When the store screen opens, its manager takes the service over.

#include "engine/core/Behaviour.h"
#include "engine/sdk/StoreTypes.h"
#include "services/store/SOIAPProductsDatabase.h"

namespace crag {

class PendingPurchaseGranter : public engine::Behaviour, public engine::IStoreListener {
 public:
  void Start() override;
  void OnDestroy() override;

  void OnInitialized(engine::IStoreController& controller) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason, std::string_view message) override;
  engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& purchase) override;
  void OnPurchaseFailed(engine::Product* product, engine::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(engine::Product* product, const engine::PurchaseFailureDescription& description) override;

  SOIAPProductsDatabase* _productsDatabase = nullptr;
};

}  // namespace crag
