/*
 * Forwards both panel actions straight to the replay component; no state is kept here.
 */
#include "devtools/autoplayer/AutoPlayerDebugOptions.h"

#include "devtools/autoplayer/AutoPlayerScript.h"

namespace crag::devtools {

void AutoPlayerDebugOptions::StartPlay() { player_->StartPlay(); }
void AutoPlayerDebugOptions::StopPlay() { player_->StopPlay(); }

}  // namespace crag::devtools
