/*
 * Forwards typed reads and writes to the settings store of the current world. The store is fetched
 * anew on each call, so no reference outlives a change of world. Bools travel as integers, and the
 * unique id is the one value saved to disk here explicitly.
 */
#include "framework/saveload/SaveLoadController.h"

#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"

namespace crag {
namespace {

engine::SettingsStore& Store() { return engine::World::Current().Settings(); }

constexpr std::string_view uniqueIdKey = "SaveLoadUniqueID";
constexpr std::int32_t uniqueIdDefault = -10;

}  // namespace

std::int32_t SaveLoadController::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

void SaveLoadController::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

float SaveLoadController::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

void SaveLoadController::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

bool SaveLoadController::GetBool(std::string_view key, bool defaultValue) {
  // The default passes through the same 1/0 encoding, so an absent key with default true gives 1
  // == 1. A stored 2 reads as false, even when the default is true.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SaveLoadController::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

std::string SaveLoadController::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void SaveLoadController::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool SaveLoadController::HasKey(std::string_view key) { return Store().HasKey(key); }

void SaveLoadController::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void SaveLoadController::DeleteAll() { Store().DeleteAll(); }

std::string SaveLoadController::SaveLoadUniqueID() {
  engine::SettingsStore& store = Store();
  const std::int32_t id = store.GetInt(uniqueIdKey, uniqueIdDefault);
  // On first use this stores the default, so the key exists afterwards and later calls return
  // "-10" until another value is set.
  store.SetInt(uniqueIdKey, id);
  // Writes now instead of waiting for the store's schedule.
  store.Save();
  return std::to_string(id);
}

}  // namespace crag
