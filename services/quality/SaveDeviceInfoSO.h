#pragma once
// Where device read-outs would be collected (a spreadsheet document and its page). Nothing writes there yet.

#include <string>

#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class SaveDeviceInfoSO : public DirtyScriptableObject {
 public:
  std::string ID;                // the document's identifier; a setting without a value here
  std::string PageID = "InfoTest";
};

}  // namespace crag
