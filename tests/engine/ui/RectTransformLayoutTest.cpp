// Rect layout: anchors and sizes under the canvas scaler at several screens, the Transform kept in step,
// reparenting that keeps placement, and the layout groups.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITest.h"

namespace engine {
namespace {

using crag::testing::UITest;

// Builds small canvases out of UIFactory elements and compares the rects they end up with against
// figures worked out by hand or measured from the content. A window size becomes a scale factor,
// the scale gives the canvas its size in units, and anchors, pivots and size deltas turn that into
// each element's rect. ScreenRect reads the result in window pixels, while rect() and
// localPosition() read it in the element's own units. Tests that read rect() or localPosition()
// after a layout change call UpdateCanvases first. The tolerance of a hundredth absorbs float
// rounding and literals cut to four decimals, such as 106.6667.
constexpr float kTolerance = 0.01f;

// Compares field by field with non-fatal checks, so one call can report a wrong position and a
// wrong size together, and a loop over screens runs on to the end. The label is what tells the
// failures apart.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
  EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
  EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

// Rects are x, y, width, height with y growing upwards, so the pause button's y of 450 on a
// 540-high screen lies near the top. The layout pass test reuses the table for its screen sizes
// and names alone.
struct Screenful {
  const char* name;
  int width, height;
  Rect pause, pedal, banner, panel;  // expected window-pixel rects of the four elements below
};

// The HUD-like elements: a pause button 50 units in from the top-right corner, a pedal 20 units in from the
// bottom-left, a banner across the top with 20-unit margins, and a centred 400x300 panel. The canvas is 960x540
// units scaled by min(w/960, h/540), so it grows along the screen's longer side.
const Screenful kScreens[] = {
    {"960x540", 960, 540, {870, 450, 80, 80}, {20, 20, 150, 150}, {20, 470, 920, 60}, {280, 120, 400, 300}},
    {"1280x720", 1280, 720, {1160, 600, 106.6667f, 106.6667f}, {26.6667f, 26.6667f, 200, 200},
     {26.6667f, 626.6667f, 1226.6667f, 80}, {373.3333f, 160, 533.3333f, 400}},
    {"1920x1080", 1920, 1080, {1740, 900, 160, 160}, {40, 40, 300, 300}, {40, 940, 1840, 120}, {560, 240, 800, 600}},
    {"portrait 1080x1920", 1080, 1920, {978.75f, 1818.75f, 90, 90}, {22.5f, 22.5f, 168.75f, 168.75f},
     {22.5f, 1841.25f, 1035, 67.5f}, {315, 791.25f, 450, 337.5f}},
    {"wide 2400x1080", 2400, 1080, {2220, 900, 160, 160}, {40, 40, 300, 300}, {40, 940, 2320, 120},
     {800, 240, 800, 600}},
};

// The elements are authored once and only the screen size changes afterwards, so nothing may stay
// cached from the previous screen. On 2400x1080 the scale is min(2.5, 2) = 2 and the canvas is
// 1200x540 units; the banner is then (1200 - 40) * 2 = 2320 pixels wide, while the panel keeps 400
// * 2 = 800.
TEST_F(UITest, AnchorsAndSizesFollowTheScreenThroughTheScaler) {
  Transform* canvas = NewCanvas();
  RectTransform* pause = UIFactory::CreateRect("Pause", canvas, {80, 80});
  pause->SetAnchors({1, 1}, {1, 1});
  pause->SetAnchoredPosition({-50, -50});
  RectTransform* pedal = UIFactory::CreateRect("Pedal", canvas, {150, 150});
  pedal->SetAnchors({0, 0}, {0, 0});
  pedal->SetPivot({0, 0});
  pedal->SetAnchoredPosition({20, 20});
  RectTransform* banner = UIFactory::CreateRect("Banner", canvas);
  banner->SetAnchors({0, 1}, {1, 1});
  banner->SetPivot({0.5f, 1});
  // With anchors stretched across the width, x is added to the parent's width (960 - 40 = 920),
  // whereas y is the plain height because both anchors share the same y. The pivot on the top edge
  // makes the -10 below a gap from the canvas top: 540 - 10 - 60 puts the bottom at 470.
  banner->SetSizeDelta({-40, 60});
  banner->SetAnchoredPosition({0, -10});
  RectTransform* panel = UIFactory::CreateRect("Panel", canvas, {400, 300});

  for (const Screenful& s : kScreens) {
    Screen::SetSize(s.width, s.height);
    ExpectRect(ScreenRect(pause), s.pause, std::string(s.name) + " pause");
    ExpectRect(ScreenRect(pedal), s.pedal, std::string(s.name) + " pedal");
    ExpectRect(ScreenRect(banner), s.banner, std::string(s.name) + " banner");
    ExpectRect(ScreenRect(panel), s.panel, std::string(s.name) + " panel");
  }
}

// Calls the calculation on a bare scaler, with no canvas or window involved. For 1080x1920 the two
// ratios are 1080/960 = 1.125 and 1920/540 = 3.556: Expand takes the smaller and Shrink the
// larger. For 1920x540 they are 2 and 1, and a match of 0.5 gives their geometric mean, 1.4142,
// not the average 1.5.
TEST_F(UITest, ScalerModesChooseTheScaleFactor) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int width, height;
    float expected;
  };
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::Expand, 0, 1920, 1080, 2.f},
      {CanvasScaler::ScreenMatchMode::Expand, 0, 1080, 1920, 1.125f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0, 1080, 1920, 1920.f / 540.f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1920, 540, 2.f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1920, 540, 1.f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1920, 540, std::sqrt(2.f)},
  };
  CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height, 96.f), c.expected, 1e-4f)
        << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(UITest, TransformAndRectStayInStepBothWays) {
  Transform* canvas = NewCanvas();
  RectTransform* rt = UIFactory::CreateRect("Box", canvas, {100, 50});
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition({100, 40});
  // The pivot relative to the canvas centre: (-480 + 100, -270 + 40).
  EXPECT_EQ(rt->transform()->localPosition(), (Vector3{-380, -230, 0}));

  // A tween or game code moving the Transform directly moves the rect too.
  rt->transform()->SetLocalPosition({-300, -200, 5});
  // The inverse of the conversion above: the anchor is the canvas's bottom-left corner, so -300 +
  // 480 = 180 and -200 + 270 = 70. Both accessors describe one placement, so a write through
  // either has to show in the other.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{180, 70}));
  EXPECT_EQ(rt->anchoredPosition3D().z, 5.f);

  // World placement: a screen-space canvas's world is window pixels.
  const Vector3 world = rt->transform()->position();
  EXPECT_NEAR(world.x, 180, kTolerance);
  EXPECT_NEAR(world.y, 70, kTolerance);
  Vector3 corners[4];
  rt->GetWorldCorners(corners);
  // Corner 0 is the bottom-left and corner 2 the top-right. The pivot is in the middle of a 100x50
  // box, giving 180 - 50 = 130 and 70 + 25 = 95.
  EXPECT_NEAR(corners[0].x, 130, kTolerance);
  EXPECT_NEAR(corners[2].y, 95, kTolerance);

  // The screen point maps back to the rect's local space.
  Vector2 local;
  // This one is fatal on failure because the checks below read the output value. Local points are
  // measured from the pivot, so (190, 75) less (180, 70) is (10, 5).
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {190, 75}, nullptr, local));
  EXPECT_NEAR(local.x, 10, kTolerance);
  EXPECT_NEAR(local.y, 5, kTolerance);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {229, 94}));
  // The right edge is at 180 + 50 = 230, so the two probes sit one pixel on either side of it,
  // both just under the top edge at 95.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {231, 94}));
}

