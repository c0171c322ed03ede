// Pointer routing: the top-most target across canvases and inside one, canvas groups that block or let through,
// interactability, listeners, drags, several fingers, and the back button.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UITest.h"

namespace engine {
namespace {

using crag::testing::UITest;

// Counts the clicks of a button.
struct Clicks {
  // The listener captures this, so the counter must stay at its address and live for as long as
  // the button can still be clicked.
  explicit Clicks(Button* button) { button->onClick.AddListener([this] { ++count; }); }
  int count = 0;
};

// Records the pointer events an object receives.
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(PointerEventData& e) override {
    events.push_back("begin");
    // The press position is kept apart from the current position, because by the time a drag
    // begins the pointer has already moved away from where it went down.
    beginPress = e.pressPosition;
  }
  void OnDrag(PointerEventData& e) override {
    events.push_back("drag");
    // Summed so that a test can compare all the deltas together with the pointer's whole travel.
    dragSum += e.delta;
  }
  void OnEndDrag(PointerEventData& e) override {
    events.push_back("end");
    endPosition = e.position;
  }
  std::vector<std::string> events;
  Vector2 dragSum;
  Vector2 beginPress;
  Vector2 endPosition;
};

int Count(const std::vector<std::string>& events, const std::string& name) {
  int n = 0;
  for (const auto& e : events) n += e == name ? 1 : 0;
  return n;
}

TEST_F(UITest, ClicksGoToTheTopMostCanvasBySortingOrder) {
  // Made first but sorted above: creation order must not decide.
  Transform* top = NewCanvas(5, "Top");
  Transform* bottom = NewCanvas(0, "Bottom");
  // As large as the 960x540 screen, so a tap that misses the button on the other canvas lands
  // here.
  Button* under = UIFactory::CreateButton("Under", bottom, "Under", {960, 540});
  // Centred, it spans x 380..580 and y 220..320, which leaves (50, 50) to the canvas below.
  Button* over = UIFactory::CreateButton("Over", top, "Over", {200, 100});
  Clicks underClicks(under), overClicks(over);

  Tap(over->gameObject());
  EXPECT_EQ(overClicks.count, 1);
  EXPECT_EQ(underClicks.count, 0);

  TapAt({50, 50});  // outside the top canvas's button
  EXPECT_EQ(underClicks.count, 1);

  // -1 is below the other canvas's 0, so the two swap places while both stay alive.
  top->GetComponent<Canvas>()->SetSortingOrder(-1);
  Tap(over->gameObject());
  EXPECT_EQ(overClicks.count, 1) << "now drawn below, so the full-screen button takes it";
  EXPECT_EQ(underClicks.count, 2);
}

TEST_F(UITest, RaycastsSeeWhereEachLayoutPassLeftTheTargets) {
  // Hit tests reuse what they worked out for a pass's targets (the mouse's buttons all test the same point each
  // frame); a rect moved or turned between passes must be hit where it is now.
  Transform* canvas = NewCanvas();
  Image* image = UIFactory::CreateImage("Target", canvas, Color::white(), {100, 100});
  std::vector<RaycastResult> hits;
  // Only the front hit counts, as that is the top-most target. The vector is reused between calls,
  // so the false expectations also rely on Raycast dropping the hits of the call before.
  auto hitAt = [&](Vector2 point) {
    ui().Raycast(point, hits);
    return !hits.empty() && hits.front().gameObject.get() == image->gameObject();
  };
  // Layout must run before each group of raycasts, since hit tests see the rects as the last pass
  // left them.
  ui().UpdateCanvases();
  EXPECT_TRUE(hitAt({480, 270}));
  // 40 across and 30 up from the centre is inside the half size of 50; (600, 270) is 120 away and
  // outside.
  EXPECT_TRUE(hitAt({520, 300}));
  EXPECT_FALSE(hitAt({600, 270}));

  // The centre moves from (480, 270) to (600, 270), so the two points must swap their answers.
  image->rectTransform()->SetAnchoredPosition({120, 0});
  ui().UpdateCanvases();
  EXPECT_FALSE(hitAt({480, 270}));
  EXPECT_TRUE(hitAt({600, 270}));

  // Both points below change sides with the turn. (600, 335) is 65 above the centre, outside the
  // upright square's 50 but under the turned corner's 70.7. (645, 310) is 45 and 40 away, inside
  // the upright square, but 45 + 40 = 85 exceeds 70.7, so it is outside the turned one.
  image->rectTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
  ui().UpdateCanvases();
  EXPECT_TRUE(hitAt({600, 335})) << "the turned square's corner now reaches up to 70.7 from its centre";
  EXPECT_FALSE(hitAt({645, 310})) << "and its side no longer does";
}

TEST_F(UITest, RaycastsFollowTargetsWhoseListPlaceChangesBetweenPasses) {
  // A pass lists nodes in order; hiding or showing an earlier sibling moves every later one to another place.
  Transform* canvas = NewCanvas();
  // The three images are centred at x 280, 480 and 680 and are 100 wide, so they never overlap and
  // a centre can only hit its own image.
  Image* a = UIFactory::CreateImage("A", canvas, Color::white(), {100, 100});
  a->rectTransform()->SetAnchoredPosition({-200, 0});
  Image* b = UIFactory::CreateImage("B", canvas, Color::white(), {100, 100});
  Image* c = UIFactory::CreateImage("C", canvas, Color::white(), {100, 100});
  c->rectTransform()->SetAnchoredPosition({200, 0});
  std::vector<RaycastResult> hits;
  auto hitAt = [&](Vector2 point) -> GameObject* {
    ui().Raycast(point, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  };
  // Either pointer may be null, which means that the step hides or shows nothing.
  struct Step {
    const char* what;
    GameObject* hide;
    GameObject* show;
  };
  // The steps build on each other, so their order matters. C's place among the shown images goes
  // 2, 1, 0, 1, 2, while C itself never moves on screen; a hit test that remembered results by
  // place would answer with the wrong image.
  const Step steps[] = {{"all shown", nullptr, nullptr},
                        {"the first hidden", a->gameObject(), nullptr},
                        {"the middle hidden too", b->gameObject(), nullptr},
                        {"the first back", nullptr, a->gameObject()},
                        {"all back", nullptr, b->gameObject()}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.hide) step.hide->SetActive(false);
    if (step.show) step.show->SetActive(true);
    // One pass per step, so that each list is compared with the one directly before it.
    ui().UpdateCanvases();
    for (Image* image : {a, b, c}) {
      // Nothing lies behind the images, so the centre of a hidden one must give no hit at all.
      GameObject* expected = image->gameObject()->activeInHierarchy() ? image->gameObject() : nullptr;
      EXPECT_EQ(hitAt(RectTransformUtility::ScreenCenter(*image->rectTransform())), expected) << image->name();
    }
  }
}

TEST_F(UITest, LaterSiblingsAreOnTopUntilReordered) {
  Transform* canvas = NewCanvas();
  Button* first = UIFactory::CreateButton("First", canvas, "1", {200, 100});
  Button* second = UIFactory::CreateButton("Second", canvas, "2", {200, 100});
  Clicks a(first), b(second);
  // Both buttons share one centre, so tapping at the first one really presses whichever is on top,
  // here the second.
  Tap(first->gameObject());
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(a.count, 0);
  // As first sibling it is now drawn before the other button and so lies under it; the same tap
  // changes its receiver.
  second->rectTransform()->SetAsFirstSibling();
  Tap(first->gameObject());
  EXPECT_EQ(a.count, 1);
}

TEST_F(UITest, ABlockingCanvasGroupStopsClicksFromReachingWhatIsBelow) {
  Transform* canvas = NewCanvas();
  Button* garageButton = UIFactory::CreateButton("Play", canvas, "Play", {200, 100});
  Clicks clicks(garageButton);
  // A pop-up over it: its dimmed backdrop is a raycast target.
  Image* popup = UIFactory::CreateImage("Popup", canvas, {0, 0, 0, 0.5f}, {600, 400});
  // The group sits on the pop-up, so it governs the backdrop and the OK button inside it, but not
  // the garage button, which is a sibling.
  auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
  Button* popupButton = UIFactory::CreateButton("Ok", popup->transform(), "OK", {100, 50});
  // OK spans 125 to 175 below the centre: still inside the 400-high pop-up, but clear of the
  // garage button, which reaches only 50 down. The two taps below therefore test different points.
  popupButton->rectTransform()->SetAnchoredPosition({0, -150});
  Clicks popupClicks(popupButton);

  struct Case {
    const char* name;
    bool interactable;
    bool blocksRaycasts;
    int garageClicks;  // after tapping where the garage button is
  };
  // The middle row is the one that tells the flags apart: a group that is not interactable still
  // swallows the tap on its backdrop. Only when blocksRaycasts is off does the garage button get
  // its click.
  const Case cases[] = {
      {"shown", true, true, 0},
      {"fading out: not interactable, still blocking", false, true, 0},
      {"hidden for input: pointers fall through", false, false, 1},
  };
  for (const Case& c : cases) {
    group->SetInteractable(c.interactable);
    group->SetBlocksRaycasts(c.blocksRaycasts);
    // The counters start again for each case, so an expected 1 cannot come from an earlier row.
    clicks.count = 0;
    popupClicks.count = 0;
    Tap(garageButton->gameObject());
    EXPECT_EQ(clicks.count, c.garageClicks) << c.name;
    Tap(popupButton->gameObject());
    // The pop-up's own button needs both flags: blocksRaycasts to be hit at all, and interactable
    // to accept the click.
    EXPECT_EQ(popupClicks.count, c.interactable && c.blocksRaycasts ? 1 : 0) << c.name;
  }
}

TEST_F(UITest, NestedCanvasGroupsCombineUnlessOneIgnoresItsParents) {
  Transform* canvas = NewCanvas();
  RectTransform* screen = UIFactory::CreateRect("Screen", canvas, {960, 540});
  auto* outer = screen->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* card = UIFactory::CreateRect("Card", screen->transform(), {400, 300});
  auto* inner = card->gameObject()->AddComponent<CanvasGroup>();
  Button* buy = UIFactory::CreateButton("Buy", card->transform(), "Buy");
  Clicks clicks(buy);

  // The inner group stays interactable here, so a refusal can only come from the outer one.
  outer->SetInteractable(false);
  Tap(buy->gameObject());
  EXPECT_EQ(clicks.count, 0) << "an outer group's interactable false reaches every button inside";
  EXPECT_FALSE(buy->IsInteractable());
  EXPECT_EQ(buy->currentSelectionState(), Selectable::SelectionState::Disabled);

  // Now the walk up the parents stops at the inner group. Its own flag is still true, so the
  // button works although the outer group is off.
  inner->SetIgnoreParentGroups(true);
  Tap(buy->gameObject());
  EXPECT_EQ(clicks.count, 1);

  // Parents count again from here, so that the alphas multiply: 0.5 * 0.5 = 0.25.
  inner->SetIgnoreParentGroups(false);
  outer->SetInteractable(true);
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(buy->gameObject()), 0.25f);
  // With the inner group out of the product, only the outer 0.5 is left.
  inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(buy->gameObject()), 0.5f) << "a disabled group has no effect";
}

