#pragma once
// The dirt the wheels throw on each stage, as particle templates named in assets/config/skid_marks.json: brown
// earth, pale sand, snow and grey road dust, each in its ground's colours.

namespace crag {

// Registers "Dirt Default", "Dirt Desert", "Dirt Winter" and "Dirt Road" (again on each call, harmlessly).
void RegisterStageDirtTemplates();

}  // namespace crag
