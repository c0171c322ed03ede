/*
 * Reads, buys and watches one resource through the manager and the settings store. Amounts are
 * never cached here: each query reads the store, and each change goes through the manager, which
 * announces it to the enabled elements.
 */
#include "framework/resources/NorvaneResource.h"

#include "engine/log/Log.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {
namespace {

NorvaneResourceManager* ManagerFor(const char* operation, const std::string& name) {
  NorvaneResourceManager* manager = NorvaneResourceManager::Instance();
  if (!manager) engine::Log::Error("{} of resource '{}' needs a NorvaneResourceManager; none is awake", operation, name);
  return manager;
}

}  // namespace

int NorvaneResource::GetResource() const { return SaveLoadController::GetInt(config.ResourceKey(), 0); }

bool NorvaneResource::CheckResource() const { return GetResource() > 0 || config._isPredefined; }

// A price in None sees a balance of 0, so only a price of zero or less passes.
bool NorvaneResource::CheckPurchasable() const {
  const NorvaneResourceManager* manager = NorvaneResourceManager::Instance();
  if (!manager) return false;
  return manager->GetResource(config._resourceType) >= config._resourcePrice;
}

// With 500 coins and a price of 300, the balance drops to 200 and the own count rises by 1.
// Ownership is not checked, so buying again pays again and adds another.
bool NorvaneResource::Purchase() {
  NorvaneResourceManager* manager = ManagerFor("Purchase", config._resourceName);
  if (!manager || manager->GetResource(config._resourceType) < config._resourcePrice) return false;
  manager->SaveResource(config._resourceType, -config._resourcePrice);
  manager->SaveResource(config.ResourceKey(), 1);
  return true;
}

void NorvaneResource::UpdateResource(int delta) {
  if (NorvaneResourceManager* manager = ManagerFor("UpdateResource", config._resourceName)) {
    manager->SaveResource(config.ResourceKey(), delta);
  }
}

void NorvaneResource::OnEnable() {
  // Brings the element up to date at once, even without a manager, since the event reports only
  // later changes.
  OnOwnResourceChanged(config.ResourceKey(), GetResource());
  NorvaneResourceManager* manager = NorvaneResourceManager::Instance();
  if (!manager) return;
  // Only a manager that is awake by now is heard; one that wakes later is picked up at the next
  // enable.
  ownResourceSubscription = manager->OnResourceChanged.Subscribe(
      [this](const std::string& key, int total) { OnOwnResourceChanged(key, total); }, Key());
  priceCurrencySubscription = manager->OnResourceChanged.Subscribe(
      [this](const std::string& key, int total) { OnPriceCurrencyChanged(key, total); }, Key());
}

void NorvaneResource::OnDisable() {
  ownResourceSubscription.reset();
  priceCurrencySubscription.reset();
}

// The event carries every resource's changes, so other keys are filtered out here.
void NorvaneResource::OnOwnResourceChanged(const std::string& key, int total) {
  if (key == config.ResourceKey()) ResourceUpdateOperations(total);
}

void NorvaneResource::OnPriceCurrencyChanged(const std::string& key, int /*total*/) {
  const ResourceType currency = config._resourceType;
  // None has no currency key, so no change can concern it.
  if (currency != ResourceType::Coin && currency != ResourceType::Diamond) return;
  const NorvaneResourceManager* manager = NorvaneResourceManager::Instance();
  if (manager && key == manager->CurrencyKey(currency)) OnPurchaseTypeResourceChanged();
}

}  // namespace crag
