/*
 * Turns controller JSON into an AnimatorController and checks both outcomes of the loader. A
 * well-formed document is played on a real Animator in the test world, so that states, curves, a
 * trigger and an event are proven by their effect on a child object. Malformed documents run
 * through a parameterised fixture that expects a null result and one logged error naming the
 * cause. The last tests cover loading by name and an Animator given the result of an empty
 * document.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/World.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// "Fill" is listed before "Empty", so the default state can only be right if it is looked up by
// name and not taken as index 0. The same word "Fill" names a parameter, a clip and a state, which
// shows that the three are looked up separately. The Fill clip gives no length; its last keys and
// its event all sit at 0.5.
constexpr const char* kController = R"({
  "parameters": [{"name": "Fill", "type": "Trigger"}, {"name": "Level", "type": "Float", "default": 0.5}],
  "clips": {
    "Empty": {"length": 1, "loop": true,
              "curves": [{"path": "Bar", "type": "Transform", "property": "localScale", "keys": [[0, [0, 1, 1]]]}]},
    "Fill": {"curves": [{"path": "Bar", "type": "Transform", "property": "localScale",
                         "keys": [[0, [0, 1, 1]], [0.5, [1, 1, 1]]], "interpolation": "Linear"},
                        {"path": "Bar", "type": "GameObject", "property": "active", "keys": [[0, true], [0.5, false]]}],
             "events": [{"time": 0.5, "function": "OnFilled", "int": 7}]}
  },
  "defaultState": "Empty",
  "states": [
    {"name": "Fill", "clip": "Fill"},
    {"name": "Empty", "clip": "Empty",
     "transitions": [{"to": "Fill", "conditions": [{"parameter": "Fill", "mode": "If"}]}]}
  ]
})";

class LoaderTest : public crag::testing::EngineTest {};

TEST_F(LoaderTest, LoadsStatesClipsAndEventsThatPlay) {
  auto controller = AnimatorControllerLoader::FromJson(Json::parse(kController), "bar");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->states[static_cast<std::size_t>(controller->defaultState)].name, "Empty");
  EXPECT_FLOAT_EQ(controller->parameters[1].defaultFloat, 0.5f);

  GameObject* root = world().CreateGameObject("Loading");
  // The curves use the path "Bar", which is resolved from the Animator's object, so this child's
  // name and parent must match it.
  GameObject* bar = world().CreateGameObject("Bar", root->transform());
  auto* a = root->AddComponent<Animator>();
  a->SetController(controller);
  int filled = 0;
  // Adding the event's integer rather than setting it makes a double call visible: two calls would
  // give 14 instead of 7.
  Subscription sub = a->AddEventHandler("OnFilled", [&](const AnimationEvent& e) { filled += e.intParameter; });
  Frames(2);
  EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.0f);
  a->SetTrigger("Fill");
  // Halfway through the 0.5 s ramp from 0 to 1, x is about 0.5; the tolerance of 0.05 allows 0.025
  // s of timing slack.
  Seconds(0.25);
  EXPECT_NEAR(bar->transform()->localScale().x, 0.5f, 0.05f);
  Seconds(0.5);
  EXPECT_EQ(filled, 7);
  EXPECT_FALSE(bar->activeSelf());
}

struct BadCase {
  const char* name;
  const char* json;
  const char* fragment;
};

// LoaderTest already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class LoaderRejects : public LoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoaderRejects, MalformedControllerGivesNullAndOneError) {
  // Every case is valid JSON, so parsing succeeds and the failure has to come from the loader's
  // own checks.
  EXPECT_EQ(AnimatorControllerLoader::FromJson(Json::parse(GetParam().json), "bad"), nullptr);
  // Exactly one error means that the loader reports the cause without a trail of follow-up errors.
  EXPECT_EQ(log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(log().Contains(GetParam().fragment)) << log().Lines().back().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderRejects,
    ::testing::Values(
        BadCase{"NoStates", R"({"states": []})", "at least one state"},
        BadCase{"UnknownTarget", R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})", "'B'"},
        BadCase{"UnknownClip", R"({"states": [{"name": "A", "clip": "Nope"}]})", "unknown clip 'Nope'"},
        BadCase{"UnknownParameter",
                R"({"states": [{"name": "A",
                            "transitions": [{"to": "A", "conditions": [{"parameter": "X", "mode": "If"}]}]}]})",
                "unknown parameter 'X'"},
        BadCase{"BadMode", R"({"parameters": [{"name": "X", "type": "Bool"}],
                              "states": [{"name": "A", "transitions": [{"to": "A",
                                          "conditions": [{"parameter": "X", "mode": "Maybe"}]}]}]})",
                "condition mode"},
        BadCase{"NoTrigger", R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
                "exit time or a condition"},
        BadCase{"BadType", R"({"parameters": [{"name": "X", "type": "Vector"}], "states": [{"name": "A"}]})",
                "parameter type"},
        BadCase{"DuplicateKeys", R"({"clips": {"C": {"curves": [{"type": "Transform", "property": "localPosition.x",
                                     "keys": [[0, 1], [0, 2]]}]}}, "states": [{"name": "A", "clip": "C"}]})",
                "same time"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

TEST_F(LoaderTest, MissingFileAndUnsafeNameGiveNull) {
  EXPECT_EQ(AnimatorControllerLoader::Load("no_such_controller"), nullptr);
  // A name that holds "../" gives the same outcome as a missing file: null and one error.
  EXPECT_EQ(AnimatorControllerLoader::Load("../secrets"), nullptr);
  EXPECT_EQ(log().Count(LogLevel::Error), 2);
}

TEST_F(LoaderTest, AnimatorWithoutControllerStaysStill) {
  GameObject* go = world().CreateGameObject("Still");
  auto* a = go->AddComponent<Animator>();
  // The loader's result is passed on unchecked, so the Animator has to cope with a document that
  // declares no states, and with a trigger and a state name that nobody defined.
  a->SetController(AnimatorControllerLoader::FromJson(Json::parse("{}"), "empty"));
  a->SetTrigger("Anything");
  a->Play("Nothing");
  Frames(3);
  EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace engine
