#pragma once
// Reads a downloaded ad list: an XML declaration, then a root element (any name) whose first child is the panel
// section ("counter" and "active" attributes) and whose second child is the icon section ("active"); every child
// of a section is one "ad" element. Each section is read on its own: a fault in one (a missing attribute, a child
// that is not a readable ad, no ads at all) leaves that section inactive, keeping the ads read before the fault.
// A document that is not XML leaves both inactive and says why in `error`.

#include <string>
#include <string_view>
#include <vector>

#include "services/inhouseads/AdEntry.h"

namespace crag {

struct AdList {
  std::vector<AdEntry> panelAds;
  std::vector<AdIconEntry> iconAds;
  int counter = 0;
  bool panelAdsActive = false;
  bool iconAdsActive = false;
  std::string error;  // empty when the document was XML
};

class AdListParser {
 public:
  [[nodiscard]] static AdList Parse(std::string_view text);
};

}  // namespace crag
