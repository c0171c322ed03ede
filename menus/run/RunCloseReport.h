#pragma once
// The analytics a run's end sends from the screen that ends it: the closing event (stageFail, stageRestart or
// stageQuit) with the run as it stands, then the boosters left, then the level's start point is cleared. The
// screens call it from the hub's end and restart events, which come before the run is counted.

#include <string_view>

namespace crag {

enum class RunCloseEvent { StageFail, StageRestart, StageQuit };

// endType: "GARAGE FAIL", "FAIL SCREEN RESTART", "PAUSE QUIT" or "PAUSE RESTART".
void ReportRunClose(RunCloseEvent event, std::string_view endType);

}  // namespace crag
