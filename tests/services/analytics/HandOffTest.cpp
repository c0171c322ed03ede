/*
 * Checks when the saved analytics queue is passed to the event sync job and when the queue file
 * may go. Events are queued offline, the hand-off is set off through the logger or by taking focus
 * away from the app, and time is pumped so that the job's report can reach the main thread.
 * Results are read from the scheduler's job list, the queue file and the log. The queue may shrink
 * only after the job reports, so a hand-off that fails or gets no report must leave it whole.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/JavaBridge.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/analytics/NorvaneBackgroundService.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

class HandOffTest : public testing::AnalyticsFixture {
 protected:
  engine::EventSyncJobScheduler& Jobs() { return engine::JavaBridge::Current().eventSyncJobs(); }

  // A new run of the app with an empty queue.
  void Fresh() {
    // The queue file outlives a restart, so it is deleted separately. The log is cleared so that
    // each case counts its own lines only.
    Restart();
    EventSaveSystem::Delete(AnalyticsLogger::SavedEventsKey);
    log().Clear();
  }
  // The background service, started (it makes its scheduler object when it starts).
  NorvaneBackgroundService* MakeService() {
    NorvaneBackgroundService* made = world().CreateGameObject("BackgroundService")->AddComponent<NorvaneBackgroundService>();
    Frames(1);
    return made;
  }
  void QueueTwoEvents() {
    // Offline, both events go to the queue file. Tests that want another connection state must set
    // it after this call.
    SetOnline(false, false);
    logger->IconClicked();
    logger->ApplicationLostFocus("Garage");
  }
};

TEST_F(HandOffTest, LosingFocusHandsTheQueueOffOnlyOfflineAfterTwoRuns) {
  struct Case {
    const char* name;
    int playCount;
    bool online;
    bool handedOff;
  };
  const Case cases[] = {
      {"one run, offline", 1, false, false},
      {"two runs, offline", 2, false, true},
      {"two runs, online", 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    MakeService();
    QueueTwoEvents();
    SaveLoadController::SetInt("Play_Count", c.playCount);
    SetOnline(c.online, false);
    // Copied before focus is lost, because a successful hand-off deletes the file.
    const std::string queue = QueueText();
    world().SetApplicationFocus(false);
    Frames(3);  // the job's report, then its hop to the main thread
    ASSERT_EQ(Jobs().Jobs().size(), c.handedOff ? 1u : 0u);
    if (c.handedOff) {
      EXPECT_EQ(Jobs().Jobs()[0].events, queue);  // the whole queue, as the file holds it
      EXPECT_EQ(Jobs().Jobs()[0].jobKind, 10);
    }
    EXPECT_EQ(EventSaveSystem::Exists(AnalyticsLogger::SavedEventsKey), !c.handedOff);
  }
}

TEST_F(HandOffTest, TheQueueIsClearedOnlyOnceTheJobHasTakenIt) {
  struct Case {
    const char* name;
    bool schedulerInstalled;
    bool callThrows;
    bool neverReports;
    bool workerThread;
    bool cleared;
  };
  const Case cases[] = {
      {"taken on the main thread", true, false, false, false, true},
      {"taken on a worker thread", true, false, false, true, true},
      {"the job never reports", true, false, true, false, false},
      {"the call fails", true, true, false, false, false},
      {"the maker's library is missing", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Done before MakeService, since the service makes its scheduler object as it starts.
    if (!c.schedulerInstalled) engine::JavaBridge::Current().UnregisterClass(engine::EventSyncJobScheduler::kClassName);
    // All three controls are written in each case, so no setting carries over from the case
    // before.
    Jobs().testControls().failNext = c.callThrows;
    Jobs().testControls().neverComplete = c.neverReports;
    Jobs().testControls().workerThread = c.workerThread;
    NorvaneBackgroundService* service = MakeService();
    QueueTwoEvents();
    logger->HandOffSavedEvents();
    // A worker thread reports at no fixed frame, so a cleared case waits for the file to vanish.
    // The other cases have nothing to wait for and get five frames in which a wrong deletion would
    // show.
    if (c.cleared) {
      (void)testing::PumpUntil(world(), [] { return !EventSaveSystem::Exists(AnalyticsLogger::SavedEventsKey); });
    } else {
      Frames(5);
    }
    EXPECT_EQ(!EventSaveSystem::Exists(AnalyticsLogger::SavedEventsKey), c.cleared);
    EXPECT_EQ(log().Count(engine::LogLevel::Info, "Data is Cleared"), c.cleared ? 1 : 0);
    // Called does not mean cleared: when the job never reports, this is true while both events
    // stay queued.
    EXPECT_EQ(service->IsCalled(), c.schedulerInstalled && !c.callThrows);
    if (!c.cleared) {
      EXPECT_EQ(Queued().size(), 2u);
    }
  }
}

TEST_F(HandOffTest, EventsQueuedWhileTheJobTakesTheQueueStayForTheNextHandOff) {
  Jobs().testControls().delaySeconds = 1.0;
  MakeService();
  QueueTwoEvents();
  logger->HandOffSavedEvents();
  logger->BuyBooster("Jump", "Ad", 0.f);  // queued after the hand-off, before the job reports
  Seconds(1.5);
  // Three events were queued and the job took two, so one remains: clearing removes what was
  // handed off, not the whole file.
  const std::vector<CustomEventData> left = Queued();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].EventName, "buyBooster");

  // One job per run of the app: a second hand-off schedules nothing and keeps the queue.
  logger->HandOffSavedEvents();
  // Longer than the one-second delay, so a second job would have reported by now.
  Seconds(1.5);
  EXPECT_EQ(Jobs().Jobs().size(), 1u);
  EXPECT_EQ(Queued().size(), 1u);
}

TEST_F(HandOffTest, AnEmptyQueueIsNeitherHandedOffNorDeletedAndNoServiceIsNoCrash) {
  MakeService();
  // An empty list that exists as a file is a different state from no file, and it must stay one.
  ASSERT_TRUE(EventSaveSystem::Save(AnalyticsLogger::SavedEventsKey, {}));
  logger->HandOffSavedEvents();
  EXPECT_TRUE(Jobs().Jobs().empty());
  EXPECT_TRUE(EventSaveSystem::Exists(AnalyticsLogger::SavedEventsKey));

  Restart();  // no background service in this run
  QueueTwoEvents();
  logger->HandOffSavedEvents();
  EXPECT_EQ(Queued().size(), 2u);
}

}  // namespace
}  // namespace crag
