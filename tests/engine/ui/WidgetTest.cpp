// The widgets: slider, toggle, dropdown and scroll view, driven through pointers and from code.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITest.h"

namespace engine {
namespace {

using crag::testing::UITest;

TEST_F(UITest, ASliderReportsValuesSetFromCodeUnlessToldNotTo) {
  // The default range runs from 0 to 1, which is why the 7 set below comes out as 1.
  Transform* canvas = NewCanvas();
  Slider* slider = UIFactory::CreateSlider("Music", canvas);
  std::vector<float> reported;
  slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });

  slider->SetValue(0.4f);
  slider->SetValue(0.4f);  // no change, no call
  slider->SetValue(7.f);   // clamped to the range
  slider->SetValueWithoutNotify(0.2f);
  // Four calls leave two reports: 0.4 once, then 7 clamped to 1. The 0.2 reaches value() but not
  // the listener.
  EXPECT_EQ(reported, (std::vector<float>{0.4f, 1.f}));
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);

  // With the maximum at 10 and whole numbers on, 3.6 rounds to 4. That is 4 / 10 = 0.4 of the
  // range, and the right anchor of the fill must sit at the same fraction.
  slider->SetMaxValue(10.f);
  slider->SetWholeNumbers(true);
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4.f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.4f) << "the fill shows the value";
}

TEST_F(UITest, DraggingASliderMovesItsValueWithThePointer) {
  Transform* canvas = NewCanvas();
  Slider* slider = UIFactory::CreateSlider("Volume", canvas, {300, 30});
  std::vector<float> reported;
  slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
  // No frame has run yet, so the layout is updated by hand before a rect is read. The
  // RectTransformUtility call below does not go through the fixture's ScreenRect, which would do
  // this itself.
  ui().UpdateCanvases();
  // Fractions are measured along the parent of the handle, not along the 300-unit slider, so a
  // value of 0.25 lies at xMin + 0.25 * width of this area.
  const Rect area = RectTransformUtility::ScreenRect(*slider->handleRect()->parentRect());
  const float y = area.center().y;
  // Press a quarter of the way along (jumps there), then drag to three quarters.
  UIPointerDriver::PressAt({area.xMin() + area.width * 0.25f, y});
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
  UIPointerDriver::MoveTo({area.xMin() + area.width * 0.75f, y});
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f) << "a slider drags at once, without a threshold";
  // The release is 100 pixels beyond the right end. The value stays at 0.75, so letting go does
  // not count as another move, and the two reports are the press and the one move.
  UIPointerDriver::ReleaseAt({area.xMax() + 100.f, y});
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
  EXPECT_EQ(reported.size(), 2u);

  slider->SetInteractable(false);
  // A press at the left end would bring the value to 0 if it were taken, so an unchanged 0.75
  // shows that it was ignored.
  UIPointerDriver::PressAt({area.xMin(), y});
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-3f) << "not interactable: the press changes nothing";
}

TEST_F(UITest, TogglesInAGroupBehaveAsRadioButtons) {
  Transform* canvas = NewCanvas();
  RectTransform* holder = UIFactory::CreateRect("Tiers", canvas, {300, 200});
  auto* group = holder->gameObject()->AddComponent<ToggleGroup>();
  Toggle* low = UIFactory::CreateToggle("Low", holder->transform(), "Low");
  low->rectTransform()->SetAnchoredPosition({0, 60});
  Toggle* high = UIFactory::CreateToggle("High", holder->transform(), "High");
  high->rectTransform()->SetAnchoredPosition({0, -60});
  // Low is switched on before it joins the group and before its listener is added. The one change
  // recorded later is therefore the one the group makes when High is tapped.
  low->SetIsOn(true);
  low->SetGroup(group);
  high->SetGroup(group);
  std::vector<bool> lowChanges;
  low->onValueChanged.AddListener([&](bool on) { lowChanges.push_back(on); });

  Tap(high->gameObject());
  EXPECT_TRUE(high->isOn());
  EXPECT_FALSE(low->isOn());
  EXPECT_EQ(lowChanges, (std::vector<bool>{false}));
  Tap(high->gameObject());
  EXPECT_TRUE(high->isOn()) << "the last one on stays on without allowSwitchOff";
  // With switching off allowed, the same tap that did nothing above now leaves the group with no
  // toggle on.
  group->allowSwitchOff = true;
  Tap(high->gameObject());
  EXPECT_FALSE(high->isOn());
  // The check marks fade over time, so the alpha is read after 0.2 s. Low went off two taps
  // earlier and must have faded out as well.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(high->graphic()->tint().a, 0.f) << "the check mark fades out when off";
  EXPECT_FLOAT_EQ(low->graphic()->tint().a, 0.f);
}

