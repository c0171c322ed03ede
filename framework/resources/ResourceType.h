#pragma once
// The currencies a resource is bought with. The member names form the currency keys ("Resource" + name).

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace crag {

enum class ResourceType : std::int32_t { Coin = 0, Diamond = 1, None = 2 };

[[nodiscard]] constexpr std::string_view ResourceTypeName(ResourceType type) {
  switch (type) {
    case ResourceType::Coin:
      return "Coin";
    case ResourceType::Diamond:
      return "Diamond";
    case ResourceType::None:
      return "None";
  }
  return "None";
}

NLOHMANN_JSON_SERIALIZE_ENUM(ResourceType, {{ResourceType::None, "None"},
                                            {ResourceType::Coin, "Coin"},
                                            {ResourceType::Diamond, "Diamond"}})

}  // namespace crag
