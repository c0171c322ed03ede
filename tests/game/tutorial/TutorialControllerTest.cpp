/*
 * Drives the tutorial on bare scene objects, with zones fired by calling OnTriggerEnter directly
 * and no vehicle involved. The controller decides whether to run when it wakes, so saved values
 * and config have to be in place before MakeController. From then on a zone acts through the
 * controller, and the tests read the result from the input flags, the panels, the global time
 * scale and the camera's extra zoom, while the hub's start and end events are counted. Lessons
 * slow the game to a tenth, so a delay in game time lasts ten times as long in real time, and the
 * tests keep the two apart.
 */
#include "game/tutorial/TutorialController.h"

#include <memory>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/tutorial/ExitTutorialTrigger.h"
#include "game/tutorial/GasTutorialTrigger.h"
#include "game/tutorial/RotationTutorialTrigger.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::GameObject;

class TutorialControllerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    camera = world().CreateGameObject("CameraRig")->AddComponent<NorvaneCameraController>();
    hud = world().CreateGameObject("Hud");
    startListener = hub->onTutorialStart.Subscribe([this] { ++starts; });
    endListener = hub->onTutorialEnd.Subscribe([this] { ++ends; });
  }

  // The tutorial object with its panels and buttons (all shown until it wakes) and the HUD in its hide list.
  TutorialController* MakeController(TutorialConfigSO* config = nullptr) {
    GameObject* go = world().CreateGameObject("Tutorial");
    // Switched off before the component is added, so that it wakes only at SetActive(true) below,
    // once its panels, hide list and config are filled in. Waking earlier would find those fields
    // unset.
    go->SetActive(false);
    tutorial = go->AddComponent<TutorialController>();
    for (auto* field : {&tutorial->tutorialGasPanel, &tutorial->tutorialBrakePanel, &tutorial->tutorialGasRotatePanel,
                        &tutorial->tutorialGasHoldPanel, &tutorial->tutorialBrakeHoldPanel,
                        &tutorial->tutorialBrakeRotatePanel, &tutorial->tutorialBrakeRotatePointer,
                        &tutorial->tutorialGasRotatePointer, &tutorial->tutorialGasButton,
                        &tutorial->tutorialBrakeButton}) {
      *field = world().CreateGameObject("Panel");
    }
    // The HUD's active state thereby shows whether the tutorial is hiding things: off while it
    // runs, on when idle or ended.
    tutorial->deactivateListOnTutorial = {hud};
    tutorial->tutorialConfig = config;
    go->SetActive(true);
    return tutorial;
  }

  // A zone of the given trigger type. The timeout is in game seconds, so the default 4 lasts 40
  // real seconds at a time scale of 0.1; lessons with steps of their own pass 100 to keep the
  // timeout from cutting them short.
  template <class T>
  T* MakeZone(float timeout = 4.f) {
    T* zone = world().CreateGameObject("Zone")->AddComponent<T>();
    zone->maximumTriggerDuration = timeout;
    return zone;
  }

  [[nodiscard]] bool Shown(const engine::Ref<GameObject>& object) const { return object->activeSelf(); }
  // True if the tutorial still holds any input. Tests use it after a lesson to show that gas,
  // brake and rotation were all released.
  [[nodiscard]] bool AnyFlag() const {
    return tutorial->gasInput() || tutorial->brakeInput() || tutorial->rotationPart();
  }
  // Counts 60 frames to a real second, whatever the time scale is. Adding 0.5 before the cast
  // rounds to the nearest frame, so a product that lands just under a whole number does not lose
  // one: 0.55 s gives 33 frames.
  void RealSeconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  CragController* hub = nullptr;
  NorvaneCameraController* camera = nullptr;
  GameObject* hud = nullptr;
  TutorialController* tutorial = nullptr;
  int starts = 0;
  int ends = 0;
  // Held as members so that both subscriptions last as long as the counters they write to.
  engine::Subscription startListener;
  engine::Subscription endListener;
};

TEST_F(TutorialControllerTest, AFreshInstallStartsTheTutorialHidingTheHud) {
  // No config and no saved values are given, so this is the start on defaults alone.
  MakeController();
  EXPECT_TRUE(tutorial->IsRunning());
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(hub->TutorialBool());
  EXPECT_FALSE(Shown(tutorial->tutorialGasPanel));
  EXPECT_FALSE(Shown(tutorial->tutorialGasButton));
}

// Each case below changes just one condition and leaves the other two in favour of starting, so a
// failure points to the condition that was ignored.
struct IdleCase {
  const char* name;
  int plays;
  int finished;  // -1 unset
  bool segmentOn;
};

