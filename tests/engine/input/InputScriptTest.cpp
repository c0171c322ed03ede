/*
 * Replays JSON scripts of timed input through the InputSystem and checks what polled Input state
 * and named events show, frame by frame. Parse turns text into an optional script, AddSource hands
 * the system a pointer to it, and advancing the world delivers the steps that have come due. Since
 * the script is a local of the test, RemoveSource has to run before it goes out of scope. Other
 * tests cover which faults refuse a whole script, which cost one event, and how settings reach a
 * store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/store/SettingsStore.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Events without a "type" are key events, and a key event without "down" is a press. The held key
// goes down at 0.10 and is released at 0.10 + 0.5 = 0.60, so everything here is over before the
// one second that Replay runs.
constexpr const char* kScript = R"({"events": [
  {"t": 0.10, "type": "key", "key": "right", "hold": 0.5},
  {"t": 0.20, "type": "pointer", "phase": "down", "x": 100, "y": 40},
  {"t": 0.25, "type": "pointer", "phase": "move", "x": 140, "y": 45},
  {"t": 0.30, "type": "pointer", "phase": "up", "x": 140, "y": 45},
  {"t": 0.40, "type": "click", "x": 480, "y": 270},
  {"t": 0.50, "type": "ui-click", "target": "PlayButton"},
  {"t": 0.55, "key": "space"},
  {"t": 0.56, "key": "space", "down": false},
  {"t": 0.60, "type": "scroll", "y": -1},
  {"t": 0.65, "type": "text", "text": "hi"}
]})";

// Folds every frame's input state into one trace.
class Recorder : public Behaviour {
 public:
  // Writes one line per frame, with three characters per key for held, down and up: "HD-" is the
  // frame a key goes down and stays down, "H--" a later frame of the hold. Touches follow as
  // finger, phase number and position, so "t0:0@100" is finger 0 in phase 0 at x = 100.
  void Update() override {
    std::string line = std::to_string(Time::frameCount());
    for (KeyCode k : {KeyCode::RightArrow, KeyCode::Space}) {
      line += Input::GetKey(k) ? "H" : "-";
      line += Input::GetKeyDown(k) ? "D" : "-";
      line += Input::GetKeyUp(k) ? "U" : "-";
    }
    for (const Touch& t : Input::touches()) {
      line += " t" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
              std::to_string(t.position.x) + "," + std::to_string(t.position.y);
    }
    line += " s" + std::to_string(Input::mouseScrollDelta().y) + " '" + std::string(Input::inputString()) + "'";
    trace += line + "\n";
  }
  std::string trace;
};

class InputScriptTest : public crag::testing::EngineTest {
 protected:
  // Runs the whole script once in the current world and returns the recorder's trace. Named clicks
  // are added to the member instead, so a caller that replays twice has to clear it in between.
  std::string Replay() {
    std::optional<InputScript> script = InputScript::Parse(kScript);
    EXPECT_TRUE(script.has_value());
    if (!script) return {};
    InputSystem& input = world().System<InputSystem>();
    input.AddSource(&*script);
    // UI clicks by name come through an event and not through the polled state, so the recorder
    // can't see them. The frame number is stored to let two runs be compared in time as well as in
    // content.
    Subscription clicks = input.OnNamedClick().Subscribe([this](const std::string& name) {
      namedClicks += name + "@" + std::to_string(Time::frameCount()) + ";";
    });
    auto* recorder = world().CreateGameObject("recorder")->AddComponent<Recorder>();
    Seconds(1.0);
    EXPECT_TRUE(script->finished());
    input.RemoveSource(&*script);
    // The trace is copied out here, because the recorder belongs to a world that the caller may
    // restart.
    return recorder->trace;
  }
  std::string namedClicks;
};

TEST_F(InputScriptTest, ReplaysIdentically) {
  const std::string first = Replay();
  const std::string firstClicks = namedClicks;
  // The trace contains frame numbers, so the runs can match only if the new world counts from the
  // same start. namedClicks lives in the fixture and outlasts the world.
  RestartWorld();
  namedClicks.clear();
  const std::string second = Replay();
  EXPECT_EQ(first, second);
  EXPECT_EQ(firstClicks, namedClicks);
  // Two empty traces would be equal too; these searches prove that the input really arrived.
  EXPECT_NE(first.find("HD-"), std::string::npos) << "the held key never went down";
  EXPECT_NE(first.find("t0:0@100"), std::string::npos) << "the pointer never touched";
  EXPECT_NE(first.find("'hi'"), std::string::npos);
  EXPECT_NE(namedClicks.find("PlayButton@"), std::string::npos);
}

TEST_F(InputScriptTest, EventsArriveInTheFrameThatReachesTheirTime) {
  std::optional<InputScript> script =
      InputScript::Parse(R"([{"t": 0.05, "key": "a"}, {"t": 0.05, "key": "a", "down": false}])");
  ASSERT_TRUE(script);
  world().System<InputSystem>().AddSource(&*script);
  Frames(2);  // t = 1/60, 2/60: not yet
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  Frames(1);  // t = 0.05
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  // Press and release fall due in the same frame, and both edges must show there: the release
  // doesn't cancel the press.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  world().System<InputSystem>().RemoveSource(&*script);
}

TEST_F(InputScriptTest, ClickReleasesOnTheNextFrame) {
  std::optional<InputScript> script = InputScript::Parse(R"([{"t": 0, "type": "click", "x": 9, "y": 8}])");
  ASSERT_TRUE(script);
  world().System<InputSystem>().AddSource(&*script);
  // One click step becomes a press in the frame it is due and a release in the next, so code that
  // polls sees the button held in between.
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{9.f, 8.f}));
  world().System<InputSystem>().RemoveSource(&*script);
}

TEST_F(InputScriptTest, MalformedFilesAreRefusedAndBadEventsSkipped) {
  // Faults in the document as a whole give no script: broken syntax, "events" that is no list, no
  // "events" at all, or a missing file.
  EXPECT_FALSE(InputScript::Parse("{not json"));
  EXPECT_FALSE(InputScript::Parse(R"({"events": 3})"));
  EXPECT_FALSE(InputScript::Parse(R"({"steps": []})"));
  EXPECT_FALSE(InputScript::Load(dataDir() / "missing.json"));

  // Counting from here leaves out whatever the refused documents above have logged. Nine entries
  // follow; eight are bad and log one line each, and the ninth becomes the only step.
  const auto errorsBefore = log().Lines().size();
  std::optional<InputScript> script = InputScript::Parse(R"([
    {"t": -1, "key": "a"},
    {"t": 1, "key": "nosuchkey"},
    {"key": "a"},
    {"t": 1, "type": "pointer", "phase": "sideways"},
    {"t": 1, "type": "ui-click"},
    {"t": 1, "type": "action"},
    {"t": 1, "type": "warp"},
    "text",
    {"t": 2, "key": "b"}
  ])");
  ASSERT_TRUE(script);
  ASSERT_EQ(script->steps().size(), 1u);
  EXPECT_EQ(script->steps()[0].event.key, KeyCode::B);
  EXPECT_EQ(log().Lines().size() - errorsBefore, 8u);

  // Settings a store cannot hold refuse the script: it would play from the wrong start.
  for (const char* bad : {R"({"settings": [1], "events": []})", R"({"settings": {"a": true}, "events": []})",
                          R"({"settings": {"a": 4294967296}, "events": []})", R"({"settings": {"a": {}}, "events": []})"}) {
    // The four cases are settings that are no object, a boolean, a whole number too large for 32
    // bits (4294967296 is 2^32), and a nested object.
    EXPECT_FALSE(InputScript::Parse(bad)) << bad;
  }
}

TEST_F(InputScriptTest, SettingsAreStoredWithTheirTypesAndActionsArriveByName) {
  std::optional<InputScript> script = InputScript::Parse(R"({"settings": {"Play_Count": 3, "low": -2,
      "level_start_point": 0.5, "name": "x"}, "events": [{"t": 0, "type": "action", "target": "Run/AddRunCoins"}]})");
  ASSERT_TRUE(script);
  SettingsStore& store = world().Settings();
  // Parsing doesn't touch a store; the settings are written by this call.
  script->ApplySettings(store);
  EXPECT_EQ(store.GetInt("Play_Count", 0), 3);
  EXPECT_EQ(store.GetInt("low", 0), -2);
  EXPECT_FLOAT_EQ(store.GetFloat("level_start_point", 0.f), 0.5f);
  EXPECT_EQ(store.GetString("name"), "x");
  // Reading an integer entry as a float gives the fallback, not 3.0, which shows that the stored
  // type counts.
  EXPECT_EQ(store.GetFloat("Play_Count", -1.f), -1.f) << "a whole number is stored as an integer";

  InputSystem& input = world().System<InputSystem>();
  std::string actions;
  Subscription listener = input.OnNamedAction().Subscribe([&](const std::string& name) { actions += name; });
  input.AddSource(&*script);
  Frames(1);
  input.RemoveSource(&*script);
  EXPECT_EQ(actions, "Run/AddRunCoins");
}

}  // namespace
}  // namespace engine
