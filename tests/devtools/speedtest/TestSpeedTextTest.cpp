// The speed-test overlay on a scripted run: parts measured at each segment change, the labels, the session
// record following the run, and the records written when the overlay is hidden.

#include <cmath>

#include <gtest/gtest.h>

#include "devtools/speedtest/TestSpeedConfigSO.h"
#include "devtools/speedtest/TestSpeedText.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/flow/GameTime.h"
#include "game/levels/Level.h"
#include "tests/game/run/DistanceFixture.h"

namespace crag::devtools {
namespace {

class TestSpeedTextTest : public crag::testing::DistanceFixture {
 protected:
  void SetUp() override {
    DistanceFixture::SetUp();
    panel = world().CreateGameObject("TestSpeedPanel");
    panel->SetActive(false);
    overlay = panel->AddComponent<TestSpeedText>();
    overlay->distanceMeter = meter;
    overlay->config = config;
    for (engine::Ref<engine::Text>* label : {&overlay->speedMeter, &overlay->averageSpeedPerPart,
                                             &overlay->partTravelDistance, &overlay->totalSeconds,
                                             &overlay->partDuration, &overlay->partID}) {
      *label = engine::UIFactory::CreateText("Label", panel->transform(), "scene text");
    }
    StartRun();
    DriveTo(0.f);
  }
  Level* Segment(int id) {
    auto* level = world().CreateGameObject("Segment")->AddComponent<Level>();
    level->uniqueID = id;
    return level;
  }
  [[nodiscard]] std::string Label(const engine::Ref<engine::Text>& label) const { return label->text(); }

