/*
 * Turns template names into screens and reads the list of those names from JSON.
 */
#include "framework/screens/ScreenConfigsSO.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"
#include "framework/screens/NorvaneScreen.h"

namespace crag {

NorvaneScreen* ScreenConfigsSO::ResolveTemplate(const std::string& templateName) {
  engine::GameObject* root = engine::AssetDatabase::GetTemplate(templateName);
  if (!root) return nullptr;
  auto* screen = root->GetComponent<NorvaneScreen>();
  if (!screen) engine::Log::Error("Screen template '{}' has no NorvaneScreen on its root", templateName);
  return screen;
}

void from_json(const nlohmann::json& json, ScreenConfigsSO& config) {
  // A missing key gives an empty list, so no screens are preloaded; a value of the wrong type
  // makes the json library throw.
  config.predefinedScreens = json.value("predefinedScreens", std::vector<std::string>{});
}

}  // namespace crag
