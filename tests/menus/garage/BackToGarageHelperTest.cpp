/*
 * Feeds made-up pointer events to the swipe helper and counts the clicks that reach its back
 * button. Each case gets a new helper and button, so no press carries over. A swipe needs a press
 * first and must then move more than 100 px to the right by the time the pointer leaves or is
 * released.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "menus/garage/BackToGarageHelper.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using BackToGarageHelperTest = testing::EngineTest;

TEST_F(BackToGarageHelperTest, ARightwardSwipePressesBackOnceAndAHoverNever) {
  enum Step { Down, Up, Exit };
  struct Event {
    Step step;
    float x;
  };
  struct Case {
    const char* name;
    std::vector<Event> events;
    int clicks;
  };
  // Leaving at 350 is already 150 px from the press, so it clicks and uses the press up, and the
  // release at 420 adds nothing. Leaving at 260 is only 60 px, so the press stays open for the
  // release to complete.
  const Case cases[] = {
      {"exactly 100 px to the right", {{Down, 200.f}, {Up, 300.f}}, 0},
      {"101 px to the right", {{Down, 200.f}, {Up, 301.f}}, 1},
      {"a leftward swipe", {{Down, 400.f}, {Up, 100.f}}, 0},
      {"leaves the area, then is released", {{Down, 200.f}, {Exit, 350.f}, {Up, 420.f}}, 1},
      {"leaves short, completes on release", {{Down, 200.f}, {Exit, 260.f}, {Up, 420.f}}, 1},
      {"a mouse hovering out after a tap", {{Down, 200.f}, {Up, 205.f}, {Exit, 500.f}}, 0},
      {"a mouse hovering out with no press", {{Exit, 500.f}}, 0},
      {"two swipes", {{Down, 0.f}, {Up, 150.f}, {Down, 0.f}, {Exit, 150.f}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* helper = world().CreateGameObject("Back")->AddComponent<BackToGarageHelper>();
    auto* back = world().CreateGameObject("BackButton")->AddComponent<engine::Button>();
    helper->backButton = back;
    int clicks = 0;
    back->onClick.AddListener([&clicks] { ++clicks; });
    for (const Event& e : c.events) {
      engine::PointerEventData data;
      data.position = {e.x, 50.f};
      if (e.step == Down) helper->OnPointerDown(data);
      if (e.step == Up) helper->OnPointerUp(data);
      if (e.step == Exit) helper->OnPointerExit(data);
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

}  // namespace
}  // namespace crag
