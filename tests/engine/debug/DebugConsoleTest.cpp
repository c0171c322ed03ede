/*
 * Checks the debug console's model without drawing anything: options reach their owner through
 * getter and setter closures, and the console finds them by container and option name. CarOptions
 * plays the owner, and its container is what the tests hand to the console. An edit travels from
 * SetProperty through the property's conversion and range check into a field of the owner, where
 * the tests read it back. The console does not keep containers alive, so an owner must outlive its
 * use there.
 */
#include "engine/debug/DebugConsole.h"

#include <gtest/gtest.h>

#include "tests/testkit/EngineTest.h"

namespace {

using engine::DebugConsole;
using engine::DebugOptionContainer;
using engine::DebugProperty;
using engine::DebugValue;

// The owner of an option set: its fields, and the container that reaches them.
struct CarOptions {
  float speed = 10.f;
  int level = 1;
  bool nitro = false;
  std::string label = "car";
  int boosts = 0;
  // The owner holds the lasting shared_ptr. When CarOptions goes, the container goes too, and with
  // it the closures that point into the owner.
  std::shared_ptr<DebugOptionContainer> container = std::make_shared<DebugOptionContainer>("Car");

  // The closures capture this, so a CarOptions must stay where it was built: a copy would share
  // the container, whose closures still edit the original.
  CarOptions() {
    container->Add(DebugProperty::Float("Speed", [this] { return speed; }, [this](float v) { speed = v; })
                       .InCategory("Vehicle")
                       .WithRange(0, 50));
    // Steps of 2 counted from 1 allow 1, 3, 5 up to 19; the upper limit of 20 is never reached.
    container->Add(DebugProperty::Int("Level", [this] { return level; }, [this](int v) { level = v; })
                       .InCategory("Progress")
                       .WithRange(1, 20, 2));
    // Without a category the property is listed under "Default", as the view test expects.
    container->Add(DebugProperty::Bool("Nitro", [this] { return nitro; }, [this](bool v) { nitro = v; }));
    // Leaving out the setter is what makes a property read-only.
    container->Add(DebugProperty::String("Label", [this] { return label; }));
    container->AddAction("Boost", [this] { ++boosts; }, "Vehicle");
  }
};

class DebugConsoleTest : public crag::testing::EngineTest {
 protected:
  DebugConsole& console() { return world().System<DebugConsole>(); }
};

TEST(DebugProperty, EditsAreConvertedClampedAndChecked) {
  CarOptions car;
  DebugProperty& speed = *car.container->FindProperty("Speed");
  DebugProperty& level = *car.container->FindProperty("Level");
  struct Case {
    DebugProperty* property;
    DebugValue value;
    bool accepted;
    float speed;
    int level;
  };
  // The rows run in order on one car, so each expects what earlier rows left behind: after -3
  // clamps speed to 0, the refused edits must keep it at 0. Level 6 lies halfway between the steps
  // 5 and 7 and goes up to 7, while 3.4 goes to 3.
  const Case cases[] = {
      {&speed, DebugValue(12.5f), true, 12.5f, 1},
      {&speed, DebugValue(80.f), true, 50.f, 1},   // over the range
      {&speed, DebugValue(-3), true, 0.f, 1},      // an int for a float
      {&speed, DebugValue(true), false, 0.f, 1},   // another kind
      {&speed, DebugValue(std::nanf("")), false, 0.f, 1},
      {&level, DebugValue(6), true, 0.f, 7},       // steps of 2 from 1
      {&level, DebugValue(3.4f), true, 0.f, 3},
      {&level, DebugValue(100), true, 0.f, 19},    // the last step inside the range
      {&level, DebugValue(std::string("5")), false, 0.f, 19},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.property->Set(c.value), c.accepted) << c.property->name();
    EXPECT_FLOAT_EQ(car.speed, c.speed);
    EXPECT_EQ(car.level, c.level);
  }
  DebugProperty& label = *car.container->FindProperty("Label");
  EXPECT_TRUE(label.readOnly());
  EXPECT_FALSE(label.Set(std::string("truck")));
  EXPECT_EQ(car.label, "car");
  EXPECT_EQ(std::get<std::string>(label.Get()), "car");
}

