#pragma once
// Base of every element that stands for one purchasable resource (garage cards, counters, in-run boosters).
// While enabled it hears the manager's changes: its own key calls ResourceUpdateOperations, its price currency's
// key calls OnPurchaseTypeResourceChanged. Without a manager it still reads its amount from the store, and
// spending (Purchase, UpdateResource) refuses with one error line.

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"
#include "framework/resources/NorvaneResourceVO.h"

namespace crag {

class NorvaneResource : public engine::Behaviour {
 public:
  NorvaneResource() = default;
  NorvaneResource(const NorvaneResource& other) : engine::Behaviour(other), config(other.config), isUnlocked(other.isUnlocked) {}

  [[nodiscard]] int GetResource() const;          // stored amount of the own key (default 0)
  [[nodiscard]] bool CheckResource() const;       // owned: amount > 0 or predefined
  [[nodiscard]] bool CheckPurchasable() const;    // the price currency covers the price
  bool Purchase();                                // pays the price and adds one; false when not affordable
  void UpdateResource(int delta);
  [[nodiscard]] bool IsUnlocked() const { return isUnlocked; }

  void OnEnable() override;
  void OnDisable() override;

  NorvaneResourceVO config;  // designer data

 protected:
  virtual void ResourceUpdateOperations(int /*total*/) {}
  virtual void OnPurchaseTypeResourceChanged() {}
  void SetUnlocked(bool unlocked) { isUnlocked = unlocked; }

 private:
  void OnOwnResourceChanged(const std::string& key, int total);
  void OnPriceCurrencyChanged(const std::string& key, int total);

  bool isUnlocked = false;
  engine::Subscription ownResourceSubscription;
  engine::Subscription priceCurrencySubscription;
};

}  // namespace crag