TEST_F(UITest, TheLayoutPassPlacesNestedRectsExactlyWhereTheirOwnAccessorsDo) {
  // The pass hands each rect its parent's rect rather than recomputing the chain above it: the Transforms it
  // writes must match what each rect computes on its own to the bit, at every screen, with one rect moved
  // directly (a tween) in between.
  struct Level {
    // Anchors are fractions of the parent's rect and sizeDelta is added to the span between them.
    // At 960x540 the first level is 960 - 40 = 920 wide, and the second is 0.6 * 920 + 12 = 564.
    // Fractions such as 0.1 and 0.7 have no exact float form, so doing the same sums in another
    // order can change the last bits.
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
  };
  const Level levels[] = {
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -30}, {3, -7}},
      {{0.1f, 0.2f}, {0.7f, 0.9f}, {0, 1}, {12, -5}, {-11.5f, 4.25f}},
      {{1, 0}, {1, 0}, {1, 0}, {80, 45}, {-6, 9}},
      {{0.25f, 0.25f}, {0.75f, 0.75f}, {0.3f, 0.6f}, {0, 0}, {1.5f, 2.5f}},
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-10, 20}, {0, -3}},
  };
  std::vector<RectTransform*> chain;
  Transform* parent = NewCanvas();
  for (const Level& l : levels) {
    RectTransform* rt = UIFactory::CreateRect("Level" + std::to_string(chain.size()), parent);
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.sizeDelta);
    rt->SetAnchoredPosition(l.position);
    chain.push_back(rt);
    parent = rt->transform();
  }
  for (const Screenful& s : kScreens) {
    Screen::SetSize(s.width, s.height);
    // The move comes before the pass, and its distance follows the screen width (x is 13 at 960
    // and 26 at 1920), so the pass meets a fresh direct write in the middle of the chain on
    // screens of different widths. The levels below it must still agree.
    chain[2]->transform()->SetLocalPosition(Vector3{13.f, -2.f, 1.f} * static_cast<float>(s.width) / 960.f);
    ui().UpdateCanvases();
    for (std::size_t i = 0; i < chain.size(); ++i) {
      // The left side is what the pass stored in the Transform and the right side is what the rect
      // computes for itself. Exact equality is intended: a tolerance would hide the two paths
      // drifting apart.
      EXPECT_EQ(chain[i]->transform()->localPosition(), chain[i]->localPosition()) << s.name << " level " << i;
    }
  }
}

