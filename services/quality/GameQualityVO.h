#pragma once
// The four device values the quality scoring reads, as one record.

namespace crag {

struct GameQualityVO {
  float processorFrequency = 0.f;  // MHz
  int processorCount = 0;
  int systemMemorySize = 0;        // MB
  int graphicsMemorySize = 0;      // MB
};

}  // namespace crag
