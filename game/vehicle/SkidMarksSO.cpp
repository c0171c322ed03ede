/*
 * Clamps the stage index into the list: with three rows, 5 gives row 2 and -1 gives row 0.
 */
#include "game/vehicle/SkidMarksSO.h"

#include <algorithm>

namespace crag {

const SkidMarkVO* SkidMarksSO::ForStage(int stageIndex) const {
  if (skidMarks.empty()) return nullptr;
  const int last = static_cast<int>(skidMarks.size()) - 1;
  return &skidMarks[static_cast<std::size_t>(std::clamp(stageIndex, 0, last))];
}

}  // namespace crag