TEST_F(UITest, ADropdownOpensAListAndTakesTheChosenOption) {
  Transform* canvas = NewCanvas();
  Dropdown* dropdown = UIFactory::CreateDropdown("Quality", canvas);
  dropdown->rectTransform()->SetAnchoredPosition({0, 150});
  dropdown->AddOptions({"Low", "Medium", "High"});
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  EXPECT_EQ(dropdown->captionText()->text(), "Low");

  Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items are named by their index from 0, so "Item 2" is "High". The list object is looked up
  // after the tap that opens it.
  Transform* item = dropdown->listObject()->transform()->Find("Viewport/Content/Item 2");
  ASSERT_NE(item, nullptr);
  Tap(item->gameObject());
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->captionText()->text(), "High");
  EXPECT_EQ(chosen, (std::vector<int>{2}));

  // A tap outside the open list closes it and changes nothing.
  Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  TapAt({10, 10});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);

  // Setting 1 reports 1, the silent 0 reports nothing, and 9 becomes 2 and is reported because the
  // value was 0 by then. The leading 2 is the earlier tap on the item; closing the list from
  // outside added no entry.
  dropdown->SetValue(1);
  dropdown->SetValueWithoutNotify(0);
  dropdown->SetValue(9);  // clamped to the last option
  EXPECT_EQ(chosen, (std::vector<int>{2, 1, 2}));
}

