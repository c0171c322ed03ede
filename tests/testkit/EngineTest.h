#pragma once
// Test fixture: a fresh world on the virtual clock (1/60 s frames), a temporary persistent data path, and a log
// capture. Templates and configuration assets of earlier tests are dropped.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace crag::testing {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  // Ends the world before the derived fixture's members go, so OnDestroy callbacks can still reach them.
  void TearDown() override;

  engine::World& world() { return *world_; }
  engine::LogCapture& log() { return log_; }
  const std::filesystem::path& dataDir() const { return dataDir_.path(); }
  // Replaces the world with a new one (same data dir): "a new process" for persistence tests.
  void RestartWorld();
  engine::VirtualClock& clock() { return *clock_; }

  void Frames(int n) { world_->RunFrames(n); }
  void Seconds(double s) { world_->RunSeconds(s); }

 private:
  TempDir dataDir_;
  engine::LogCapture log_;
  engine::VirtualClock* clock_ = nullptr;
  std::unique_ptr<engine::World> world_;
};

}  // namespace crag::testing
