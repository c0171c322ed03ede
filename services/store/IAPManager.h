#pragma once
// The in-app store on its screen: starts the purchase service with the catalogue's packs, fills one card per
// pack with the store's price, starts a purchase when a card's button is pressed (a wait overlay shows while it
// is open) and grants what was bought.
//
// A purchase is granted by its product id, through the ledger, inside the service's ProcessPurchase, whether or
// not the screen is open; it is answered Complete only once the grant is stored, so a purchase the game could
// not grant stays with the store and comes back at the next start. OnPurchaseCompleted is raised after a grant,
// for the cards and anyone else who shows it.
//
// The class-level members (the instance, the service's controller and the event) belong to the current world.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/sdk/StoreTypes.h"
#include "framework/screens/NorvaneScreen.h"
#include "services/store/SOIAPProductsDatabase.h"

namespace crag {

class IAPManager : public engine::Behaviour, public engine::IStoreListener {
 public:
  static constexpr std::string_view FirstOpenKey = "in_app_screen_opened_first_time";
  static constexpr std::string_view ScreenName = "InAppScreen";
  static constexpr std::string_view FakeProductId = "fake";

  [[nodiscard]] static IAPManager* Instance();
  // Null until the service reports it is initialised.
  [[nodiscard]] static engine::IStoreController* StoreController();
  [[nodiscard]] static engine::Event<const std::string&>& OnPurchaseCompleted();

  static void PurchaseProduct(const std::string& productId);
  // Grants a purchase the service hands over, by its product id, through the ledger; Complete only once the grant
  // is stored (or was stored earlier), Pending otherwise. Raises OnPurchaseCompleted after a new grant.
  static engine::PurchaseProcessingResult GrantPurchase(SOIAPProductsDatabase* catalogue,
                                                        const engine::PurchaseEventArgs& purchase);
  // A developer aid: closes the overlay and announces "fake"; nothing is granted.
  static void FakePurchaseProduct(const IAPProductInfo& product);

  void TryInitialize();
  void CloseInAppScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  void OnInitialized(engine::IStoreController& controller) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason, std::string_view message) override;
  engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& purchase) override;
  void OnPurchaseFailed(engine::Product* product, engine::PurchaseFailureReason reason) override;
  void OnPurchaseFailed(engine::Product* product, const engine::PurchaseFailureDescription& description) override;
  // The wait overlay goes: the purchase is no longer open, and it is granted once approved.
  void OnPurchaseDeferred(engine::Product* product) override;

  SOIAPProductsDatabase* _productsDatabase = nullptr;
  engine::Ref<engine::GameObject> _storeCardTemplate;
  engine::Ref<engine::Transform> _storeCardsHolder;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<NorvaneScreen> storeScreen;

 private:
  void InitializePurchasing();
  void SetUpCards(engine::IStoreController& controller);
  void HideLoadingScreen();
};

}  // namespace crag