// Lets the test framework print the case by its name instead of as raw bytes.
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class TutorialIdleTest : public TutorialControllerTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(TutorialIdleTest, TheTutorialStaysIdleWhenItIsNotThisRunsSegment) {
  const IdleCase c = GetParam();
  // Written before MakeController, because the controller reads its start conditions as it wakes.
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, c.plays);
  if (c.finished >= 0) SaveLoadController::SetBool(CustomSaveParameters::TutorialFinished, c.finished == 1);
  TutorialConfigSO config;
  // Makes the enableTutorialLevel set on the next line the value that counts.
  config.ignoreRemoteConfig = true;
  config.enableTutorialLevel = c.segmentOn;
  MakeController(&config);
  EXPECT_FALSE(tutorial->IsRunning()) << c.name;
  EXPECT_TRUE(hud->activeSelf()) << c.name;
  EXPECT_EQ(starts, 0) << c.name;
  // An idle tutorial must also ignore zones: entering one may neither hold the gas nor slow the
  // time.
  auto* zone = MakeZone<GasTutorialTrigger>();
  zone->OnTriggerEnter(nullptr);
  EXPECT_FALSE(tutorial->gasInput()) << c.name;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialIdleTest,
                         ::testing::Values(IdleCase{"played before", 1, -1, true},
                                           IdleCase{"finished", 0, 1, true},
                                           IdleCase{"segment switched off", 0, -1, false}));

TEST_F(TutorialControllerTest, TheGasZoneCrawlsHoldsTheGasAndTimesOutOnGameTime) {
  MakeController();
  auto* gas = MakeZone<GasTutorialTrigger>();
  gas->gasButtonEnableDelay = 0.5f;
  gas->OnTriggerEnter(nullptr);
  EXPECT_EQ(tutorial->ActiveTrigger(), gas);
  EXPECT_TRUE(tutorial->gasInput());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.2f);
  EXPECT_TRUE(Shown(tutorial->tutorialGasPanel));
  EXPECT_TRUE(Shown(tutorial->tutorialGasHoldPanel));
  RealSeconds(0.4);
  EXPECT_FALSE(Shown(tutorial->tutorialGasButton));
  RealSeconds(0.2);  // 0.5 real seconds: the button
  EXPECT_TRUE(Shown(tutorial->tutorialGasButton));
  RealSeconds(30.0);  // 3.06 game seconds at 0.1 of real time: still on
  EXPECT_TRUE(tutorial->gasInput());
  // The steps add up to 0.4 + 0.2 + 30 + 10 = 40.6 real seconds, which is 4.06 game seconds and so
  // just past the zone's timeout of 4.
  RealSeconds(10.0);  // past 4 game seconds
  EXPECT_FALSE(tutorial->gasInput());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(Shown(tutorial->tutorialGasPanel));
}

TEST_F(TutorialControllerTest, TheButtonsLetTheGameRunAndSlowItAgain) {
  MakeController();
  auto* gas = MakeZone<GasTutorialTrigger>();
  gas->OnTriggerEnter(nullptr);
  GameObject* hint = tutorial->tutorialGasHoldPanel.get();
  // Pressing hides the hint passed in and lets time run at fullSpeed; leaving the button shows the
  // hint again and returns to the crawl.
  tutorial->TutorialButton(hint);  // in the gas zone the game then runs at full speed
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  tutorial->TutorialButtonExit(hint);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  // The gas zone raises fullSpeed to 1 only for as long as it is active. If ending it did not put
  // back 0.5, a later lean lesson would run too fast while a button is held.
  gas->Deactivate();
  EXPECT_FLOAT_EQ(tutorial->fullSpeed, 0.5f);  // given back
}

