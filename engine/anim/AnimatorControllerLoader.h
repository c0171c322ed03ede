#pragma once
// Animator controllers as JSON assets: assets/anim/<name>.json.
//
// {
//   "parameters": [{"name": "CameraState", "type": "Int", "default": 0},      // Float | Int | Bool | Trigger
//                  {"name": "Fail", "type": "Trigger"}],
//   "clips": {
//     "Intro": {
//       "length": 1.0, "loop": false,                                          // length 0/absent: last key or event
//       "curves": [
//         {"path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 0.8], [0.5, 1.1], [1, 1]]},
//         {"path": "Bar", "type": "Transform", "property": "localPosition",      // vector keys: split into .x .y .z
//          "keys": [[0, [0, 0, 0]], [1, [120, 0, 0]]], "interpolation": "Linear"},
//         {"path": "Panel", "type": "CanvasGroup", "property": "alpha", "keys": [{"time": 0, "value": 0}, ...]},
//         {"path": "Panel", "type": "Image", "property": "color", "keys": [[0, [1, 1, 1, 0]], [1, [1, 1, 1, 1]]]},
//         {"path": "Bar", "type": "GameObject", "property": "active", "keys": [[0, true], [1, false]]},
//         {"path": "Icon", "type": "Image", "property": "sprite", "keys": [[0, "coin_a"], [0.1, "coin_b"]]}
//       ],
//       "events": [{"time": 1.0, "function": "OnLoadingBarDone", "string": "", "float": 0, "int": 0}]
//     }
//   },
//   "defaultState": "Intro",                                                   // else the first state
//   "states": [
//     {"name": "Intro", "clip": "Intro", "speed": 1,
//      "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0.25, "fixedDuration": true, "offset": 0,
//                       "conditions": [{"parameter": "Fail", "mode": "If"}]}]},   // If IfNot Greater Less Equals
//                       NotEqual
//     {"name": "Exhaust", "blend": {"parameter": "Blend",
//                                   "children": [{"clip": "Low", "threshold": 0}, {"clip": "High", "threshold": 1}]}}
//   ],
//   "anyState": [{"to": "Fail", "conditions": [{"parameter": "Fail", "mode": "If"}], "canTransitionToSelf": false}]
// }
//
// Keys without tangents are smooth ("interpolation": "Smooth", the default), straight ("Linear") or steps
// ("Constant"); bool and string keys are always steps. A transition with "exitTime" has an exit time; one
// with neither an exit time nor conditions is rejected. A missing or malformed file gives null and one error
// line naming the problem; an Animator without a controller stays still.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/io/Json.h"

namespace engine {

class AnimatorControllerLoader {
 public:
  [[nodiscard]] static std::shared_ptr<const AnimatorController> Load(std::string_view name);
  [[nodiscard]] static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path);
  // `what` names the source in the error line.
  [[nodiscard]] static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string_view what);
  // Throws nlohmann's exception on malformed input.
  [[nodiscard]] static AnimationClip ClipFromJson(const Json& json, std::string_view name);
};

}  // namespace engine
