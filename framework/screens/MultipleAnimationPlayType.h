/*
 * Defines the holder's two play types and their JSON names.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace crag {

enum class MultipleAnimationPlayType : std::int32_t { InOrder = 0, Parallel = 1 };

// Text matching neither name reads as the first pair, InOrder.
NLOHMANN_JSON_SERIALIZE_ENUM(MultipleAnimationPlayType, {{MultipleAnimationPlayType::InOrder, "InOrder"},
                                                         {MultipleAnimationPlayType::Parallel, "Parallel"}})

}  // namespace crag
