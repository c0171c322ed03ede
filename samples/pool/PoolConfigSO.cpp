/*
 * Recounts the weights of an ordered pool from its order list.
 */
#include "samples/pool/PoolConfigSO.h"

namespace crag::samples {

void PoolConfigSO::RefreshPoolOrder() {
  if (!data.usePoolOrder) return;
  // Zeroed first so that repeated refreshes do not add up: with three samples, order 0, 2, 0 gives
  // 2, 0, 1.
  for (Sample& sample : data.sampleList) sample.Frequency = 0;
  for (PoolStringIntPair& entry : data.poolOrder) {
    if (entry.Id < 0 || static_cast<std::size_t>(entry.Id) >= data.sampleList.size()) continue;
    Sample& sample = data.sampleList[static_cast<std::size_t>(entry.Id)];
    entry.Name = sample.templateName;
    ++sample.Frequency;
  }
}

}  // namespace crag::samples