TEST_F(UITest, ReparentingKeepsTheRectWhereItIs) {
  Transform* canvas = NewCanvas();
  RectTransform* left = UIFactory::CreateRect("Left", canvas, {300, 300});
  left->SetAnchoredPosition({-200, 0});
  RectTransform* right = UIFactory::CreateRect("Right", canvas, {200, 400});
  right->SetAnchors({1, 0}, {1, 1});
  right->SetSizeDelta({200, -40});
  right->SetAnchoredPosition({-150, 0});
  // The half scale means that copying the child's local values across would draw it at the wrong
  // size, so keeping its placement has to account for the parent's scale as well as its position.
  right->SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* child = UIFactory::CreateRect("Child", left->transform(), {80, 40});
  child->SetAnchors({0, 0}, {1, 0});  // stretched across its parent
  child->SetSizeDelta({-20, 40});
  child->SetAnchoredPosition({5, 30});
  const Rect before = ScreenRect(child);

  child->SetParent(right, true);
  ExpectRect(ScreenRect(child), before, "world placement kept under the scaled parent");
  EXPECT_EQ(child->parentRect(), right);

  // Without keeping world placement the authored values stay and the rect follows its new parent.
  const Vector2 anchored = child->anchoredPosition();
  // Both values are read after the first move, not taken from the authored ones, so the checks
  // hold however that move expressed the kept placement. The child is stretched across the
  // 300-wide parent again, hence a width of 300 + size.x.
  const Vector2 size = child->sizeDelta();
  child->SetParent(left, false);
  EXPECT_EQ(child->anchoredPosition(), anchored);
  EXPECT_EQ(child->sizeDelta(), size);
  EXPECT_NEAR(child->rect().width, 300.f + size.x, kTolerance);
}

// ---- layout groups --------------------------------------------------------------------------------------------