TEST_F(UITest, ANonInteractableButtonIgnoresClicksButItsEventCanStillBeInvoked) {
  Transform* canvas = NewCanvas();
  Button* button = UIFactory::CreateButton("Continue", canvas, "Continue");
  Clicks clicks(button);
  button->SetInteractable(false);
  Tap(button->gameObject());
  // Click goes through the same checks as a pointer click, while onClick.Invoke below calls the
  // listeners directly and bypasses them.
  button->Click();
  EXPECT_EQ(clicks.count, 0);
  button->onClick.Invoke();
  EXPECT_EQ(clicks.count, 1);
  button->SetInteractable(true);
  Tap(button->gameObject());
  button->Click();
  // One from the Invoke above, one from the tap and one from Click.
  EXPECT_EQ(clicks.count, 3);
  button->gameObject()->SetActive(false);
  button->Click();
  EXPECT_EQ(clicks.count, 3) << "an inactive button is not clicked from code either";
}

// An authored click target: the pause control of the HUD.
class Pauser final : public Behaviour {
 public:
  void PauseGame() { ++pauses; }
  int pauses = 0;
};

TEST_F(UITest, RemoveAllListenersKeepsTheAuthoredClickList) {
  Transform* canvas = NewCanvas();
  Button* button = UIFactory::CreateButton("Pause", canvas, "II");
  auto* pauser = button->gameObject()->AddComponent<Pauser>();
  // The target is a component on the button's own object, which matters for the copy made below.
  // The name given here is what GetPersistentMethodName returns.
  button->onClick.AddPersistentListener(pauser, &Pauser::PauseGame, "PauseGame");
  int runtime = 0;
  // The two runtime listeners add 1 and 10, so the total shows which of them ran: 11 for both,
  // then 21 once only the second is left.
  const ListenerId id = button->onClick.AddListener([&] { ++runtime; });
  button->onClick.AddListener([&] { runtime += 10; });

  Tap(button->gameObject());
  EXPECT_EQ(pauser->pauses, 1);
  EXPECT_EQ(runtime, 11);

  EXPECT_TRUE(button->onClick.RemoveListener(id));
  // An id is good for one removal; the second attempt finds nothing and says so.
  EXPECT_FALSE(button->onClick.RemoveListener(id));
  Tap(button->gameObject());
  EXPECT_EQ(runtime, 21);

  button->onClick.RemoveAllListeners();
  // The third tap: the persistent listener has now run three times, while the runtime total stays
  // at 21.
  Tap(button->gameObject());
  EXPECT_EQ(pauser->pauses, 3) << "persistent listeners survive RemoveAllListeners";
  EXPECT_EQ(runtime, 21);
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
  EXPECT_EQ(button->onClick.GetPersistentMethodName(0), "PauseGame");

  // A copy of the button calls its own copy of the target, and none of the original's runtime listeners.
  button->onClick.AddListener([&] { ++runtime; });
  // Set back to zero so that a call reaching the original through the copy would show.
  pauser->pauses = 0;
  GameObject* copy = world().Instantiate(*button->gameObject(), canvas);
  auto* copiedPauser = copy->GetComponent<Pauser>();
  // Invoke needs no hit test, so it does not matter that the copy lies over the original.
  copy->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(copiedPauser->pauses, 1);
  EXPECT_EQ(pauser->pauses, 0);
  EXPECT_EQ(runtime, 21);
}

