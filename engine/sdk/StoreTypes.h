#pragma once
// The in-app purchase service's vocabulary, as the game calls it: a configuration of products built from the
// standard module, the controller that looks products up and starts purchases, and the listener the service
// calls back. The sandbox store (SandboxStore.h) implements the service on the desktop.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// What the store says about a product: prices are the store's, already localised.
struct ProductMetadata {
  std::string localizedPriceString;
  std::string localizedTitle;
  std::string isoCurrencyCode;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;  // of the purchase being processed; empty otherwise
};

enum class PurchaseProcessingResult : std::uint8_t { Complete, Pending };

enum class InitializationFailureReason : std::uint8_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason : std::uint8_t {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  PaymentDeclined,
  UserCancelled,
  Unknown,
};

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

struct PurchaseEventArgs {
  Product* purchasedProduct = nullptr;
};

// The standard module: the platform's own store. One module serves every configuration.
class StandardPurchasingModule {
 public:
  [[nodiscard]] static const StandardPurchasingModule& Instance() {
    static const StandardPurchasingModule module;
    return module;
  }
};

class ConfigurationBuilder {
 public:
  [[nodiscard]] static ConfigurationBuilder Instance(const StandardPurchasingModule& /*module*/) { return {}; }
  ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
    products_.push_back({std::move(id), type});
    return *this;
  }
  [[nodiscard]] const std::vector<ProductDefinition>& Products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  // The configured product with this id; null for an id that was not configured.
  [[nodiscard]] virtual Product* WithID(std::string_view id) = 0;
  virtual void InitiatePurchase(Product* product) = 0;
  // Finishes a purchase that ProcessPurchase answered Pending, once the game has granted it.
  virtual void ConfirmPendingPurchase(Product* product) = 0;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(IStoreController& controller) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
  // Complete: the game has granted the purchase and the store may finish it. Pending: the store keeps it and
  // hands it over again (at the next start at the latest) until it is confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
  virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(Product* product, const PurchaseFailureDescription& description) = 0;
  // The payment waits for approval (a parent, a bank): nothing is open any more; the purchase is handed over through
  // ProcessPurchase once approved, at the next start at the latest.
  virtual void OnPurchaseDeferred(Product* /*product*/) {}
};

}  // namespace engine
