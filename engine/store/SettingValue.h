#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One stored setting: the type it was last set with is part of the value.
using SettingValue = std::variant<std::int32_t, float, std::string>;

}  // namespace engine
