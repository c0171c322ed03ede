#pragma once
// The screens a screen manager loads (hidden) when it initialises (assets/config/<name>.json):
//   { "predefinedScreens": ["SampleScreen", "LoadingCurtain"] }
// Entries name screen templates registered with the AssetDatabase.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class NorvaneScreen;

class ScreenConfigsSO : public DirtyScriptableObject {
 public:
  std::vector<std::string> predefinedScreens;

  // The screen of a template name; null (with one error line) when there is no such template or it has no
  // NorvaneScreen on its root.
  [[nodiscard]] static NorvaneScreen* ResolveTemplate(const std::string& templateName);
};

void from_json(const nlohmann::json& json, ScreenConfigsSO& config);

}  // namespace crag
