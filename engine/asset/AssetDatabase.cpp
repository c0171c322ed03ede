#include "engine/asset/AssetDatabase.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {
namespace {

struct TemplateEntry {
  AssetDatabase::TemplateRecipe recipe;
  Ref<GameObject> built;
};

std::unordered_map<std::string, TemplateEntry>& Templates() {
  static std::unordered_map<std::string, TemplateEntry> templates;
  return templates;
}

// The configuration assets loaded in one world. They die with it, as its templates do: an asset keeps weak
// handles to templates and run-time changes (remote rows, multipliers), none of which may reach the next world.
struct ConfigCache final : WorldSystem {
  std::unordered_map<std::string, std::unique_ptr<ScriptableObject>> configs;
};

std::filesystem::path& Root() {
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("CRAG_ASSET_DIR"); env && *env) return std::filesystem::path(env);
    return std::filesystem::path(CRAG_ASSET_DIR);
  }();
  return root;
}

}  // namespace

void AssetDatabase::SetAssetRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& AssetDatabase::AssetRoot() { return Root(); }

std::unordered_map<std::string, std::unique_ptr<ScriptableObject>>& AssetDatabase::Configs() {
  return World::Current().System<ConfigCache>().configs;
}

void AssetDatabase::RegisterTemplate(std::string name, TemplateRecipe recipe) {
  Templates()[std::move(name)] = TemplateEntry{std::move(recipe), {}};
}

bool AssetDatabase::HasTemplate(std::string_view name) { return Templates().contains(std::string(name)); }

GameObject* AssetDatabase::GetTemplate(std::string_view name) {
  auto it = Templates().find(std::string(name));
  if (it == Templates().end()) {
    Log::Error("No template named '{}'", name);
    return nullptr;
  }
  TemplateEntry& entry = it->second;
  // A template lives in the world that built it; a new world (a test, a restart) builds it again.
  if (GameObject* built = entry.built.get()) return built;
  GameObject* root = World::Current().CreateTemplate(std::string(name));
  if (entry.recipe) entry.recipe(*root);
  entry.built = root;
  return root;
}

void AssetDatabase::Clear() {
  for (auto& [name, entry] : Templates()) entry.built = nullptr;
  if (World* world = World::TryCurrent()) {
    if (ConfigCache* cache = world->FindSystem<ConfigCache>()) cache->configs.clear();
  }
}

}  // namespace engine