TEST_F(DebugConsoleTest, PanelShowsOnlyOnceInitialisedAndAnnouncesVisibility) {
  std::vector<bool> seen;
  engine::Subscription sub = console().PanelVisibilityChanged().Subscribe([&](bool v) { seen.push_back(v); });
  console().ShowPanel();
  EXPECT_FALSE(console().IsPanelVisible());
  console().Initialize();
  // In a build without the panel, Initialize leaves the console uninitialised, so the expected
  // value follows the build constant.
  EXPECT_EQ(console().IsInitialized(), DebugConsole::kPanelBuilt);
  console().TogglePanel();
  console().ShowPanel();
  console().TogglePanel();
  console().HidePanel();
  if constexpr (DebugConsole::kPanelBuilt) {
    // Only real changes are announced: the first toggle opens, ShowPanel finds it open, the second
    // toggle closes, and HidePanel finds it closed. That leaves one true and one false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  } else {
    EXPECT_TRUE(seen.empty());
  }
}

TEST_F(DebugConsoleTest, ContainersAreHeldWeaklyAndOnce) {
  // Held by pointer so the test can end the owner's life while the console still knows its
  // container.
  auto car = std::make_unique<CarOptions>();
  auto other = std::make_shared<DebugOptionContainer>("Audio");
  console().AddOptionContainer(car->container);
  console().AddOptionContainer(car->container);
  console().AddOptionContainer(other);
  EXPECT_EQ(console().Containers().size(), 2u);

  DebugOptionContainer neverAdded("Ghost");
  // Removing a container that was never added must leave the others in place.
  console().RemoveOptionContainer(neverAdded);
  EXPECT_EQ(console().Containers().size(), 2u);

  car.reset();  // the owner went away without removing it
  ASSERT_EQ(console().Containers().size(), 1u);
  EXPECT_EQ(console().Containers()[0]->name(), "Audio");
  console().RemoveOptionContainer(*other);
  EXPECT_TRUE(console().Containers().empty());
}

TEST_F(DebugConsoleTest, ViewGroupsEveryContainerByCategoryInFirstSeenOrder) {
  CarOptions car;
  auto audio = std::make_shared<DebugOptionContainer>("Audio");
  float volume = 1.f;
  audio->Add(DebugProperty::Float("Volume", [&] { return volume; }, [&](float v) { volume = v; }).InCategory("Vehicle"));
  audio->AddAction("Mute", [&] { volume = 0; }, "Sound");
  console().AddOptionContainer(car.container);
  console().AddOptionContainer(audio);

  const auto view = console().BuildView();
  std::vector<std::string> names;
  for (const auto& c : view) names.push_back(c.name);
  // Car is walked first and gives Vehicle, Progress and Default. Audio's Volume then joins the
  // existing Vehicle group, and only Mute adds a new one, Sound.
  EXPECT_EQ(names, (std::vector<std::string>{"Vehicle", "Progress", "Default", "Sound"}));
  ASSERT_EQ(view[0].properties.size(), 2u);
  EXPECT_EQ(view[0].properties[0].second->name(), "Speed");
  EXPECT_EQ(view[0].properties[1].second->name(), "Volume");
  ASSERT_EQ(view[0].actions.size(), 1u);
  EXPECT_EQ(view[0].actions[0].second->name, "Boost");
}

TEST_F(DebugConsoleTest, EditsByNameReachTheOwner) {
  CarOptions car;
  console().AddOptionContainer(car.container);
  EXPECT_TRUE(console().SetProperty("Car", "Speed", 33.f));
  EXPECT_FLOAT_EQ(car.speed, 33.f);
  EXPECT_TRUE(console().SetProperty("Car", "Nitro", true));
  EXPECT_TRUE(car.nitro);
  EXPECT_TRUE(console().InvokeAction("Car", "Boost"));
  EXPECT_EQ(car.boosts, 1);
  // An unknown container, property or action is reported by returning false.
  EXPECT_FALSE(console().SetProperty("Car", "Missing", 1));
  EXPECT_FALSE(console().SetProperty("Truck", "Speed", 1.f));
  EXPECT_FALSE(console().InvokeAction("Car", "Missing"));
}

}  // namespace
