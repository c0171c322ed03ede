#pragma once

#include <string>

#include "samples/skills/ISkill.h"

namespace crag::samples {

// "Heal", "Sequence [Heal, Shield]", "Parallel* [...]" (highlighted while running), "none".
[[nodiscard]] std::string DescribeSkill(const ISkill* skill);

}  // namespace crag::samples
