// Counts heap allocations across the whole test binary to hold a steady UI frame (layout, hit-testing under a
// resting pointer, drawing) to the frame loop's no-allocation rule.

#include <cstdint>

#include "bench/engine/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UITest.h"

// AddressSanitizer brings its own allocator; the count is left to the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountingAllocations = false;
#else
constexpr bool kCountingAllocations = true;
#endif

namespace engine {
namespace {

using crag::testing::UITest;

TEST_F(UITest, ASteadyScreenAllocatesNothingPerFrame) {
  if (!kCountingAllocations) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
  Transform* canvas = NewCanvas();
  RectTransform* column = UIFactory::CreateRect("Menu", canvas, {300, 400});
  column->SetAnchoredPosition({-250, 0});
  auto* layout = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childControlWidth = true;
  layout->childForceExpandHeight = false;
  for (int i = 0; i < 4; ++i) UIFactory::CreateButton("Item", column->transform(), "Upgrade", {300, 60});
  ScrollRect* scroll = UIFactory::CreateScrollView("List", canvas, {300, 300});
  scroll->rectTransform()->SetAnchoredPosition({200, 0});
  for (int i = 0; i < 6; ++i) {
    Text* row = UIFactory::CreateText("Row", scroll->content()->transform(), "<b>Stage</b> 12", 24, Color::white());
    row->rectTransform()->SetAnchoredPosition({0, -40.f - 60.f * static_cast<float>(i)});
  }
  UIFactory::CreateSlider("Volume", canvas)->rectTransform()->SetAnchoredPosition({0, -230});
  Button* hovered = column->GetChild(1)->gameObject()->GetComponent<Button>();
  ui().UpdateCanvases();
  UIPointerDriver::MoveTo(RectTransformUtility::ScreenCenter(*hovered->rectTransform()));
  Frames(30);  // warm up: glyphs, buffers, pointer state
  Draw();

  const std::uint64_t before = crag::bench::AllocationCount();
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    Draw();
  }
  EXPECT_EQ(crag::bench::AllocationCount() - before, 0u);
  EXPECT_TRUE(hovered->isPointerInside());
}

}  // namespace
}  // namespace engine
