#pragma once
// Base of the resource definition assets: each lists its purchasable records.

#include <vector>

#include "framework/resources/NorvaneResourceVO.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class NorvaneResourceDataSO : public DirtyScriptableObject {
 public:
  // A new list of the asset's own records (the records stay the asset's).
  [[nodiscard]] virtual std::vector<NorvaneResourceVO*> GetResources() = 0;
};

// Fills a list of base pointers from an asset's typed records.
template <class Record>
[[nodiscard]] std::vector<NorvaneResourceVO*> ResourceList(std::vector<Record>& records) {
  std::vector<NorvaneResourceVO*> list;
  list.reserve(records.size());
  for (Record& record : records) list.push_back(&record);
  return list;
}

}  // namespace crag
