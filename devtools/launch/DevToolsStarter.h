#pragma once
// Starts the developer tools the command line asked for, in a process's first scene, before the game scene
// exists: the auto-player replaying a record (from the first game start on), and, once the game scene has them,
// its frame counter shown and its speed-test overlay switched on through the debug option.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace crag::devtools {

class AutoPlayerRecordSO;

struct DevToolsRequest {
  std::shared_ptr<AutoPlayerRecordSO> record;  // replay this one when set
  float playFPS = 24.f;
  std::string video;  // the record's source video, shown beside the replay when set
  bool speedTest = false;
  bool frameCounter = false;
  [[nodiscard]] bool Any() const { return record || speedTest || frameCounter; }
};

class DevToolsStarter : public engine::Behaviour {
 public:
  // Creates the starter in the current world (nothing for an empty request).
  static void Start(const DevToolsRequest& request);

  DevToolsRequest request;

  void Awake() override;
  void Update() override;

 private:
  bool speedTestShown = false;
  bool frameCounterShown = false;
};

}  // namespace crag::devtools
