// The same scene run twice, each in a fresh world, is bit-identical step by step.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/math/Hash.h"
#include "tests/engine/physics/VehicleScene.h"

namespace crag::testing {
namespace {

class DeterminismTest : public PhysicsTest {
 protected:
  // Builds the scene in the current world and folds its state into the hash after every step, not
  // just at the end, so runs that part and later meet again still differ. The order of bodies and
  // values is fixed, as the hash depends on it.
  std::uint64_t Run(int steps) {
    const VehicleScene scene = VehicleScene::Build(world());
    std::uint64_t hash = engine::HashSeed;
    for (int i = 0; i < steps; ++i) {
      Steps(1);
      for (engine::Rigidbody* rb : {scene.body, scene.rear, scene.front, scene.crate}) {
        hash = engine::HashCombine(hash, rb->transform()->position());
        hash = engine::HashCombine(hash, rb->transform()->rotation());
        hash = engine::HashCombine(hash, rb->velocity());
        hash = engine::HashCombine(hash, rb->angularVelocity());
      }
      hash = engine::HashCombine(hash, scene.driver->lastHeight);
      // The weights keep the counts apart: one more enter adds 1000003, one more exit adds 1.
      hash = engine::HashCombine(hash, scene.counter->enters * 1000003 + scene.counter->stays * 31 + scene.counter->exits);
    }
    travelled = scene.body->transform()->position().z;
    triggered = scene.counter->enters;
    return hash;
  }
  float travelled = 0.f;
  int triggered = 0;
};

TEST_F(DeterminismTest, TwoRunsOfAFixedSceneAreBitIdentical) {
  const std::uint64_t first = Run(600);
  const float firstDistance = travelled;
  // The second run must start from a new world, with nothing left over from the first.
  RestartWorld();
  clock().SetFrameSeconds(kStep);
  // Equality is exact, since one differing bit in any step changes the hash.
  EXPECT_EQ(Run(600), first);
  EXPECT_EQ(travelled, firstDistance);
  EXPECT_GT(travelled, 40.f) << "the scene does something: it drove over the hill";
  EXPECT_GT(triggered, 0) << "and touched things on the way";
}

}  // namespace
}  // namespace crag::testing
