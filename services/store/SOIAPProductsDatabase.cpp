/*
 * Turns the catalogue's JSON into packs and badge looks, indexes the packs by store id and lays
 * remote grants over them. Initialize has to run after the packs are loaded, because it fills the
 * id set that FindProduct consults and links each pack to the catalogue whose badge looks it uses.
 * ApplyRemoteProductData changes packs in place and leaves their ids alone, so the index still
 * fits afterwards.
 */
#include "services/store/SOIAPProductsDatabase.h"

#include <limits>
#include <stdexcept>

#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "services/store/ProductRemoteConfigVO.h"

namespace crag {

namespace {

// The currencies a pack may grant; matched by exact member name.
std::optional<ResourceType> PackCurrency(std::string_view name) {
  if (name == ResourceTypeName(ResourceType::Coin)) return ResourceType::Coin;
  if (name == ResourceTypeName(ResourceType::Diamond)) return ResourceType::Diamond;
  return std::nullopt;
}

}  // namespace

bool SOIAPProductsDatabase::Initialize() {
  if (Products.empty()) return false;
  _productIDs.clear();
  for (IAPProductInfo& product : Products) {
    // The pack is given this object's address, so the catalogue must stay where it is while its
    // packs are in use.
    product.SetDatabase(this);
    _productIDs.insert(product.ID);
  }
  return true;
}

bool SOIAPProductsDatabase::ContainsProduct(std::string_view id) const {
  return _productIDs.contains(std::string(id));
}

// The pointer aims into Products and holds until that vector is reassigned or reallocated. If two
// packs share an id, the first is returned.
IAPProductInfo* SOIAPProductsDatabase::FindProduct(std::string_view id) {
  if (!ContainsProduct(id)) return nullptr;
  for (IAPProductInfo& product : Products) {
    if (product.ID == id) return &product;
  }
  return nullptr;
}

const FlagInfo& SOIAPProductsDatabase::GetFlagInfo(ProductFlagType flag) const {
  return _flagInfoByFlagType.at(flag);
}

void SOIAPProductsDatabase::ApplyRemoteProductData() {
  const auto records = RemoteConfigController::GetJson<std::vector<ProductRemoteConfigVO>>(RemoteKey);
  if (!records) return;
  // Records pair with packs by position and the surplus on either side is ignored: 3 records for 5
  // packs touch packs 0 to 2.
  const std::size_t count = std::min(records->size(), Products.size());
  for (std::size_t i = 0; i < count; ++i) {
    const ProductRemoteConfigVO& record = (*records)[i];
    const std::optional<ResourceType> currency = PackCurrency(record.ResourceName);
    IAPProductInfo& product = Products[i];
    // Checked before the narrowing cast below: 3000000000 is above a 32-bit int's maximum of
    // 2147483647 and is refused. A refused record does not stop the ones after it.
    if (!currency || record.ResourceAmount <= 0 || record.ResourceAmount > std::numeric_limits<int>::max()) {
      engine::Log::Error("{} entry {} ('{}', {}) is not a positive amount of Coin or Diamond; '{}' keeps {} {}",
                         RemoteKey, i, record.ResourceName, record.ResourceAmount, product.ID,
                         product._resourcePrice, product._resourceName);
      continue;
    }
    product._resourceType = *currency;
    product._resourceName = record.ResourceName;
    product._resourcePrice = static_cast<int>(record.ResourceAmount);
  }
}

const FlagInfo& IAPProductInfoExtensions::ResolveFlagInfo(const IAPProductInfo& product) {
  // The same exception type as a missing look in GetFlagInfo, so one catch handles both cases.
  if (!product.Database()) throw std::out_of_range("product '" + product.ID + "' belongs to no catalogue");
  return product.Database()->GetFlagInfo(product.FlagType);
}

void from_json(const nlohmann::json& json, IAPProductInfo& product) {
  // The base part is read first. A key that is absent below leaves the pack's present value in
  // place.
  from_json(json, static_cast<NorvaneResourceVO&>(product));
  product.MainSpriteName = json.value("MainSprite", product.MainSpriteName);
  product.ID = json.value("ID", product.ID);
  product.Title = json.value("Title", product.Title);
  product.Type = static_cast<engine::ProductType>(json.value("Type", static_cast<int>(product.Type)));
  product.FlagType = static_cast<ProductFlagType>(json.value("FlagType", static_cast<int>(product.FlagType)));
}

void from_json(const nlohmann::json& json, SOIAPProductsDatabase& database) {
  database.Products = json.value("Products", std::vector<IAPProductInfo>{});
  // Cleared so that no look survives from an earlier load. An entry without a flag counts as None,
  // and for a repeated flag the last entry wins.
  database._flagInfoByFlagType.clear();
  for (const auto& entry : json.value("_flagInfoByFlagType", nlohmann::json::array())) {
    const auto flag = static_cast<ProductFlagType>(entry.value("flag", 0));
    database._flagInfoByFlagType[flag] = FlagInfo{nullptr, entry.value("text", std::string())};
  }
}

}  // namespace crag
