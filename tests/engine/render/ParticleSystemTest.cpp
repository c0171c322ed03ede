/*
 * Puts particle systems through bursts, steady rates, inherited velocity, stopping, capping and
 * copying, and checks the live count or the particles themselves. Make builds an emitter with a
 * zero rate, and each test then switches on the emission it wants or calls Emit. Time passes
 * through Frames and Seconds, which run the fixture's world, or through Simulate, which steps one
 * system by an exact amount. The expected counts follow from rate, lifetime and elapsed time, so
 * they depend on the values set in Make.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public crag::testing::EngineTest {
 protected:
  void TearDown() override {
    // The quality level is static state, so without the reset a level set by one test would carry
    // over into the next one in the same process.
    EngineTest::TearDown();
    QualitySettings::Reset();
  }
  // Pass false to set more fields before the first activation; the caller must then activate the
  // object itself. The 10 s lifetime outlasts the tests that keep it, so their counts do not drop
  // through ageing.
  ParticleSystem* Make(bool active = true) {
    GameObject* go = world().CreateGameObject("ps");
    // Inactive while the component is added and configured, so activation finds the rate and the
    // seed already in place.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 10.f;
    ps->main.startSpeed = 1.f;
    ps->emission.rateOverTime = 0.f;
    ps->randomSeed = 7;
    if (active) go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycle) {
  ParticleSystem* ps = Make(false);
  ps->main.duration = 1.f;
  ps->main.startLifetime = 0.25f;
  // Each burst reads as time, count, cycles and interval: the second fires 3 at 0.5 s and 3 more
  // at 0.6 s.
  ps->emission.bursts = {ParticleBurst{0.f, 12, 1, 0.f}, ParticleBurst{0.5f, 3, 2, 0.1f}};
  ps->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 12);
  Seconds(0.5);  // t ~ 0.52: the first 3 fired, the 12 died
  EXPECT_EQ(ps->particleCount(), 3);
  // Now t is about 0.72. The first 3 live from 0.5 to 0.75, so both groups are alive only between
  // 0.6 and 0.75.
  Seconds(0.2);  // the second cycle of 3 fired at 0.6
  EXPECT_EQ(ps->particleCount(), 6);
  Seconds(0.32);  // looped: the 12 again at 1.0
  EXPECT_GE(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, RateOverTimeHonoursItsMultiplier) {
  ParticleSystem* ps = Make();
  ps->emission.rateOverTime = 10.f;
  ps->emission.rateOverTimeMultiplier = 3.f;
  Seconds(1.0);
  // 10 per second times 3 over 1 s gives 30; the margin of 1 allows for frame steps. Switching
  // emission off later keeps those 30, as they are at most 2 s old.
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->emission.enabled = false;
  Seconds(1.0);
  EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, StartSpeedMultiplierAndInheritedVelocity) {
  ParticleSystem* ps = Make();
  ps->main.startSpeed = 2.f;
  ps->main.startSpeedMultiplier = 1.5f;
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  ps->shape.enabled = false;  // straight along forward (+z)
  ps->inheritVelocity.enabled = true;
  ps->inheritVelocity.curveMultiplier = 1.f;
  ps->Simulate(0.1f);         // the emitter's first position
  ps->transform()->SetPosition({0.f, 1.f, 0.f});
  ps->Simulate(0.5f);         // moved 1 m up in 0.5 s: 2 m/s
  ps->Emit(1);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  // Start speed 2 times multiplier 1.5 gives 3 along forward.
  EXPECT_NEAR(p.velocity.z, 3.f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, 0.f, 1e-4f) << "Emit() inherits nothing: it is not the emitter's own emission";
  // 2 per second over the next 0.5 s makes one particle. The emitter rises 1 m in that step, so
  // the particle inherits 2 m/s.
  ps->emission.rateOverTime = 2.f;
  ps->transform()->SetPosition({0.f, 2.f, 0.f});
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->particleCount(), 2);
  EXPECT_NEAR(ps->particles()[1].velocity.y, 2.f, 1e-3f);
}

TEST_F(ParticleSystemTest, StopClearAndNonLoopingEnd) {
  ParticleSystem* ps = Make();
  ps->main.startLifetime = 0.5f;
  ps->emission.rateOverTime = 20.f;
  Seconds(0.3);
  EXPECT_TRUE(ps->isEmitting());
  const int before = ps->particleCount();
  EXPECT_GT(before, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "still playing out its particles";
  // Longer than the 0.5 s lifetime, so even a particle born just before Stop has died.
  Seconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());

  ps->Play();
  Seconds(0.2);
  EXPECT_GT(ps->particleCount(), 0);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  ps->main.looping = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 0.1f;
  ps->Play();
  // Emission ends at 0.5 s and the last particle by about 0.6 s, so at 0.7 s the system has
  // stopped without a call to Stop.
  Seconds(0.7);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PoolCapsLiveParticlesAndQualityTrimsIt) {
  ParticleSystem* ps = Make(false);
  ps->main.maxParticles = 50;
  ps->gameObject()->SetActive(true);
  ps->Emit(80);
  EXPECT_EQ(ps->particleCount(), 50);
  // Empties the pool, so the next count comes from the second Emit alone.
  ps->Clear();
  QualitySettings::SetQualityLevel(0);  // a quarter of the budget
  ps->Emit(80);
  // A quarter of 50 is 12.5, cut down to 12.
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndCopiesStartEmpty) {
  ParticleSystem* a = Make();
  ParticleSystem* b = Make();
  a->Emit(5);
  b->Emit(5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
  GameObject* copy = world().Instantiate(*a->gameObject());
  auto* c = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(c->particleCount(), 0);
  // The copy takes the settings but not the 5 live particles; a lifetime set as a single number
  // reads back as its max.
  EXPECT_EQ(c->main.startLifetime.max, 10.f);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesMoveWithTheEmitter) {
  ParticleSystem* ps = Make();
  ps->main.startSpeed = 0.f;
  ps->Emit(1);
  ps->transform()->SetPosition({5.f, 0.f, 0.f});
  EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), (Vector3{5.f, 0.f, 0.f}));
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  // Without this, particles()[0] would still be the particle emitted in local space.
  ps->Clear();
  ps->Emit(1);
  ps->transform()->SetPosition({9.f, 0.f, 0.f});
  EXPECT_EQ(ps->WorldPosition(ps->particles()[0]), (Vector3{5.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace engine
