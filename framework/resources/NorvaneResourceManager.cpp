/*
 * Turns currency types into store keys and applies every change as a delta: read the total, add,
 * store, announce. The type overloads forward to the key overloads, so currencies and items share
 * one path. The manager holds no amounts itself.
 */
#include "framework/resources/NorvaneResourceManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "framework/resources/NorvaneResourceDebugOptions.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {
namespace {

// CurrencyKey returns a reference, so its empty result needs a string that outlives the call.
const std::string noKey;

}  // namespace

NorvaneResourceManager::NorvaneResourceManager()
    : resourceKeyCoin(std::string(ResourceKey) + std::string(ResourceTypeName(ResourceType::Coin))),
      resourceKeyDiamond(std::string(ResourceKey) + std::string(ResourceTypeName(ResourceType::Diamond))) {}

NorvaneResourceManager::NorvaneResourceManager(const NorvaneResourceManager& other)
    : engine::Behaviour(other), resourceKeyCoin(other.resourceKeyCoin), resourceKeyDiamond(other.resourceKeyDiamond) {}

// Defined here because unique_ptr needs the complete debug options type to delete it, and the
// header only declares that type.
NorvaneResourceManager::~NorvaneResourceManager() = default;

const std::string& NorvaneResourceManager::CurrencyKey(ResourceType type) const {
  switch (type) {
    case ResourceType::Coin:
      return resourceKeyCoin;
    case ResourceType::Diamond:
      return resourceKeyDiamond;
    case ResourceType::None:
      break;
  }
  return noKey;
}

int NorvaneResourceManager::GetResource(ResourceType type) const {
  const std::string& key = CurrencyKey(type);
  return key.empty() ? 0 : GetResource(key);
}

int NorvaneResourceManager::GetResource(std::string_view key) const { return SaveLoadController::GetInt(key, 0); }

void NorvaneResourceManager::SaveResource(ResourceType type, int delta) {
  const std::string& key = CurrencyKey(type);
  if (!key.empty()) SaveResource(key, delta);
}

void NorvaneResourceManager::SaveResource(std::string_view key, int delta) {
  // An own copy keeps the key valid while listeners run, whatever the caller's view points at.
  const std::string changedKey(key);
  // 2147483000 plus 1000 would pass the int maximum, so the total stops at 2147483647.
  const int total = engine::Mathf::SaturatingAdd(GetResource(changedKey), delta);
  // Stored before the announcement, so a listener that calls GetResource reads the new total.
  SaveLoadController::SetInt(changedKey, total);
  OnResourceChanged.Invoke(changedKey, total);
}

bool NorvaneResourceManager::HasEnoughResource(ResourceType type, int amount) const {
  return GetResource(type) >= amount;
}

void NorvaneResourceManager::Awake() {
  // A duplicate leaves before it creates debug options, which is why OnEnable and OnDisable test
  // for them.
  if (NorvaneResourceManager* claimed = instance.get(); claimed && claimed != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  debugOptions = std::make_unique<NorvaneResourceDebugOptions>(this);
}

void NorvaneResourceManager::OnEnable() {
  if (debugOptions) debugOptions->Register();
}

void NorvaneResourceManager::OnDisable() {
  if (debugOptions) debugOptions->Unregister();
}

}  // namespace crag
