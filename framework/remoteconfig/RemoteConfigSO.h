#pragma once
// The remote-configuration defaults (assets/config/remote.json): one row per key, imported by the designers from
// a spreadsheet page.

#include <string>
#include <vector>

#include "framework/remoteconfig/RemoteConfigVO.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class RemoteConfigSO : public DirtyScriptableObject {
 public:
  // Editor import: replaces the rows with a copy of `rows`.
  void SetSheetData(const std::vector<RemoteConfigVO>& rows) { sheetData = rows; }

  std::vector<RemoteConfigVO> sheetData;
  std::string sheetID;
  std::string pageID;
};

void from_json(const nlohmann::json& json, RemoteConfigSO& asset);

}  // namespace crag