struct RowCase {
  // The padding leaves 280 units across, and the children with two gaps take 180 + 16 = 196, so 84
  // are spare. Centring puts half of that in front: 10 + 42 = 52. Expanding gives each child 28
  // more, making slots of 78, 88 and 98 that start at 10, 96 and 192; the children fill their
  // slots only when their width is controlled.
  const char* name;
  TextAnchor alignment;
  bool controlWidth;
  bool forceExpandWidth;
  float x[3];         // left edges inside the group (units from its left edge)
  float width[3];
  float top;          // inset of the children's top from the group's top
};

// A 300x100 group, padding 10/10/5/5, spacing 8, children preferring 50, 60 and 70 wide and 40 high.
const RowCase kRows[] = {
    {"packed left", TextAnchor::UpperLeft, false, false, {10, 68, 136}, {50, 60, 70}, 5},
    {"centred", TextAnchor::MiddleCenter, false, false, {52, 110, 178}, {50, 60, 70}, 30},
    {"expanded, sizes kept", TextAnchor::UpperLeft, false, true, {10, 96, 192}, {50, 60, 70}, 5},
    {"expanded, sizes controlled", TextAnchor::UpperLeft, true, true, {10, 96, 192}, {78, 88, 98}, 5},
};

TEST_F(UITest, HorizontalLayoutPlacesChildrenInARow) {
  for (const RowCase& c : kRows) {
    Transform* canvas = NewCanvas();
    RectTransform* group = UIFactory::CreateRect("Row", canvas, {300, 100});
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {10, 10, 5, 5};
    layout->spacing = 8;
    layout->childAlignment = c.alignment;
    layout->childControlWidth = c.controlWidth;
    layout->childForceExpandWidth = c.forceExpandWidth;
    layout->childForceExpandHeight = false;
    RectTransform* kids[3];
    const float widths[3] = {50, 60, 70};
    for (int i = 0; i < 3; ++i) {
      kids[i] = UIFactory::CreateRect("Item" + std::to_string(i), group->transform(), {widths[i], 40});
      auto* element = kids[i]->gameObject()->AddComponent<LayoutElement>();
      // The preferred width equals the width the rect was created with, so the same figures apply
      // whether or not the group controls the width.
      element->preferredWidth = widths[i];
      element->preferredHeight = 40;
    }
    ui().UpdateCanvases();
    const Rect groupRect = group->rect();
    for (int i = 0; i < 3; ++i) {
      Vector3 corners[4];
      kids[i]->GetLocalCorners(corners);
      const Vector3 offset = kids[i]->localPosition();
      // Corners are relative to the child's pivot and localPosition to the group's, so their sum
      // is in the group's space. For the first item packed left: -25 + -115 - (-150) = 10. The top
      // is measured downwards from the group's upper edge in the same way.
      const float left = corners[0].x + offset.x - groupRect.xMin();
      const float top = groupRect.yMax() - (corners[1].y + offset.y);
      EXPECT_NEAR(left, c.x[i], kTolerance) << c.name << " item " << i;
      EXPECT_NEAR(kids[i]->rect().width, c.width[i], kTolerance) << c.name << " item " << i;
      EXPECT_NEAR(top, c.top, kTolerance) << c.name << " item " << i;
    }
    // The canvas goes, and a frame runs, before the next case builds its own, so cases don't pile
    // up on one screen.
    world().Destroy(canvas->gameObject());
    Frames(1);
  }
}

