#pragma once
// The store's product catalogue (assets/config/iap_products.json): the packs in the order of their store ids,
// the badge look per flag, and, once initialised, the set of product ids.
//
// The remote override ("In_App_Purchase_Data", one record per product by position) may only name a currency
// ("Coin" or "Diamond", letter case counting) with a positive amount. Anything else would send a paid purchase
// to another resource (boosters, vehicles and upgrades share the "Resource" prefix) or nowhere, so such a record
// is logged and the product keeps its designer values.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utility/DirtyScriptableObject.h"
#include "services/store/FlagInfo.h"
#include "services/store/IAPProductInfo.h"

namespace crag {

class SOIAPProductsDatabase : public DirtyScriptableObject {
 public:
  static constexpr std::string_view RemoteKey = "In_App_Purchase_Data";

  // False (and the id set as it was) when there are no products.
  bool Initialize();
  // The id set has been built (Initialize succeeded at least once).
  [[nodiscard]] bool IsInitialized() const { return !_productIDs.empty(); }
  [[nodiscard]] bool ContainsProduct(std::string_view id) const;
  // The product with this store id; null for an id the catalogue does not sell.
  [[nodiscard]] IAPProductInfo* FindProduct(std::string_view id);
  // Throws std::out_of_range for a flag without a look; the store card catches it.
  [[nodiscard]] const FlagInfo& GetFlagInfo(ProductFlagType flag) const;
  void ApplyRemoteProductData();

  std::vector<IAPProductInfo> Products;
  std::unordered_map<ProductFlagType, FlagInfo> _flagInfoByFlagType;

 private:
  std::unordered_set<std::string> _productIDs;
};

void from_json(const nlohmann::json& json, SOIAPProductsDatabase& database);

// The badge look of a product, from its catalogue.
struct IAPProductInfoExtensions {
  [[nodiscard]] static const FlagInfo& ResolveFlagInfo(const IAPProductInfo& product);
};

}  // namespace crag
