#pragma once
// The pool's configuration asset: the samples (templates with weights), how many copies per unit of weight, and
// whether objects come out at random or in a fixed order.

#include <string>
#include <vector>

#include "engine/asset/ScriptableObject.h"

namespace crag::samples {

struct Sample {
  int Frequency = 1;         // the sample's weight; in ordered mode the number of its objects
  std::string templateName;  // the template the pool copies
};

struct PoolStringIntPair {
  std::string Name;  // the template's name, written by RefreshPoolOrder for the designer; the pool never reads it
  int Id = 0;        // a sample index
};

struct PoolOrderVO {
  bool usePoolOrder = false;
  bool autoLoop = false;
  int sampleAmount = 1;
  std::vector<Sample> sampleList;
  std::vector<PoolStringIntPair> poolOrder;
};

class PoolConfigSO final : public engine::ScriptableObject {
 public:
  PoolOrderVO data;

  // Ordered mode: each sample's Frequency becomes the number of times it occurs in the order. An order entry
  // naming no sample is left as it is (and refused when the pool is populated).
  void RefreshPoolOrder();
};

}  // namespace crag::samples
