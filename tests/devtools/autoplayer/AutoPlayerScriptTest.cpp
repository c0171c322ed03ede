// The replay's grid on game time, its pedal mapping, the loop at the end of the record, game starts and pauses.

#include <gtest/gtest.h>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "devtools/autoplayer/AutoPlayerScript.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "engine/time/Time.h"
#include "game/flow/CragController.h"
#include "game/vehicle/InputPedalButton.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

// Wires a player to two pedals, a canvas and a record, without a whole game scene. The canvas
// starts hidden so that a test can see the replay show it.
class AutoPlayerScriptTest : public crag::testing::EngineTest {
 protected:
  AutoPlayerScriptTest() {
    gas = engine::GameObject::Create("GasPedal")->AddComponent<InputPedalButton>();
    brake = engine::GameObject::Create("BrakePedal")->AddComponent<InputPedalButton>();
    canvas = engine::GameObject::Create("VideoCanvas");
    canvas->SetActive(false);
    player = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayerScript>();
    player->forwardButton = gas;
    player->backwardButton = brake;
    player->videoPlayerCanvas = canvas;
    // The player shares this record, so a later call to Record changes what it replays without
    // assigning it again.
    player->record = record;
  }
  void Record(std::vector<bool> gasInput, std::vector<bool> brakeInput) {
    record->gasInput = std::move(gasInput);
    record->brakeInput = std::move(brakeInput);
  }
  // Each entry that fires logs one line with this prefix, so the number of lines is the number of
  // entries fired.
  [[nodiscard]] int Counters() { return log().Count(engine::LogLevel::Info, "Counter: "); }

  std::shared_ptr<AutoPlayerRecordSO> record = std::make_shared<AutoPlayerRecordSO>();
  InputPedalButton* gas = nullptr;
  InputPedalButton* brake = nullptr;
  engine::GameObject* canvas = nullptr;
  AutoPlayerScript* player = nullptr;
};