// A vertical list of ten 80-unit rows in a 400x300 view.
class ScrollViewTest : public UITest {
 protected:
  void SetUp() override {
    Transform* canvas = NewCanvas();
    scroll = UIFactory::CreateScrollView("List", canvas, {400, 300});
    RectTransform* content = scroll->content();
    // Ten rows of 80 units make 800. Less the 300 units of the view, that leaves a scroll range of
    // 500, the end position the tests below expect.
    content->SetSizeDelta({0, 800});
    for (int i = 0; i < 10; ++i) {
      Button* row = UIFactory::CreateButton("Row" + std::to_string(i), content->transform(), "Row", {380, 76});
      // Anchored to the top middle of the content, so y runs down from 0: row 0 has its centre at
      // -40 and row 5 at -440. The buttons are 76 tall, which leaves a gap of 4 between rows.
      row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
      row->rectTransform()->SetAnchoredPosition({0, -40.f - 80.f * static_cast<float>(i)});
      rows.push_back(row);
    }
    // The layout has to be current before the viewport's rect is read and kept for the tests.
    ui().UpdateCanvases();
    view = RectTransformUtility::ScreenRect(*scroll->viewport());
  }
  // Spreads the movement over several frames so that the scroll view sees a real drag: {0, -120}
  // in 12 steps is 10 pixels a frame. The last step already lands on from + by, so the release
  // adds no movement. With steps at 0 there would be a press and a release but no move between
  // them.
  void Drag(Vector2 from, Vector2 by, int steps) {
    UIPointerDriver::PressAt(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      UIPointerDriver::MoveTo(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    UIPointerDriver::ReleaseAt(from + by);
    Frames(1);
  }
  ScrollRect* scroll = nullptr;
  std::vector<Button*> rows;
  // Screen rect of the viewport with y pointing up, so yMin() is its bottom edge.
  Rect view;
};

TEST_F(ScrollViewTest, ContentOutsideTheViewportIsClippedAndCannotBeTapped) {
  // Row 5 lies below the view (its centre at 440 units down a 300-unit view).
  int clicks = 0;
  rows[5]->onClick.AddListener([&] { ++clicks; });
  // The centre is computed from the layout alone and ignores clipping, so it can lie outside the
  // view. The assertion below makes sure that it does.
  const Vector2 hidden = RectTransformUtility::ScreenCenter(*rows[5]->rectTransform());
  ASSERT_LT(hidden.y, view.yMin());
  TapAt(hidden);
  EXPECT_EQ(clicks, 0);

  const DrawList2D& list = Draw();
  int clippedToView = 0;
  for (const DrawCommand2D& cmd : list.commands) {
    if (cmd.clip.width <= 0) continue;
    EXPECT_NEAR(cmd.clip.x, view.x, 0.01f);
    EXPECT_NEAR(cmd.clip.yMax(), view.yMax(), 0.01f);
    ++clippedToView;
  }
  // Without this the loop would also pass if no command carried a clip.
  EXPECT_GT(clippedToView, 0);
  // A 76-unit row that crosses the bottom edge reaches less than 80 below it. Row 4 spans 322 to
  // 398 units down, ending 98 below the edge, so drawing it would break this limit.
  for (const Vertex2D& v : list.vertices) {
    EXPECT_GE(v.position.y, view.yMin() - 80.f) << "rows wholly outside the view are not drawn at all";
  }

  // Scrolled to the bottom (normalized 0), it is tappable.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
  scroll->SetVerticalNormalizedPosition(0.f);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 500.f, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
  Frames(1);
  // Row 9 has no listener yet, so this tap leaves clicks at 0 and the second one brings it to 100.
  // After scrolling by 500 its centre is 760 - 500 = 260 units down the view.
  TapAt(RectTransformUtility::ScreenCenter(*rows[9]->rectTransform()));
  rows[9]->onClick.AddListener([&] { clicks += 100; });
  TapAt(RectTransformUtility::ScreenCenter(*rows[9]->rectTransform()));
  EXPECT_EQ(clicks, 100);
}

TEST_F(ScrollViewTest, PulledPastItsEdgeItSnapsBackAfterTheRelease) {
  // Pull the top of the list down by 120 pixels: elastic, so it follows less than the finger.
  Drag(view.center(), {0, -120}, 12);
  // Positive positions scroll down the list, so a pull past the top gives a negative one.
  const float pulled = scroll->content()->anchoredPosition().y;
  EXPECT_LT(pulled, -10.f);
  EXPECT_GT(pulled, -120.f) << "rubber-banded";
  Seconds(1.0);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.f, 0.5f);
  // The velocity must be exactly zero: the content comes to rest instead of creeping on.
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollViewTest, AFlingKeepsMovingAndSlowsDown) {
  const Vector2 from = view.center();
  UIPointerDriver::PressAt(from);
  Frames(1);
  for (int i = 1; i <= 4; ++i) {
    UIPointerDriver::MoveTo(from + Vector2{0, 50.f * static_cast<float>(i)});
    Frames(1);
  }
  // Four moves of 50 pixels stay inside the range of 0 to 500, so no rubber band applies and the
  // content follows one to one.
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 200.f, 0.5f) << "the content stays under the finger";
  UIPointerDriver::ReleaseAt(from + Vector2{0, 200});
  Frames(1);
  const float atRelease = scroll->content()->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0.f);
  Frames(10);
  const float later = scroll->content()->anchoredPosition().y;
  EXPECT_GT(later, atRelease) << "inertia";
  const float speedLater = scroll->velocity().y;
  Seconds(3.0);
  EXPECT_LT(scroll->velocity().y, speedLater);
  // 500 is the end of the range, and the extra half unit is tolerance for the settling.
  EXPECT_LE(scroll->content()->anchoredPosition().y, 500.5f) << "never left past the end once settled";
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsTheViewUnderThePointer) {
  // The wheel acts on what lies under the pointer, so the pointer is brought there and routed
  // first.
  UIPointerDriver::MoveTo(view.center());
  Frames(1);
  InputSystem& input = world().System<InputSystem>();
  input.InjectScroll({0, -2});  // two notches towards the user: further down the list
  Frames(1);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 2.f * scroll->scrollSensitivity, 0.01f);
  // Five notches back after two forward aim three notches above the top, which the elastic edge
  // has to undo within the second.
  input.InjectScroll({0, 5});
  Seconds(1.0);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.f, 0.5f) << "scrolled past the top, it springs back";
}

TEST_F(ScrollViewTest, DraggingAcrossAButtonScrollsWithoutClickingIt) {
  int clicks = 0;
  rows[1]->onClick.AddListener([&] { ++clicks; });
  const Vector2 onRow = RectTransformUtility::ScreenCenter(*rows[1]->rectTransform());
  // The row travels with the finger, so the release still happens over the same button. That no
  // click follows is due to the scroll having taken over the press, not to a miss.
  Drag(onRow, {0, 60}, 6);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll->content()->anchoredPosition().y, 30.f);
  EXPECT_FALSE(rows[1]->isPointerDown());
}

}  // namespace
}  // namespace engine
