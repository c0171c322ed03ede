/*
 * Turns a step name into its shared asset. The JSON is read here only to learn which class it
 * describes; the matching LoadConfig call then loads the step by name.
 */
#include "framework/screens/TweenAnimationSO.h"

#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "framework/screens/TweenFadeAnimationSO.h"
#include "framework/screens/TweenScaleAnimationSO.h"
#include "framework/screens/TweenScaleInAndVobbleAnim.h"
#include "framework/screens/TweenShakeAnimationSO.h"

namespace crag {

TweenAnimationSO* TweenAnimationSO::Load(std::string_view name) {
  // The name becomes part of a path below, so it is checked before the path is built.
  if (!engine::IsPlainFileName(name)) {
    engine::Log::Error("Tween step name '{}' is not a plain file name", name);
    return nullptr;
  }
  const auto path = engine::AssetDatabase::AssetRoot() / "config" / (std::string(name) + ".json");
  const std::optional<engine::Json> json = engine::ReadJsonFile(path);
  // A file that parses to an array or a bare value is refused too, because value() below needs an
  // object.
  if (!json || !json->is_object()) {
    engine::Log::Error("Tween step '{}' could not be loaded from {}", name, path.string());
    return nullptr;
  }
  // A file without "type" matches no class and ends at the unknown-type error. A new step class
  // needs its own line here.
  const std::string type = json->value("type", std::string());
  if (type == "TweenFadeAnimationSO") return engine::AssetDatabase::LoadConfig<TweenFadeAnimationSO>(name);
  if (type == "TweenScaleAnimationSO") return engine::AssetDatabase::LoadConfig<TweenScaleAnimationSO>(name);
  if (type == "TweenScaleInAndVobbleAnim") return engine::AssetDatabase::LoadConfig<TweenScaleInAndVobbleAnim>(name);
  if (type == "TweenShakeAnimationSO") return engine::AssetDatabase::LoadConfig<TweenShakeAnimationSO>(name);
  engine::Log::Error("Tween step '{}' has an unknown type '{}'", name, type);
  return nullptr;
}

}  // namespace crag