TEST_F(UITest, VerticalLayoutStacksActiveChildrenAndSkipsIgnoredOnes) {
  Transform* canvas = NewCanvas();
  RectTransform* column = UIFactory::CreateRect("Column", canvas, {200, 300});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 1;
  // Otherwise the 300 - 51 = 249 spare units would be shared out and B would start well below A
  // instead of one unit under it.
  layout->childForceExpandHeight = false;
  layout->childControlWidth = true;
  RectTransform* a = UIFactory::CreateRect("A", column->transform(), {10, 30});
  // The hidden and ignored children sit between A and B and are 500 high, so counting either would
  // push B far down.
  RectTransform* hidden = UIFactory::CreateRect("Hidden", column->transform(), {10, 500});
  RectTransform* ignored = UIFactory::CreateRect("Ignored", column->transform(), {10, 500});
  RectTransform* b = UIFactory::CreateRect("B", column->transform(), {10, 20});
  hidden->gameObject()->SetActive(false);
  ignored->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  ignored->SetAnchoredPosition({33, 44});
  ui().UpdateCanvases();

  const Rect ra = ScreenRect(a);
  const Rect rb = ScreenRect(b);
  const Rect rc = ScreenRect(column);
  EXPECT_NEAR(ra.yMax(), rc.yMax(), kTolerance);
  EXPECT_NEAR(rb.yMax(), ra.yMin() - 1, kTolerance) << "one unit of spacing, the hidden and ignored ones skipped";
  EXPECT_NEAR(ra.width, 200, kTolerance) << "width controlled: filled across";
  EXPECT_EQ(ignored->anchoredPosition(), (Vector2{33, 44})) << "an ignored child keeps its own placement";
}

TEST_F(UITest, GridLayoutFillsRowsOfCells) {
  Transform* canvas = NewCanvas();
  RectTransform* grid = UIFactory::CreateRect("Grid", canvas, {300, 200});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 10};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  RectTransform* cells[5];
  for (int i = 0; i < 5; ++i) cells[i] = UIFactory::CreateRect("Cell" + std::to_string(i), grid->transform());
  const Rect g = ScreenRect(grid);
  struct Expect {
    float left, top;
  };
  // Steps are cell plus spacing, 110 across and 60 down, and cells fill a row before starting the
  // next, which leaves the fifth alone at 2 * 60 = 120. The cells are created without a size; the
  // 100x50 comes from the group.
  const Expect expected[5] = {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}};
  for (int i = 0; i < 5; ++i) {
    const Rect r = ScreenRect(cells[i]);
    EXPECT_NEAR(r.xMin() - g.xMin(), expected[i].left, kTolerance) << "cell " << i;
    EXPECT_NEAR(g.yMax() - r.yMax(), expected[i].top, kTolerance) << "cell " << i;
    EXPECT_NEAR(r.width, 100, kTolerance);
    EXPECT_NEAR(r.height, 50, kTolerance);
  }
}

TEST_F(UITest, ASizeFitterWrapsItsContent) {
  Transform* canvas = NewCanvas();
  // A price tag that grows with its text, and a row of tags that grows with them.
  RectTransform* row = UIFactory::CreateRect("Prices", canvas, {10, 10});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->padding = {6, 6, 4, 4};
  layout->spacing = 10;
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  auto* rowFit = row->gameObject()->AddComponent<ContentSizeFitter>();
  rowFit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  rowFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Text* shortPrice = UIFactory::CreateText("A", row->transform(), "50", 24);
  shortPrice->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  Text* longPrice = UIFactory::CreateText("B", row->transform(), "12,500", 24);
  longPrice->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  ui().UpdateCanvases();

  // Text widths depend on the font, so they are measured instead of written as numbers. The height
  // check can use the short price alone because both are a single line at size 24.
  const float a = shortPrice->preferredWidth();
  const float b = longPrice->preferredWidth();
  EXPECT_GT(b, a);
  EXPECT_NEAR(shortPrice->rectTransform()->rect().width, a, kTolerance);
  EXPECT_NEAR(row->rect().width, 6 + a + 10 + b + 6, kTolerance);
  EXPECT_NEAR(row->rect().height, 4 + shortPrice->preferredHeight() + 4, kTolerance);

  longPrice->SetText("1,250,000");
  ui().UpdateCanvases();
  // Here a and b still hold the widths from before the text changed, so the right side is the
  // row's old width.
  EXPECT_GT(row->rect().width, 6 + a + 10 + b + 6) << "grows with a longer text";
}

}  // namespace
}  // namespace engine
