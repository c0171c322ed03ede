/*
 * Gives each test an empty asset database and a new world on its own virtual clock, after pointing
 * saved data at the test's folder.
 */
#include "tests/testkit/EngineTest.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/io/DataPaths.h"

namespace crag::testing {

EngineTest::EngineTest() {
  engine::DataPaths::SetPersistentDataPath(dataDir_.path());
  engine::AssetDatabase::Clear();
  RestartWorld();
}

void EngineTest::TearDown() { world_.reset(); }

EngineTest::~EngineTest() {
  world_.reset();
  engine::AssetDatabase::Clear();
}

void EngineTest::RestartWorld() {
  world_.reset();
  auto clock = std::make_unique<engine::VirtualClock>();
  // The pointer is taken before the move, as the world owns the clock from then on; each restart
  // must renew it.
  clock_ = clock.get();
  world_ = std::make_unique<engine::World>(std::move(clock));
}

}  // namespace crag::testing
