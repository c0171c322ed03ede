// A clip stays alive while the mixer may read it, and is only ever released on the main thread, also while a
// real audio thread renders at the same time.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioVoiceTable.h"
#include "engine/audio/SpscQueue.h"
#include "tests/engine/audio/AudioTest.h"

namespace {

// These tests watch a clip through a weak_ptr, which expires once the last owner lets go. The test
// must give up its own shared_ptr first, or the clip would stay alive whatever the mixer does.
class ClipLifetimeTest : public crag::testing::AudioTest {};

TEST_F(ClipLifetimeTest, TheMixerKeepsAStoppedClipUntilItHasSeenTheStop) {
  auto clip = Sine(500.f, 1.0);
  std::weak_ptr<engine::AudioClip> watch = clip;
  engine::AudioSource* source = MakeSource(std::move(clip), true);
  source->Play();
  (void)Render(256);

  source->SetClip(nullptr);  // the last reference outside the mixer goes
  EXPECT_FALSE(watch.expired()) << "the stop is still queued; the mixer may be reading the clip";
  (void)Render(1);
  // One rendered frame is enough for the mixer to see the stop and for the clip to be released.
  EXPECT_TRUE(watch.expired());
}

TEST_F(ClipLifetimeTest, DestroyingAPlayingSourceReleasesItsClipsOnceTheMixerMovesOn) {
  auto clip = Sine(500.f, 1.0);
  std::weak_ptr<engine::AudioClip> watch = clip;
  engine::AudioSource* source = MakeSource(clip, true);
  source->Play();
  // Puts the same clip on a second voice, so both voices must let go before it can expire.
  source->PlayOneShot(clip);
  clip.reset();
  world().Destroy(source->gameObject());
  Frames(1);
  EXPECT_EQ(audio().ActiveVoiceCount(), 0);
  EXPECT_TRUE(watch.expired());
}

// The voice table and renderer on their own, with the renderer on a thread of its own like the device's.
TEST(ClipLifetimeThreadedTest, ClipsAreFreedOnlyOnTheMainThreadWhileAnotherThreadMixes) {
  engine::AudioRenderer renderer;
  engine::AudioVoiceTable voices(renderer);
  std::atomic<bool> stop{false};
  std::thread mixer([&] {
    std::vector<float> buffer(256 * 2);
    while (!stop.load()) {
      renderer.Render(buffer.data(), 256);
      std::this_thread::yield();
    }
  });

  const std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<int> freed{0}, freedElsewhere{0};
  const std::vector<float> samples(480, 0.25f);
  int made = 0;
  std::vector<engine::VoiceHandle> playing;
  for (int i = 0; i < 3000; ++i) {
    // The deleter runs on whichever thread drops the last reference, so it can record a release
    // that happens on the mixer thread.
    std::shared_ptr<engine::AudioClip> clip(new engine::AudioClip("clip", 1, samples), [&](engine::AudioClip* c) {
      if (std::this_thread::get_id() != mainThread) ++freedElsewhere;
      ++freed;
      delete c;
    });
    ++made;
    engine::VoiceParams params;
    // A third of the clips loop and end only when stopped. The others last 480 frames, less than
    // two 256-frame buffers, so a later Stop may find their voice already finished.
    params.loop = i % 3 == 0;
    playing.push_back(voices.Start(std::move(clip), params, 0, 0, engine::AudioVoiceTable::kDefaultPriority));
    // Stops the oldest handle on every second pass, so stops and starts overlap with mixing. After
    // 3000 starts and 1500 stops, 1500 handles are left for the loop below.
    if (i % 2 == 0) {
      voices.Stop(playing.front());
      playing.erase(playing.begin());
    }
    voices.Collect();
  }
  for (auto& handle : playing) voices.Stop(handle);
  while (renderer.ProcessedCount() < renderer.SubmittedCount()) std::this_thread::yield();
  // Runs after the renderer has processed all that was submitted, so the last clips can be
  // released here on the main thread. The mixer thread must still be running during that wait, or
  // the processed count would never catch up; that is why stop is set afterwards.
  voices.Collect();
  stop = true;
  mixer.join();

  EXPECT_EQ(freedElsewhere.load(), 0);
  EXPECT_EQ(freed.load(), made);
  EXPECT_EQ(voices.HeldClipCount(), 0u);
}

TEST(SpscQueueTest, PassesEveryItemInOrderBetweenTwoThreads) {
  engine::SpscQueue<std::uint64_t, 64> queue;
  constexpr std::uint64_t kItems = 200000;
  std::thread producer([&] {
    for (std::uint64_t i = 0; i < kItems;) {
      // The counter moves on only after a successful push, so an item refused by a full ring is
      // offered again. 200000 items go round the 64 slots 3125 times.
      if (queue.TryPush(i)) {
        ++i;
      } else {
        std::this_thread::yield();
      }
    }
  });
  std::uint64_t expected = 0;
  while (expected < kItems) {
    std::uint64_t item;
    if (!queue.TryPop(item)) {
      std::this_thread::yield();
      continue;
    }
    // Each item's value is its position, so a lost, repeated or reordered item shows up at once.
    ASSERT_EQ(item, expected);
    ++expected;
  }
  producer.join();
  std::uint64_t extra;
  EXPECT_FALSE(queue.TryPop(extra));
}

TEST(SpscQueueTest, AFullRingRefusesInsteadOfOverwriting) {
  engine::SpscQueue<int, 4> queue;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.TryPush(i));
  EXPECT_FALSE(queue.TryPush(99));
  int item = -1;
  ASSERT_TRUE(queue.TryPop(item));
  EXPECT_EQ(item, 0);
  // The freed slot is used again, so the ring now holds 1, 2, 3, 4 across its wrap. The refused 99
  // must not appear among them.
  EXPECT_TRUE(queue.TryPush(4));
  for (int want = 1; want <= 4; ++want) {
    ASSERT_TRUE(queue.TryPop(item));
    EXPECT_EQ(item, want);
  }
}

}  // namespace