  std::shared_ptr<TestSpeedConfigSO> config = std::make_shared<TestSpeedConfigSO>();
  engine::GameObject* panel = nullptr;
  TestSpeedText* overlay = nullptr;
};

TEST_F(TestSpeedTextTest, APartIsMeasuredFromTwoSecondsAndTenMetresBeforeTheShowingToTheSegmentChange) {
  panel->SetActive(true);
  ASSERT_EQ(config->sessionDatas.size(), 1u);
  const float shownAt = GameTime::Time();
  Frames(1197);
  DriveTo(100.f);  // 20 s after the showing
  ASSERT_NEAR(GameTime::Time() - shownAt, 20.f, 1e-3f);
  EXPECT_EQ(Label(overlay->partTravelDistance), "scene text");  // until the first change
  EXPECT_EQ(overlay->CurrentSession()->failedPartID, 0);
  levels->OnNextLevelLoaded.Invoke(Segment(3), Segment(4));

  const testSpeedVO& session = config->sessionDatas.front();
  ASSERT_EQ(session.PartDatas.size(), 1u);
  const testPartData& part = session.PartDatas.front();
  EXPECT_EQ(part.Name, "3");
  EXPECT_EQ(part.levelID, 3);
  EXPECT_NEAR(part.Distance, 110.f, 0.02f);
  EXPECT_NEAR(part.Duration, 18.f, 1e-3f);
  EXPECT_NEAR(part.AverageSpeed, 110.f / 18.f, 1e-3f);
  EXPECT_EQ(Label(overlay->partTravelDistance), "Part 3 Length: 110.0 m");
  EXPECT_EQ(Label(overlay->partDuration), "Part 3 Duration: 18.00 s");
  EXPECT_EQ(Label(overlay->averageSpeedPerPart), "Avg Speed Part 3: 6.11 m/s");
  EXPECT_EQ(Label(overlay->partID), "UniqueID: 4");
  EXPECT_EQ(session.failedPartID, 4);

  // The next part runs from the change; the session follows the run.
  Frames(597);
  DriveTo(160.f);
  levels->OnNextLevelLoaded.Invoke(Segment(4), Segment(5));
  ASSERT_EQ(session.PartDatas.size(), 2u);
  EXPECT_NEAR(session.PartDatas[1].Distance, 60.f, 0.02f);
  EXPECT_NEAR(session.PartDatas[1].Duration, 10.f, 1e-3f);
  EXPECT_NEAR(session.PartDatas[1].AverageSpeed, 6.f, 1e-3f);
  Frames(1);
  EXPECT_NEAR(session.totalDistance, 160.f, 0.02f);
  EXPECT_NEAR(session.totalDuration, 30.f + 1.f / 60.f, 1e-3f);
  EXPECT_NEAR(session.averageSpeed, session.totalDistance / session.totalDuration, 1e-3f);
  EXPECT_NEAR(session.failedPartDistance, 0.f, 0.02f);
}

TEST_F(TestSpeedTextTest, TheSecondsLabelRunsOneSecondBehindAndTheSpeedIsTheFramesAdvance) {
  panel->SetActive(true);
  Frames(1);
  EXPECT_EQ(Label(overlay->totalSeconds), "Total Seconds: -0.98");
  auto* body = loader->Player()->GetComponent<engine::Rigidbody>();
  const auto moveTo = [&](float metres) {
    body->SetPosition({0.f, 2.f, 5.f + metres / DistanceMeter::DefaultMetersPerUnit});
    Frames(1);
  };
  moveTo(2.f);  // a reading: the distance moved
  const float before = meter->CurrentDistance();
  moveTo(5.f);
  const float after = meter->CurrentDistance();
  ASSERT_GT(after - before, 2.f);
  EXPECT_EQ(Label(overlay->speedMeter), TestSpeedText::Fixed((after - before) * 60.f, 2) + " m/s");
}

TEST_F(TestSpeedTextTest, NoTimeToDivideByReadsZeroNeverNaN) {
  panel->SetActive(true);  // the first frame: no time since the showing
  DriveTo(5.f);
  levels->OnNextLevelLoaded.Invoke(Segment(1), Segment(2));  // 2 s early: before the first part began
  engine::Time::SetTimeScale(0.f);
  DriveTo(9.f);  // paused: frames without time
  levels->OnNextLevelLoaded.Invoke(Segment(2), Segment(3));  // a part of no time
  engine::Time::SetTimeScale(1.f);
  const testSpeedVO& session = config->sessionDatas.front();
  for (const testPartData& part : session.PartDatas) EXPECT_TRUE(std::isfinite(part.AverageSpeed)) << part.Name;
  EXPECT_EQ(session.PartDatas[1].AverageSpeed, 0.f);
  EXPECT_TRUE(std::isfinite(session.averageSpeed));
  for (const engine::Ref<engine::Text>* label : {&overlay->speedMeter, &overlay->averageSpeedPerPart}) {
    EXPECT_EQ(Label(*label).find("nan"), std::string::npos) << Label(*label);
    EXPECT_EQ(Label(*label).find("inf"), std::string::npos) << Label(*label);
  }
}

TEST_F(TestSpeedTextTest, EachShowingIsASessionOfItsOwnAndHidingWritesThemAll) {
  log().Clear();  // the bare run's own complaints
  panel->SetActive(true);
  DriveTo(20.f);  // the distance meter holds still once the run has failed
  hub->OnGameFail.Invoke(FailCause::DriverDown);
  hub->OnGameFail.Invoke(FailCause::OutOfFuel);
  Frames(1);
  panel->SetActive(false);
  levels->OnNextLevelLoaded.Invoke(Segment(1), Segment(2));  // not shown: not recorded
  DriveTo(40.f);
  panel->SetActive(true);
  Frames(2);
  panel->SetActive(false);

  ASSERT_EQ(config->sessionDatas.size(), 2u);
  const testSpeedVO& first = config->sessionDatas[0];
  EXPECT_EQ(first.failType, "OutOfFuel");
  EXPECT_NEAR(first.totalDistance, 20.f, 0.02f);  // its last shown frame
  EXPECT_TRUE(first.PartDatas.empty());
  EXPECT_FALSE(first.sessionStartTime.empty());
  EXPECT_EQ(config->sessionDatas[1].failType, "");

  const auto saved = engine::ReadJsonFile(dataDir() / std::string(TestSpeedText::SessionsFileName));
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ((*saved)["sessionDatas"].size(), 2u);
  EXPECT_EQ((*saved)["sessionDatas"][0]["failType"], "OutOfFuel");
  for (const engine::LogLine& line : log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace crag::devtools
