/*
 * Injects raw key, pointer, touch, scroll and text events into the InputSystem and checks how
 * Input reports them once a frame has run. Injected events wait until the next frame, so each test
 * injects first, calls Frames and then reads. Down and up edges, movement deltas and typed text
 * last for one frame, while held keys, buttons and touches persist until released. The last two
 * tests need no world: one reads Input without any, the other checks the key name table.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class InputTest : public crag::testing::EngineTest {
 protected:
  InputSystem& input() { return world().System<InputSystem>(); }
};

// What Update sees, frame by frame.
class KeyProbe : public Behaviour {
 public:
  // Samples inside Update, where game code would read the input; index i in each vector is the
  // probe's i-th frame.
  void Update() override {
    held.push_back(Input::GetKey(KeyCode::Space));
    down.push_back(Input::GetKeyDown(KeyCode::Space));
    up.push_back(Input::GetKeyUp(KeyCode::Space));
  }
  std::vector<bool> held, down, up;
};

TEST_F(InputTest, KeyDownHeldAndUpAcrossFrames) {
  auto* probe = world().CreateGameObject("probe")->AddComponent<KeyProbe>();
  input().InjectKey(KeyCode::Space, true);
  Frames(1);  // pressed
  Frames(1);  // held
  input().InjectKey(KeyCode::Space, true);  // a key repeat is no new press
  Frames(1);
  input().InjectKey(KeyCode::Space, false);
  Frames(1);  // released
  Frames(1);  // idle
  // Read the three vectors by column: the press is frame 0, the repeat in frame 2 adds no down
  // edge, and in frame 3 "up" turns true just as "held" turns false.
  EXPECT_EQ(probe->down, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(probe->held, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(probe->up, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillReadsAsAPress) {
  input().InjectKey(KeyCode::A, true);
  input().InjectKey(KeyCode::A, false);
  Frames(1);
  // Both edges are reported although the key is no longer held when the frame reads it. Code that
  // looked at the held state alone would miss such a quick tap.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, ReleaseOfAKeyNeverPressedIsIgnored) {
  input().InjectKey(KeyCode::B, false);
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::B));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, MouseIsTouchZeroWhileTheLeftButtonIsHeld) {
  // One pointer press feeds two views: mouse button 0 and a touch with finger id 0.
  input().InjectPointerDown({100.f, 50.f});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100.f, 50.f}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  input().InjectMouseMove({130.f, 60.f});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the last frame's position: 130 - 100 = 30 and 60 - 50 = 10.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30.f, 10.f}));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // With nothing injected the touch stays listed, but becomes Stationary with a zero delta.
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0.f, 0.f}));

  input().InjectPointerUp({130.f, 60.f});
  Frames(1);
  // A lifted touch is still listed for the frame that reports Ended, and is gone in the one after.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseMovesWithoutAButtonMakeNoTouch) {
  input().InjectMouseMove({10.f, 10.f});
  // Holding button 1 doesn't create a touch, though the button and the pointer position are
  // reported as usual.
  input().InjectMouseButton(1, true, {10.f, 10.f});
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mousePosition(), (Vector2{10.f, 10.f}));
}

TEST_F(InputTest, TapInsideOneFrameShowsBeganThenEnded) {
  input().InjectPointerDown({5.f, 5.f});
  input().InjectPointerUp({5.f, 5.f});
  Frames(1);
  // A touch has a single phase per frame, so a tap within one frame is spread over two: Began now,
  // Ended next. The button edges need no such delay and both appear in the first frame.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersKeepTheirIdsBesideTheMouse) {
  input().InjectPointerDown({1.f, 1.f});
  input().InjectTouch(1, TouchPhase::Began, {200.f, 100.f});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  input().InjectTouch(1, TouchPhase::Ended, {210.f, 100.f});
  // The first frame reports the finger as Ended and the second drops it. What remains is the mouse
  // touch, still held and still id 0.
  Frames(1);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, FocusLossLetsGoOfEverything) {
  input().InjectKey(KeyCode::RightArrow, true);
  input().InjectPointerDown({3.f, 3.f});
  Frames(2);
  // No release is injected; losing focus itself lets go of what is held. The key gets a normal up
  // edge, but the touch ends as Canceled, so a reader can tell it from a lifted finger.
  world().SetApplicationFocus(false);
  Frames(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, MouseAndScrollAxes) {
  // This move sets a known starting point, so the next one is worth 120 - 100 = 20 across and 90 -
  // 100 = -10 down.
  input().InjectMouseMove({100.f, 100.f});
  Frames(1);
  input().InjectMouseMove({120.f, 90.f});
  input().InjectScroll({0.f, 2.f});
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20.f * InputSystem::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10.f * InputSystem::kMouseAxisScale);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 2.f * InputSystem::kScrollAxisScale);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.f, 2.f}));
  // Movement and scroll belong to the frame they arrived in and read zero again without new
  // events. An unknown axis name also reads zero.
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.f);
}

TEST_F(InputTest, HorizontalAxisRampsAndSnapsOnReversal) {
  input().InjectKey(KeyCode::D, true);
  Frames(10);  // 1/6 s at 3 units a second
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-3f);
  // Thirty frames at 3 units a second would make 1.5; the axis stops at 1.
  Frames(20);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
  input().InjectKey(KeyCode::D, false);
  input().InjectKey(KeyCode::A, true);
  // The reversal drops the value to 0 before the step of 3/60 = 0.05 is taken. Without that snap
  // the axis would read 0.95 here.
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-3f);  // from 0, not from 1
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  // Texts injected before the same frame are joined in order.
  input().InjectText("ab");
  input().InjectText("c");
  Frames(1);
  EXPECT_EQ(Input::inputString(), "abc");
  Frames(1);
  EXPECT_EQ(Input::inputString(), "");
}

// A plain TEST without the fixture creates no world, so every read must fall back to a default,
// even a touch index past the end.
TEST(InputWithoutAWorld, ReadsNothing) {
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
}

TEST(KeyNames, RoundTrip) {
  struct Case {
    std::string_view name;
    KeyCode key;
  };
  // Names match whatever their case, and an empty or unknown name gives None; "spacebar" shows
  // that a matching beginning is not enough.
  for (const Case& c : {Case{"a", KeyCode::A}, Case{"Z", KeyCode::Z}, Case{"7", KeyCode::Alpha7},
                        Case{"space", KeyCode::Space}, Case{"Enter", KeyCode::Return},
                        Case{"left", KeyCode::LeftArrow}, Case{"f11", KeyCode::F11}, Case{"F12", KeyCode::F12},
                        Case{"", KeyCode::None}, Case{"spacebar", KeyCode::None}}) {
    EXPECT_EQ(KeyCodeFromName(c.name), c.key) << c.name;
  }
  // Return can be read from "Enter" as well, but it is written as "return", and that name must
  // lead back to the same key.
  EXPECT_EQ(KeyName(KeyCode::Return), "return");
  EXPECT_EQ(KeyCodeFromName(KeyName(KeyCode::RightAlt)), KeyCode::RightAlt);
}

}  // namespace
}  // namespace engine
