#include "engine/net/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace {

using engine::MainThreadDispatcher;

class DispatcherTest : public crag::testing::EngineTest {
 protected:
  MainThreadDispatcher& dispatcher() { return world().System<MainThreadDispatcher>(); }
  std::vector<std::string> order;
};

class UpdateRecorder : public engine::Behaviour {
 public:
  std::vector<std::string>* order = nullptr;
  void Update() override { order->push_back("update"); }
};

TEST_F(DispatcherTest, WorkerPostsRunOnTheMainThreadBeforeUpdateInPostingOrder) {
  auto* go = world().CreateGameObject("recorder");
  go->AddComponent<UpdateRecorder>()->order = &order;
  Frames(1);
  order.clear();

  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      dispatcher().Post([&, i] {
        order.push_back("task" + std::to_string(i));
        ranOn.push_back(std::this_thread::get_id());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing runs outside the frame
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"task0", "task1", "task2", "update"}));
  EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, mainThread)));
}

TEST_F(DispatcherTest, TaskPostedByATaskWaitsForTheNextFrame) {
  dispatcher().Post([&] {
    order.push_back("first");
    dispatcher().Post([&] { order.push_back("second"); });
  });
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DispatcherTest, DelayCountsRealTimeEvenWhilePaused) {
  engine::Time::SetTimeScale(0.f);
  dispatcher().PostAfter(0.5, [&] { order.push_back("late"); });
  Seconds(0.45);
  EXPECT_TRUE(order.empty());
  Seconds(0.1);
  EXPECT_EQ(order, (std::vector<std::string>{"late"}));
}

TEST_F(DispatcherTest, ThrowingTaskIsLoggedAndTheRestStillRun) {
  dispatcher().Post([] { throw std::runtime_error("bad task"); });
  dispatcher().Post([&] { order.push_back("after"); });
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"after"}));
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "bad task"), 1);
}

TEST_F(DispatcherTest, PostsAfterTheWorldEndedAreDroppedUnrun) {
  auto ran = std::make_shared<bool>(false);
  std::shared_ptr<engine::DispatchQueue> queue = dispatcher().Queue();
  queue->Post([ran] { *ran = true; });  // queued, never drained
  RestartWorld();
  EXPECT_TRUE(queue->IsClosed());
  EXPECT_FALSE(queue->Post([ran] { *ran = true; }));
  Frames(2);
  EXPECT_FALSE(*ran);
  EXPECT_EQ(ran.use_count(), 1);  // the dropped tasks were destroyed, not kept
}

}  // namespace
