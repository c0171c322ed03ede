// Two runs of the same scene give the same state, bit for bit.

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/math/Hash.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace {

// All wanderers draw from one shared generator, so each one's path depends on the order of the
// FixedUpdate calls, and a change in that order shows in the hash. The pointer must be set before
// the first fixed step.
class Wanderer : public engine::Behaviour {
 public:
  engine::Vector3 velocity{};
  engine::Random* random = nullptr;
  void FixedUpdate() override {
    velocity += engine::Vector3(random->Range(-1.f, 1.f), random->Range(-1.f, 1.f), 0.f) * engine::Time::deltaTime();
    transform()->SetPosition(transform()->position() + velocity * engine::Time::deltaTime());
  }
  void Update() override { transform()->Rotate({0.f, 90.f * engine::Time::deltaTime(), 0.f}); }
};

std::uint64_t RunAndHash(crag::testing::EngineTest& fixture, engine::World& world) {
  (void)fixture;
  // The same seed on each call. The wanderers keep a pointer to this local, so the world must not
  // run more frames once this returns.
  engine::Random random(1234);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 50; ++i) {
    engine::GameObject* go = world.CreateGameObject("w");
    go->AddComponent<Wanderer>()->random = &random;
    objects.push_back(go);
  }
  world.RunFrames(600);
  std::uint64_t hash = 0;
  // Goes through the objects in creation order, as the hash depends on the order of its input.
  for (engine::GameObject* go : objects) {
    const engine::Vector3 p = go->transform()->position();
    const engine::Quaternion q = go->transform()->rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash = engine::HashCombine(hash, f);
  }
  return hash;
}

class DeterminismTest : public crag::testing::EngineTest {};

TEST_F(DeterminismTest, SameSceneSameHash) {
  const std::uint64_t first = RunAndHash(*this, world());
  RestartWorld();
  const std::uint64_t second = RunAndHash(*this, world());
  EXPECT_EQ(first, second);
  // An empty loop would leave both hashes at 0 and equal, so this guards against comparing
  // nothing.
  EXPECT_NE(first, 0u);
}

}  // namespace