TEST_F(UITest, EachCopyOfAScreenTemplateWorksOnItsOwn) {
  // A screen authored once as a template, its button wired to the screen's own controller.
  GameObject* screen = world().CreateTemplate("PauseMenu");
  // The controller is on the template's root and the button two levels below, so each copy must
  // have its listener pointed at the matching component of its own tree.
  auto* controller = screen->AddComponent<Pauser>();
  Canvas* canvas = UIFactory::CreateCanvas("Canvas", 3, screen->transform());
  Button* resume = UIFactory::CreateButton("Resume", canvas->transform(), "Resume");
  resume->onClick.AddPersistentListener(controller, &Pauser::PauseGame, "PauseGame");

  GameObject* first = world().Instantiate(*screen);
  GameObject* second = world().Instantiate(*screen);
  // Find follows child names from the copy's root, so the path depends on the names given to the
  // canvas and the button above.
  Transform* secondButton = second->transform()->Find("Canvas/Resume");
  ASSERT_NE(secondButton, nullptr);
  // Both copies start in the same place with the same sorting order 3. Moving one button away lets
  // each tap choose its copy.
  secondButton->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0, -150});

  Tap(first->transform()->Find("Canvas/Resume")->gameObject());
  Tap(secondButton->gameObject());
  // One tap on the first copy and two on the second give different counts, so swapped targets
  // would be noticed.
  Tap(secondButton->gameObject());
  EXPECT_EQ(first->GetComponent<Pauser>()->pauses, 1);
  EXPECT_EQ(second->GetComponent<Pauser>()->pauses, 2);
  EXPECT_EQ(controller->pauses, 0) << "the template itself is never shown or clicked";
}

