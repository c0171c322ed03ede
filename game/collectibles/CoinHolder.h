#pragma once
// The coins of one group on a segment (authoring record; nothing reads it during a run).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace crag {

class CoinHolder : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> coins;
};

}  // namespace crag
