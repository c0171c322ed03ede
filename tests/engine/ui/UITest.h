#pragma once
// Fixture for UI tests: a fresh world at the default 960x540 screen, helpers to build widgets, to tap elements
// through the real input path and to fill a draw list as the renderer would.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPointerDriver.h"
#include "engine/ui/UISystem.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class UITest : public EngineTest {
 protected:
  UITest() { engine::Screen::Reset(); }
  ~UITest() override { engine::Screen::Reset(); }

  engine::UISystem& ui() { return world().System<engine::UISystem>(); }
  engine::Transform* NewCanvas(int sortingOrder = 0, const char* name = "Canvas") {
    return engine::UIFactory::CreateCanvas(name, sortingOrder)->transform();
  }
  // Taps the centre of the object's rect and runs the frame that routes it.
  void Tap(const engine::GameObject* target) {
    ASSERT_TRUE(engine::UIPointerDriver::Click(target));
    Frames(1);
  }
  void TapAt(engine::Vector2 point) {
    engine::UIPointerDriver::Click(point);
    Frames(1);
  }
  [[nodiscard]] engine::Rect ScreenRect(const engine::Component* c) {
    ui().UpdateCanvases();
    return engine::RectTransformUtility::ScreenRect(*c->gameObject()->GetComponent<engine::RectTransform>());
  }
  engine::DrawList2D& Draw() {
    list_.Clear();
    ui().FillOverlay(list_, engine::Screen::width(), engine::Screen::height());
    return list_;
  }

 private:
  engine::DrawList2D list_;
};

}  // namespace crag::testing
