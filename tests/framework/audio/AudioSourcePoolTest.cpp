// The effect source pool on its own: reuse, the kept-source limit, and the double-release check.

#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "framework/audio/AudioSourcePool.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

class AudioSourcePoolTest : public EngineTest {
 protected:
  AudioSourcePoolTest() {
    engine::GameObject* base = world().CreateTemplate("SfxSource");
    base->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    owner = world().CreateGameObject("owner");
    // Sources taken from the pool are parented to the owner, and 3 is the number of released
    // sources kept for reuse.
    pool = AudioSourcePool(base, owner->transform(), true, 2, 3);
  }
  engine::GameObject* owner = nullptr;
  AudioSourcePool pool;
};

TEST_F(AudioSourcePoolTest, ReusesKeptSourcesAndDestroysThosePastTheLimit) {
  std::vector<engine::AudioSource*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(pool.Get());
  EXPECT_EQ(pool.CountCreated(), 5);
  for (engine::AudioSource* s : taken) {
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_EQ(s->transform()->parent(), owner->transform());
  }
  for (engine::AudioSource* s : taken) pool.Release(s);
  // Five sources come back but three stay; the other two are destroyed, and the frame below lets
  // that finish before CountAll is read.
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_FALSE(taken[0]->gameObject()->activeSelf());
  Frames(1);
  EXPECT_EQ(pool.CountAll(), 3);

  engine::AudioSource* again = pool.Get();
  // CountCreated counts the sources ever made, not the living ones: it still reads 5 after two
  // were destroyed, so an unchanged count proves the reuse.
  EXPECT_EQ(pool.CountCreated(), 5);
  EXPECT_TRUE(again == taken[0] || again == taken[1] || again == taken[2]);
  EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(AudioSourcePoolTest, ReleasingTwiceIsRefusedSoTheSourceIsLentOnce) {
  engine::AudioSource* source = pool.Get();
  pool.Release(source);
  pool.Release(source);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "twice"), 1);
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pool.Get(), source);
  // Had the refused release stored the source a second time, this call would lend it out again
  // while the first borrower still holds it.
  EXPECT_NE(pool.Get(), source);
}

TEST_F(AudioSourcePoolTest, SourcesDestroyedFromOutsideDropOut) {
  engine::AudioSource* a = pool.Get();
  engine::AudioSource* b = pool.Get();
  pool.Release(a);
  pool.Release(b);
  world().Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(pool.CountInactive(), 1);
  // b is the one idle source left, so the call after this one finds nothing to reuse and has to
  // make a new source.
  EXPECT_EQ(pool.Get(), b);
  EXPECT_NE(pool.Get(), nullptr);
}

}  // namespace
}  // namespace crag::testing