TEST_F(AutoPlayerScriptTest, EntriesFireOnAGridOfOnePerIntervalThenTheRecordLoops) {
  Record({true, false, false}, {false, true, false});
  Frames(1);
  player->StartPlay();
  std::vector<int> firedAtFrame;
  for (int frame = 1; frame <= 9; ++frame) {
    // A rise in the count marks this frame as one where something fired. A frame that fires two
    // entries is noted once, which the size check below would show: four lines but fewer than four
    // frames.
    const int before = Counters();
    Frames(1);
    if (Counters() > before) firedAtFrame.push_back(frame);
  }
  // 24 entries a second on 60 frames a second: entries 0, 1 and 2, one frame that only wraps the index, entry 0.
  std::vector<std::string> counters;
  for (const engine::LogLine& line : log().Lines()) {
    if (line.text.starts_with("Counter: ")) counters.push_back(line.text);
  }
  EXPECT_EQ(counters, (std::vector<std::string>{"Counter: 0", "Counter: 1", "Counter: 2", "Counter: 0"}));
  ASSERT_EQ(firedAtFrame.size(), 4u);
  EXPECT_EQ(firedAtFrame.front(), 1);
  // At 24 entries a second and 60 frames a second an entry lasts 2.5 frames, so no two firings may
  // be closer than 2 frames.
  for (std::size_t i = 1; i < firedAtFrame.size(); ++i) EXPECT_GE(firedAtFrame[i] - firedAtFrame[i - 1], 2) << i;
  // Only entry 0 has the gas down, so a pressed pedal shows that the record has started over.
  EXPECT_TRUE(gas->isPressed);  // entry 0 again
  EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(AutoPlayerScriptTest, GasWinsOverBrakeAndAMissingBrakeEntryReadsAsUp) {
  struct Case {
    const char* name;
    bool gasEntry;
    std::vector<bool> brakeEntries;
    bool gasPressed;
    bool brakePressed;
  };
  const Case cases[] = {
      {"gas only", true, {false}, true, false},
      {"gas and brake", true, {true}, true, false},
      {"brake only", false, {true}, false, true},
      {"neither", false, {false}, false, false},
      {"no brake entry", false, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pedals start with the gas up and the brake down, so a replay that leaves them alone
    // fails in each case except "brake only". In "neither", for example, the brake has to be let
    // go.
    gas->OnRelease();
    brake->OnPress();
    Record({c.gasEntry}, c.brakeEntries);
    // The start handler is called directly, since this test creates no CragController. One frame
    // later the single entry must have been applied.
    player->HandleGameStart();
    player->StartPlay();
    Frames(1);
    EXPECT_EQ(gas->isPressed, c.gasPressed);
    EXPECT_EQ(brake->isPressed, c.brakePressed);
    player->StopPlay();
  }
}

TEST_F(AutoPlayerScriptTest, AnEmptyRecordFiresNothingAndLogsNothing) {
  Record({}, {});
  player->StartPlay();
  // The brake is pressed by hand after the replay starts. An empty record has no entry to apply,
  // so the pedal must still be down ten frames later.
  brake->OnPress();
  Frames(10);
  EXPECT_EQ(Counters(), 0);
  EXPECT_EQ(player->FrameIndex(), 0);
  EXPECT_TRUE(brake->isPressed);
  EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(AutoPlayerScriptTest, AGameStartReplaysFromTheFirstEntryAndHidesTheCanvasForAFrame) {
  auto* hub = engine::GameObject::Create("CragController")->AddComponent<CragController>();
  // Twenty frames at 2.5 frames an entry fire about 8 of the 30 entries, so the index is well past
  // 2 and the record has not yet looped.
  Record(std::vector<bool>(30, true), {});
  player->StartPlay();
  Frames(20);
  ASSERT_GT(player->FrameIndex(), 2);
  hub->OnGameStart.Invoke();
  // Index and canvas change inside the Invoke call itself, before another frame runs.
  EXPECT_EQ(player->FrameIndex(), 0);
  EXPECT_FALSE(canvas->activeSelf());
  // The first pass has logged "Counter: 0" as well, so the log is cleared to make sure the line
  // found below comes from the restart.
  log().Clear();
  Frames(1);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(log().Contains("Counter: 0"));
}

TEST_F(AutoPlayerScriptTest, NothingFiresWhileTheGameIsPausedOrAfterStopPlay) {
  Record({true, false}, {false, false});
  player->StartPlay();
  Frames(3);
  engine::Time::SetTimeScale(0.f);
  // Thirty frames at normal speed would fire about 12 entries; at time scale 0 the count must not
  // move.
  const int whilePaused = Counters();
  Frames(30);
  EXPECT_EQ(Counters(), whilePaused);
  // Time runs again before the second check, so the silence there comes from StopPlay and not from
  // the pause.
  engine::Time::SetTimeScale(1.f);
  player->StopPlay();
  const bool gasState = gas->isPressed;
  Frames(30);
  EXPECT_EQ(Counters(), whilePaused);
  // Stopping leaves the pedal as the last entry set it and keeps the canvas shown.
  EXPECT_EQ(gas->isPressed, gasState);
  EXPECT_TRUE(canvas->activeSelf());
}

TEST_F(AutoPlayerScriptTest, TheDebugPanelStartsAndStopsTheReplay) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  world().CreateGameObject("Debug")->AddComponent<SRDebuggerManager>();
  engine::DebugConsole::Current().Initialize();
  Record({true}, {false});
  Frames(1);
  ASSERT_TRUE(engine::DebugConsole::Current().InvokeAction("AutoPlayer", "StartPlay"));
  Frames(1);
  EXPECT_TRUE(player->isAutoPlayer);
  EXPECT_TRUE(gas->isPressed);
  ASSERT_TRUE(engine::DebugConsole::Current().InvokeAction("AutoPlayer", "StopPlay"));
  // StopPlay takes effect within the call, without a frame in between.
  EXPECT_FALSE(player->isAutoPlayer);
  // Once the player is inactive its actions are no longer available, and invoking one reports
  // false.
  player->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::DebugConsole::Current().InvokeAction("AutoPlayer", "StartPlay"));
}

TEST_F(AutoPlayerScriptTest, ARateThatIsNotPositiveFallsBackTo24) {
  auto* other = engine::GameObject::Create("Other");
  // The component is added while its object is inactive, so it first wakes at the SetActive(true)
  // below, when the fixture's player already exists.
  other->SetActive(false);
  other->AddComponent<AutoPlayerScript>();
  other->SetActive(true);  // a second auto-player destroys its own object
  player->gameObject()->SetActive(false);
  // The rate is changed while the player is off; switching it on again has to replace -3 by 24,
  // giving an interval of 1/24 second.
  player->playFPS = -3.f;
  player->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(player->FrameInterval(), 1.f / 24.f);
  EXPECT_EQ(AutoPlayerScript::Instance(), player);
  // One warning is expected from the whole test, the second player included.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace crag::devtools
