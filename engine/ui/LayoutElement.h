#pragma once
// Overrides the sizes a layout group reads for this object (a value below 0 leaves the graphic's or the nested
// group's own), or takes it out of its parent's layout altogether.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutElement final : public UIBehaviour {
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement& other) = default;

  bool ignoreLayout = false;
  float minWidth = -1.f;
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;
  // Wins over the graphic's and the group's values (priority 0) when set.
  int layoutPriority = 1;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
