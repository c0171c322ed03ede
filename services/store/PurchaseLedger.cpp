/*
 * Adds a purchase's resources and remembers its transaction id in the settings store as a JSON
 * array of strings, oldest first. Grant looks for the id, changes the resource and the id list,
 * then flushes both with one Save. Only after that flush does it report to analytics and return
 * Granted.
 */
#include "services/store/PurchaseLedger.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

namespace {

// A missing key reads as an empty list without an error. Text that is not valid JSON parses to a
// discarded value instead of throwing, fails the array test and is logged.
std::vector<std::string> GrantedIds() {
  const std::string text = SaveLoadController::GetString(PurchaseLedger::GrantedKey, "[]");
  const engine::Json json = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> ids;
  if (!json.is_array()) {
    engine::Log::Error("Settings key '{}' is not a list of transactions; treating it as empty",
                       PurchaseLedger::GrantedKey);
    return ids;
  }
  for (const engine::Json& id : json) {
    if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

}  // namespace

bool PurchaseLedger::WasGranted(std::string_view transactionId) {
  // An empty id identifies no purchase, so it matches nothing here and Grant does not record it.
  if (transactionId.empty()) return false;
  for (const std::string& id : GrantedIds()) {
    if (id == transactionId) return true;
  }
  return false;
}

PurchaseLedger::Outcome PurchaseLedger::Grant(std::string_view transactionId, const IAPProductInfo& product) {
  if (WasGranted(transactionId)) return Outcome::AlreadyGranted;
  NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (!resources) {
    engine::Log::Warning("Purchase of '{}' kept open: no resource manager to grant it", product.ID);
    return Outcome::NotApplied;
  }
  resources->SaveResource(product.ResourceKey(), product._resourcePrice);
  if (!transactionId.empty()) {
    std::vector<std::string> ids = GrantedIds();
    ids.emplace_back(transactionId);
    // Drops the oldest ids from the front: with 257 ids, one is erased and 256 remain.
    if (ids.size() > kKeptTransactions) ids.erase(ids.begin(), ids.end() - kKeptTransactions);
    SaveLoadController::SetString(GrantedKey, engine::Json(ids).dump());
  }
  if (!engine::World::Current().Settings().Save()) {
    // Neither the amount nor the id reached the disk: the open purchase is handed over again at the next start.
    engine::Log::Error("Purchase of '{}' could not be stored; it stays open", product.ID);
    return Outcome::NotApplied;
  }
  // Reached only after the flush succeeded, so a purchase that stays open is not reported. A
  // missing logger does not change the outcome.
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->InAppPurchase(product._resourceName, product.ResourceKey(), static_cast<float>(product._resourcePrice));
  }
  return Outcome::Granted;
}

}  // namespace crag
