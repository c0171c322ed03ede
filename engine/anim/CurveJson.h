#pragma once
// JSON forms of curves and gradients, for configuration assets and animation clips.
//
//   curve:    {"keys": [[time, value], [time, value, inTangent, outTangent], {"time": t, "value": v, ...}],
//              "preWrapMode": "Clamp" | "Loop" | "PingPong", "postWrapMode": ...}
//             or just the keys array. Keys given without tangents get smooth ones from their neighbours.
//   gradient: {"colorKeys": [{"color": "#RRGGBB" | [r, g, b], "time": t}], "alphaKeys": [{"alpha": a, "time": t}],
//              "mode": "Blend" | "Fixed"}
// A malformed value throws nlohmann's exception (AssetDatabase and FromJson turn that into one error line).

#include <optional>
#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/io/Json.h"

namespace engine {

void from_json(const Json& json, AnimationCurve& curve);
void to_json(Json& json, const AnimationCurve& curve);
void from_json(const Json& json, Gradient& gradient);

[[nodiscard]] std::optional<WrapMode> WrapModeFromName(std::string_view name);
// A colour as "#RRGGBB[AA]" or [r, g, b(, a)] with 0..1 channels.
[[nodiscard]] Color ColorFromJson(const Json& json);

}  // namespace engine