TEST_F(UITest, ListenersAddedOrRemovedDuringAClickTakeEffectNextTime) {
  Transform* canvas = NewCanvas();
  Button* button = UIFactory::CreateButton("B", canvas, "B");
  int late = 0, second = 0;
  // Declared ahead and captured by reference, because the first listener has to remove one that is
  // only added after it.
  ListenerId secondId = 0;
  button->onClick.AddListener([&] {
    button->onClick.AddListener([&] { ++late; });
    button->onClick.RemoveListener(secondId);
  });
  secondId = button->onClick.AddListener([&] { ++second; });
  // A call runs the listeners that were there when it started. The first one adds a listener and
  // removes the second, yet the new one waits and the removed one still runs.
  button->onClick.Invoke();
  EXPECT_EQ(late, 0);
  EXPECT_EQ(second, 1) << "removed during the call, still called by it";
  // The first listener adds another late listener during this call too. That one waits as well, so
  // late is 1 and not 2.
  button->onClick.Invoke();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(UITest, DragsDeliverDeltasThatAddUpAndEndAtTheRelease) {
  Transform* canvas = NewCanvas();
  Image* pad = UIFactory::CreateImage("Pad", canvas, Color::white(), {400, 300});
  auto* recorder = pad->gameObject()->AddComponent<PointerRecorder>();
  const Vector2 start = RectTransformUtility::ScreenCenter(*pad->rectTransform());
  UIPointerDriver::PressAt(start);
  // Injected input turns into events when a frame runs. The pointer arrives and presses in the
  // same frame, and enter has to come before down.
  Frames(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"enter", "down"}));
  // Each step is about 3.2 units long, so the drag cannot begin on the first one: the 5.7 units in
  // SmallMovesStayAClick are still a click. Ten steps add up to (30, -10).
  for (int i = 1; i <= 10; ++i) {
    UIPointerDriver::MoveTo(start + Vector2{3.f * static_cast<float>(i), -1.f * static_cast<float>(i)});
    Frames(1);
  }
  const Vector2 end = start + Vector2{30, -10};
  UIPointerDriver::ReleaseAt(end);
  Frames(1);

  EXPECT_EQ(Count(recorder->events, "begin"), 1);
  // A lower bound, since the first of the ten moves pass before the drag has begun and give no
  // event of their own.
  EXPECT_GE(Count(recorder->events, "drag"), 6);
  EXPECT_EQ(Count(recorder->events, "end"), 1);
  // The end of the drag is the last thing the object hears, after any pointer up.
  EXPECT_EQ(recorder->events.back(), "end");
  // The drag reports where the finger went down, not where it crossed the threshold.
  EXPECT_EQ(recorder->beginPress, start);
  EXPECT_NEAR(recorder->dragSum.x, 30.f, 1e-3f) << "the movement before the threshold belongs to the drag too";
  EXPECT_NEAR(recorder->dragSum.y, -10.f, 1e-3f);
  EXPECT_EQ(recorder->endPosition, end);
}

