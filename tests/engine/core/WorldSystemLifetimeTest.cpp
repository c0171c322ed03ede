// Systems made while the world walks its systems, and systems that look for others while the world ends.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/testkit/EngineTest.h"

namespace {

struct Late : engine::WorldSystem {
  int inputs = 0;
  void OnInput() override { ++inputs; }
};

// Makes many new systems from inside a frame callback, so the list grows (and reallocates) mid-walk.
template <int N>
struct Made : engine::WorldSystem {};

struct Maker : engine::WorldSystem {
  void OnInput() override {
    if (done) return;
    done = true;
    engine::World& world = engine::World::Current();
    world.System<Made<0>>();
    world.System<Made<1>>();
    world.System<Made<2>>();
    world.System<Made<3>>();
    world.System<Made<4>>();
    world.System<Made<5>>();
    world.System<Made<6>>();
    world.System<Made<7>>();
    world.System<Late>();
  }
  bool done = false;
};

struct Finder : engine::WorldSystem {
  ~Finder() override { sawLate = engine::World::Current().FindSystem<Late>() != nullptr; }
  static inline bool sawLate = true;
};

using WorldSystemLifetimeTest = crag::testing::EngineTest;

TEST_F(WorldSystemLifetimeTest, SystemMadeDuringAWalkJoinsSafely) {
  world().System<Maker>();
  Frames(2);
  EXPECT_GE(world().System<Late>().inputs, 1);
}

TEST_F(WorldSystemLifetimeTest, DestroyedSystemsAreNotFoundByThoseStillGoing) {
  world().System<Finder>();
  world().System<Late>();  // made later, so destroyed first
  RestartWorld();
  EXPECT_FALSE(Finder::sawLate);
}

}  // namespace
