/*
 * Names the axes a view can scroll along and stores them in JSON by name.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace crag {

enum class ScrollAxis : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// An unknown name reads as None, the first pair.
NLOHMANN_JSON_SERIALIZE_ENUM(ScrollAxis, {{ScrollAxis::None, "None"},
                                          {ScrollAxis::Horizontal, "Horizontal"},
                                          {ScrollAxis::Vertical, "Vertical"},
                                          {ScrollAxis::Both, "Both"}})

}  // namespace crag