TEST_F(UITest, SmallMovesStayAClick) {
  Transform* canvas = NewCanvas();
  Image* pad = UIFactory::CreateImage("Pad", canvas, Color::white(), {400, 300});
  auto* recorder = pad->gameObject()->AddComponent<PointerRecorder>();
  const Vector2 start = RectTransformUtility::ScreenCenter(*pad->rectTransform());
  UIPointerDriver::PressAt(start);
  Frames(1);
  // About 5.7 units from the press and well inside the pad, so the pointer has moved but neither
  // leaves its target nor starts a drag.
  UIPointerDriver::MoveTo(start + Vector2{4, 4});
  Frames(1);
  UIPointerDriver::ReleaseAt(start + Vector2{4, 4});
  Frames(1);
  EXPECT_EQ(Count(recorder->events, "begin"), 0);
  EXPECT_EQ(Count(recorder->events, "click"), 1);
}

TEST_F(UITest, EnterAndExitFollowTheHoveringMouse) {
  Transform* canvas = NewCanvas();
  Image* a = UIFactory::CreateImage("A", canvas, Color::white(), {100, 100});
  a->rectTransform()->SetAnchoredPosition({-200, 0});
  Image* b = UIFactory::CreateImage("B", canvas, Color::white(), {100, 100});
  b->rectTransform()->SetAnchoredPosition({200, 0});
  auto* ra = a->gameObject()->AddComponent<PointerRecorder>();
  auto* rb = b->gameObject()->AddComponent<PointerRecorder>();
  UIPointerDriver::MoveTo(RectTransformUtility::ScreenCenter(*a->rectTransform()));
  Frames(1);
  // The mouse jumps from one image to the other within a single frame, and both the exit and the
  // enter must come out of it.
  UIPointerDriver::MoveTo(RectTransformUtility::ScreenCenter(*b->rectTransform()));
  Frames(1);
  EXPECT_EQ(ra->events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(rb->events, (std::vector<std::string>{"enter"}));
  EXPECT_TRUE(ui().eventSystem().IsPointerOverGameObject());
  b->gameObject()->SetActive(false);
  // The mouse does not move here. What it hovers is worked out again when a frame runs, which is
  // how the hidden image is let go.
  Frames(1);
  EXPECT_FALSE(ui().eventSystem().IsPointerOverGameObject());
}

TEST_F(UITest, EachFingerIsItsOwnPointer) {
  Transform* canvas = NewCanvas();
  Button* gas = UIFactory::CreateButton("Gas", canvas, "Gas", {150, 150});
  gas->rectTransform()->SetAnchoredPosition({300, -150});
  Button* brake = UIFactory::CreateButton("Brake", canvas, "Brake", {150, 150});
  brake->rectTransform()->SetAnchoredPosition({-300, -150});
  Clicks gasClicks(gas), brakeClicks(brake);
  InputSystem& input = world().System<InputSystem>();
  const Vector2 g = RectTransformUtility::ScreenCenter(*gas->rectTransform());
  const Vector2 b = RectTransformUtility::ScreenCenter(*brake->rectTransform());

  // Both fingers go down in the same frame, and each must press its own button. The buttons lie
  // 600 units apart and are 150 wide, so neither touch can reach the other's target.
  input.InjectTouch(1, TouchPhase::Began, g);
  input.InjectTouch(2, TouchPhase::Began, b);
  Frames(1);
  EXPECT_TRUE(gas->isPointerDown());
  EXPECT_TRUE(brake->isPointerDown());
  input.InjectTouch(1, TouchPhase::Ended, g);
  Frames(1);
  EXPECT_EQ(gasClicks.count, 1);
  EXPECT_TRUE(brake->isPointerDown()) << "the other finger still holds the brake";
  // Slid off the brake onto the gas before lifting: no click on either.
  input.InjectTouch(2, TouchPhase::Moved, g);
  Frames(1);
  // A click needs the press and the release on the same object. This finger pressed the brake and
  // lifts over the gas, so neither counter moves.
  input.InjectTouch(2, TouchPhase::Ended, g);
  Frames(1);
  EXPECT_EQ(brakeClicks.count, 0);
  EXPECT_EQ(gasClicks.count, 1);
  // A cancelled touch never clicks.
  input.InjectTouch(3, TouchPhase::Began, g);
  Frames(1);
  // The touch ends over the button it began on, so only the cancelled phase keeps it from being a
  // click.
  input.InjectTouch(3, TouchPhase::Canceled, g);
  Frames(1);
  EXPECT_EQ(gasClicks.count, 1);
}

TEST_F(UITest, EscapeIsTheBackButton) {
  int backs = 0;
  Subscription back = ui().eventSystem().OnBackButton().Subscribe([&] { ++backs; });
  InputSystem& input = world().System<InputSystem>();
  input.InjectKey(KeyCode::Escape, true);
  // Three frames with the key held; an event sent on every frame would count 3.
  Frames(3);
  input.InjectKey(KeyCode::Escape, false);
  Frames(1);
  EXPECT_EQ(backs, 1) << "once per press, not per frame held";
}

TEST_F(UITest, AButtonTintsItsGraphicByState) {
  Transform* canvas = NewCanvas();
  Button* button = UIFactory::CreateButton("Buy", canvas, "Buy");
  ColorBlock colors;
  // With no fade the tint reaches its target at once and can be compared exactly after one frame.
  colors.fadeDuration = 0.f;
  colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
  colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.4f};
  button->SetColors(colors);
  Graphic* graphic = button->targetGraphic();
  const Vector2 centre = RectTransformUtility::ScreenCenter(*button->rectTransform());
  // Moving without a press only hovers, which gives the highlighted tint.
  UIPointerDriver::MoveTo(centre);
  Frames(1);
  EXPECT_EQ(graphic->tint(), colors.highlightedColor);
  UIPointerDriver::PressAt(centre);
  Frames(1);
  EXPECT_EQ(graphic->tint(), colors.pressedColor);
  UIPointerDriver::ReleaseAt(centre);
  Frames(1);
  // The pointer is still over the button after the release, so being selected takes precedence
  // over being hovered.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected) << "the press selected it";
  button->SetInteractable(false);
  // No frame runs in between: the disabled tint is applied by the setter itself.
  EXPECT_EQ(graphic->tint(), colors.disabledColor);
  // This is the colour the button was created with; tint and colour are held separately, so state
  // changes can come and go without losing it.
  EXPECT_EQ(graphic->color(), (Color{0.298f, 0.686f, 0.314f, 1.f})) << "the tint leaves the graphic's own colour alone";
}

