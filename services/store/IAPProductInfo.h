#pragma once
// One pack the store sells. The inherited resource fields say what it grants: _resourceName is the currency
// ("Coin" or "Diamond"), _resourcePrice the amount of it (not a price: prices come from the store) and
// _resourceType that currency's type. The settings key a purchase adds to is ResourceKey() ("Resource" + name),
// which follows the name, so a remote override of the name moves the key with it.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "engine/sdk/StoreTypes.h"
#include "framework/resources/NorvaneResourceVO.h"
#include "services/store/ProductFlagType.h"

namespace crag {

class SOIAPProductsDatabase;

class IAPProductInfo : public NorvaneResourceVO {
 public:
  [[nodiscard]] SOIAPProductsDatabase* Database() const { return database; }
  void SetDatabase(SOIAPProductsDatabase* value) { database = value; }

  std::shared_ptr<engine::Sprite> MainSprite;
  std::string MainSpriteName;  // the picture's asset name, resolved by the store screen
  std::string ID;
  std::string Title;
  engine::ProductType Type = engine::ProductType::Consumable;
  ProductFlagType FlagType = ProductFlagType::None;

 private:
  SOIAPProductsDatabase* database = nullptr;
};

void from_json(const nlohmann::json& json, IAPProductInfo& product);

}  // namespace crag
