#pragma once
// One purchasable resource: its name (the settings key is "Resource" + name), its price and the currency it is
// bought with, and whether it is owned from the start.
//
// The keys follow the name: the garage renames records in memory (it puts the vehicle id in front of upgrade
// names), and a key cached before such a rename would point at another item's count. They are rebuilt only when
// the name has changed, so reading them allocates nothing in steady state.

#include <string>

#include <nlohmann/json.hpp>

#include "framework/resources/ResourceType.h"

namespace crag {

class NorvaneResourceVO {
 public:
  NorvaneResourceVO() = default;
  NorvaneResourceVO(std::string name, int price, ::crag::ResourceType type, bool isPredefined)
      : _resourceName(std::move(name)), _resourcePrice(price), _resourceType(type), _isPredefined(isPredefined) {}
  virtual ~NorvaneResourceVO() = default;
  NorvaneResourceVO(const NorvaneResourceVO&) = default;
  NorvaneResourceVO& operator=(const NorvaneResourceVO&) = default;

  [[nodiscard]] const std::string& ResourceKey() const;                // "Resource" + name
  [[nodiscard]] const std::string& ResourceKeyUpgradedNumber() const;  // name + "UpgradedNumber"

  [[nodiscard]] const std::string& ResourceName() const { return _resourceName; }
  void SetResourceName(std::string name) { _resourceName = std::move(name); }
  [[nodiscard]] int ResourcePrice() const { return _resourcePrice; }
  [[nodiscard]] ::crag::ResourceType ResourceType() const { return _resourceType; }
  [[nodiscard]] bool IsPredefined() const { return _isPredefined; }

  // Designer data (field names as in the asset files).
  std::string _resourceName;
  int _resourcePrice = 0;
  ::crag::ResourceType _resourceType = ::crag::ResourceType::Coin;
  bool _isPredefined = false;

 private:
  mutable std::string keyName;  // the name the cached keys were built from
  mutable std::string resourceKey;
  mutable std::string upgradedNumberName;
  mutable std::string resourceKeyUpgradedNumber;
};

void to_json(nlohmann::json& json, const NorvaneResourceVO& record);
void from_json(const nlohmann::json& json, NorvaneResourceVO& record);

}  // namespace crag