TEST_F(UITest, APressSelectsAndSelectCanBeCalledFromCode) {
  Transform* canvas = NewCanvas();
  Button* garage = UIFactory::CreateButton("GarageTab", canvas, "Garage", {200, 80});
  garage->rectTransform()->SetAnchoredPosition({-150, 0});
  Button* upgrades = UIFactory::CreateButton("UpgradesTab", canvas, "Upgrades", {200, 80});
  upgrades->rectTransform()->SetAnchoredPosition({150, 0});
  // Selecting from code takes effect at once, without a frame.
  garage->Select();
  EXPECT_EQ(ui().eventSystem().currentSelectedGameObject(), garage->gameObject());
  EXPECT_TRUE(garage->hasSelection());
  // Only one object is selected at a time, so the press on one tab also takes the selection from
  // the other.
  Tap(upgrades->gameObject());
  EXPECT_EQ(ui().eventSystem().currentSelectedGameObject(), upgrades->gameObject());
  EXPECT_FALSE(garage->hasSelection());
  // The tabs span x 230..430 and 530..730 around the middle of the screen, so (5, 5) hits neither.
  TapAt({5, 5});
  EXPECT_EQ(ui().eventSystem().currentSelectedGameObject(), nullptr) << "a press on nothing clears the selection";
}

}  // namespace
}  // namespace engine
