#pragma once
// The debug-panel gate under the name the menus and services use for it: the same component, not a second gate.

#include "framework/debugpanel/SRDebuggerManager.h"

namespace crag {

using DebugPanelManager = SRDebuggerManager;

}  // namespace crag