TEST_F(TutorialControllerTest, TheLeanLessonWalksBrakeThenGasOnItsDelays) {
  MakeController();
  auto* lean = MakeZone<RotationTutorialTrigger>(100.f);
  lean->gasDelay = 0.5f;              // real
  lean->gasButtonEnableDelay = 0.25f;  // real
  lean->brakeRotationDelay = 0.2f;    // game: 2 real seconds at 0.1
  lean->tutorialExitDelay = 0.3f;     // game
  // The checks fall at 0.55, 0.85, 2.85 and 6.05 real seconds, each a little after the step it
  // looks for. Frames are stepped in real time, so shortening a wait or changing a delay above can
  // move a check to the wrong side of its step.
  lean->OnTriggerEnter(nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  EXPECT_FLOAT_EQ(tutorial->fullSpeed, 0.5f);
  // The lesson begins by slowing the time only; no input is held until gasDelay has passed.
  EXPECT_FALSE(AnyFlag());
  RealSeconds(0.55);
  EXPECT_TRUE(tutorial->brakeInput());
  EXPECT_TRUE(tutorial->rotationPart());
  EXPECT_FALSE(tutorial->gasInput());
  EXPECT_TRUE(Shown(tutorial->tutorialBrakeRotatePointer));
  RealSeconds(0.3);
  EXPECT_TRUE(Shown(tutorial->tutorialBrakeButton));
  RealSeconds(2.0);  // the gas step: gas held over the still-held brake
  EXPECT_TRUE(tutorial->gasInput());
  EXPECT_TRUE(tutorial->brakeInput());
  EXPECT_FALSE(Shown(tutorial->tutorialBrakeButton));
  EXPECT_TRUE(Shown(tutorial->tutorialGasRotatePointer));
  RealSeconds(3.2);  // the lesson's end
  EXPECT_FALSE(AnyFlag());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(Shown(tutorial->tutorialGasRotatePointer));
}

TEST_F(TutorialControllerTest, ANewZoneEndsTheOneBeforeAndEachZoneFiresOnce) {
  MakeController();
  auto* gas = MakeZone<GasTutorialTrigger>();
  auto* lean = MakeZone<RotationTutorialTrigger>();
  gas->OnTriggerEnter(nullptr);
  lean->OnTriggerEnter(nullptr);
  // The lean lesson is still in its opening delay and holds nothing yet, so a gas flag here could
  // only be left over from the first zone.
  EXPECT_FALSE(tutorial->gasInput());
  EXPECT_EQ(tutorial->ActiveTrigger(), lean);
  // The gas zone has fired already, so entering it again must not take the lesson over from the
  // lean zone.
  gas->OnTriggerEnter(nullptr);
  EXPECT_EQ(tutorial->ActiveTrigger(), lean);
}

TEST_F(TutorialControllerTest, TheExitZoneFinishesTheTutorialForGood) {
  MakeController();
  auto* gas = MakeZone<GasTutorialTrigger>();
  // A gas lesson is left running on purpose: the exit has to undo its slowed time, zoom and held
  // gas as well as finish the tutorial.
  gas->OnTriggerEnter(nullptr);
  auto* exit = MakeZone<ExitTutorialTrigger>();
  exit->OnTriggerEnter(nullptr);
  EXPECT_TRUE(SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.f);
  EXPECT_TRUE(hud->activeSelf());  // even on the very first play
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_FALSE(AnyFlag());
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(hub->TutorialBool());
  hub->FailGame(FailCause::DriverDown);  // a fail after the end changes nothing
  EXPECT_EQ(ends, 1);
}

struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the cases cannot capture anything and receive the
  // hub as their argument.
  void (*leave)(CragController&);
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class TutorialLeaveTest : public TutorialControllerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TutorialLeaveTest, ARunLeftMidLessonLeavesNoFlagSetAndNothingHidden) {
  const LeaveCase c = GetParam();
  MakeController();
  // Starts a run first, so that failing, restarting or ending has something to leave.
  hub->StartGame();
  auto* lean = MakeZone<RotationTutorialTrigger>(100.f);
  // The brake comes after 0.1 real seconds. The gas step waits 0.1 game seconds more, a full real
  // second at the crawl, so at 0.2 s the brake is held and the gas step still pending. The exit
  // delay of 5 keeps the lesson from ending by itself.
  lean->gasDelay = 0.1f;
  lean->brakeRotationDelay = 0.1f;
  lean->tutorialExitDelay = 5.f;
  lean->OnTriggerEnter(nullptr);
  RealSeconds(0.2);
  ASSERT_TRUE(tutorial->brakeInput());
  c.leave(*hub);
  EXPECT_FALSE(AnyFlag()) << c.name;
  EXPECT_TRUE(hud->activeSelf()) << c.name;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << c.name;
  EXPECT_FLOAT_EQ(camera->extraZoom, 1.f) << c.name;
  EXPECT_EQ(ends, 1) << c.name;
  EXPECT_FALSE(hub->TutorialBool()) << c.name;
  // Time runs at full speed again, so a gas step that had survived would fire well within these 3
  // seconds.
  RealSeconds(3.0);  // the lesson's pending steps do not come back
  EXPECT_FALSE(AnyFlag()) << c.name;
  auto* later = MakeZone<GasTutorialTrigger>();  // nor does a zone still on the track
  later->OnTriggerEnter(nullptr);
  EXPECT_FALSE(AnyFlag()) << c.name;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialLeaveTest,
                         ::testing::Values(LeaveCase{"driver down", [](CragController& h) { h.FailGame(FailCause::DriverDown); }},
                                           LeaveCase{"out of fuel", [](CragController& h) { h.FailGame(FailCause::OutOfFuel); }},
                                           LeaveCase{"restart", [](CragController& h) { h.RestartGame(); }},
                                           LeaveCase{"back to the garage", [](CragController& h) { h.EndGame(); }}));

TEST_F(TutorialControllerTest, TheZoneOfADestroyedSegmentStillLeavesNothingBehind) {
  MakeController();
  auto* gas = MakeZone<GasTutorialTrigger>();
  gas->OnTriggerEnter(nullptr);
  world().Destroy(gas->gameObject());  // the restart clears the segments first
  // A frame passes so that the zone is gone by the time of the restart. The controller then has to
  // release the flags and show the HUD without the trigger that was active.
  Frames(1);
  hub->RestartGame();
  EXPECT_FALSE(AnyFlag());
  EXPECT_TRUE(hud->activeSelf());
}

}  // namespace
}  // namespace crag
