#pragma once
// Templates (prefabs) and configuration assets.
//
// Templates are built on first request by the recipe registered under their name (content/ registers them) and
// kept as inactive objects outside every scene. Configuration assets are loaded by name from
// <asset dir>/config/<name>.json into their struct (fields as in the struct's from_json), once per world, and
// shared. Both belong to the current world and go with it, so a second world in one process starts from the
// files, as a new process would.
// A missing or malformed file logs one error and yields an asset with its struct defaults, so the game keeps
// running with designer defaults.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/asset/ScriptableObject.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace engine {

class AssetDatabase {
 public:
  using TemplateRecipe = std::function<void(GameObject& root)>;

  // Where assets/ lives: --assets, $CRAG_ASSET_DIR, else the source tree's assets/.
  static void SetAssetRoot(std::filesystem::path root);
  [[nodiscard]] static const std::filesystem::path& AssetRoot();

  static void RegisterTemplate(std::string name, TemplateRecipe recipe);
  // The template, built now if needed; null (with one error line) for an unknown name.
  [[nodiscard]] static GameObject* GetTemplate(std::string_view name);
  [[nodiscard]] static bool HasTemplate(std::string_view name);

  template <class T>
  [[nodiscard]] static T* LoadConfig(std::string_view name) {
    static_assert(std::is_base_of_v<ScriptableObject, T>);
    auto& cache = Configs();
    const std::string key = std::string(name) + "#" + typeid(T).name();
    if (auto it = cache.find(key); it != cache.end()) return static_cast<T*>(it->second.get());
    auto asset = std::make_unique<T>();
    asset->SetName(std::string(name));
    if (auto json = ReadJsonFile(AssetRoot() / "config" / (std::string(name) + ".json"))) {
      try {
        json->get_to(*asset);
      } catch (const Json::exception& error) {
        Log::Error("Configuration asset '{}' is malformed ({}); using its defaults", name, error.what());
        asset = std::make_unique<T>();
      }
      asset->SetName(std::string(name));
    } else {
      Log::Error("Configuration asset '{}' could not be loaded; using its defaults", name);
    }
    asset->OnEnable();
    T* raw = asset.get();
    cache.emplace(key, std::move(asset));
    return raw;
  }
  // Registers an asset made in code (tests, generated content) under a name.
  template <class T>
  static T* AddConfig(std::string_view name, std::unique_ptr<T> asset) {
    asset->SetName(std::string(name));
    asset->OnEnable();
    T* raw = asset.get();
    Configs()[std::string(name) + "#" + typeid(T).name()] = std::move(asset);
    return raw;
  }

  // The asset already loaded or added under the name; null otherwise (nothing is read from disk).
  template <class T>
  [[nodiscard]] static T* FindConfig(std::string_view name) {
    auto& cache = Configs();
    auto it = cache.find(std::string(name) + "#" + typeid(T).name());
    return it == cache.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Drops the current world's templates and configs (tests that reload assets within one world).
  static void Clear();

 private:
  static std::unordered_map<std::string, std::unique_ptr<ScriptableObject>>& Configs();
};

}  // namespace engine
