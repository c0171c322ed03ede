// The run's light and frame rate across run start, run end and quality changes; the material swap; the debug
// option sets and the overlay manager.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/CragController.h"
#include "services/quality/CustomQualityController.h"
#include "services/quality/GameQualitySrOptions.h"
#include "services/quality/MaterialSwapper.h"
#include "services/quality/NorvaneQualitySettingsManager.h"
#include "tests/services/quality/QualityFixture.h"

namespace crag {
namespace {

using engine::Application;
using engine::GameObject;
using engine::QualitySettings;

class RunQualityTest : public testing::QualityFixture {
 protected:
  void SetUp() override {
    QualityFixture::SetUp();
    // The frame rate is static and outlasts the world, so it is reset both here and in TearDown.
    // The value -1 means that none has been chosen, which lets the tests below see whether the
    // controller has set one.
    Application::SetTargetFrameRate(-1);
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    sun = world().CreateGameObject("Directional Light");
    sun->AddComponent<engine::Light>();
    controller = world().CreateGameObject("CustomQualityController")->AddComponent<CustomQualityController>();
    controller->directionalLight = sun;
    // The hub and the controller get one frame to start before a test begins or ends a run.
    Frames(1);
  }
  void TearDown() override {
    QualityFixture::TearDown();
    Application::SetTargetFrameRate(-1);
  }

  engine::MeshRenderer* AddRenderer(const std::shared_ptr<engine::Material>& material, bool active = true) {
    GameObject* go = world().CreateGameObject("mesh");
    go->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({1.f, 1.f, 1.f}));
    auto* renderer = go->AddComponent<engine::MeshRenderer>(material);
    // Switched off only after both components are in place, which gives an object that is complete
    // but inactive.
    go->SetActive(active);
    return renderer;
  }

  CragController* hub = nullptr;
  GameObject* sun = nullptr;
  CustomQualityController* controller = nullptr;
};

// The first two go through the hub, as in a real run. The garage has no event here, so its case
// calls the controller directly.
enum class Moment { RunStart, RunEnd, GarageShown };

struct LightCase {
  const char* name;
  int level;
  // Set by hand before the moment, so the result does not depend on how the previous case left the
  // light.
  bool lightOnBefore;
  Moment moment;
  bool lightOn;
  int frameRate;
};

// A run turns the light on and asks for 60 frames per second, even on a low level. Outside a run
// the light is off and the rate depends on the level: 30 up to level 2 and 60 from level 3.
const LightCase kLightCases[] = {
    {"run start on a low level", 1, false, Moment::RunStart, true, 60},
    {"run start with the light already on", 2, true, Moment::RunStart, true, 60},
    {"run end on level 2", 2, true, Moment::RunEnd, false, 30},
    {"run end on level 3", 3, true, Moment::RunEnd, false, 60},
    {"garage on level 2", 2, true, Moment::GarageShown, false, 30},
    {"garage on level 3", 3, false, Moment::GarageShown, false, 60},
    {"garage on the lowest level", 0, true, Moment::GarageShown, false, 30},
};

TEST_F(RunQualityTest, TheLightAndFrameRateFollowTheRunAndTheLevel) {
  for (const LightCase& c : kLightCases) {
    SCOPED_TRACE(c.name);
    // The level has to be set first, because the frame rate is worked out from it when the moment
    // occurs.
    QualitySettings::SetQualityLevel(c.level);
    sun->SetActive(c.lightOnBefore);
    switch (c.moment) {
      // All cases share one hub, so a second start can follow without an end in between, and the
      // outcome must still be right.
      case Moment::RunStart: hub->StartGame(); break;
      case Moment::RunEnd: hub->EndGame(); break;
      case Moment::GarageShown: controller->DisableDirectionalLight(); break;
    }
    EXPECT_EQ(sun->activeSelf(), c.lightOn);
    EXPECT_EQ(Application::targetFrameRate(), c.frameRate);
  }
}

TEST_F(RunQualityTest, ADisabledControllerNoLongerFollowsTheRun) {
  controller->SetEnabled(false);
  // Off beforehand, because a light that was already on would hide a controller that still reacts.
  sun->SetActive(false);
  hub->StartGame();
  EXPECT_FALSE(sun->activeSelf());
  EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(RunQualityTest, ARunStartsWithoutAController) {
  engine::Destroy(controller->gameObject());
  // Destruction takes effect with the frame, after which the static Instance() must be empty and
  // not point to the old controller.
  Frames(1);
  EXPECT_EQ(CustomQualityController::Instance(), nullptr);
  hub->StartGame();
  EXPECT_TRUE(hub->IsRunActive());
  EXPECT_EQ(Application::targetFrameRate(), -1);  // the engine's default stands
}

TEST_F(RunQualityTest, MaterialsFollowTheQualityLevel) {
  const auto high = engine::Material::Lit(engine::Color::red(), "High");
  const auto low = engine::Material::Unlit(engine::Color::red(), "Low");
  const auto other = engine::Material::Lit(engine::Color::blue(), "Other");
  // Set before the swapper starts, so its first look at the level finds the high material already
  // correct.
  QualitySettings::SetQualityLevel(4);
  engine::MeshRenderer* onHigh = AddRenderer(high);
  engine::MeshRenderer* onOther = AddRenderer(other);
  // An inactive renderer with the same material, to show that the swapper leaves such objects
  // alone.
  engine::MeshRenderer* inactive = AddRenderer(high, false);
  auto* swapper = world().CreateGameObject("Swapper")->AddComponent<MaterialSwapper>();
  swapper->lowQualityMaterial = low;
  swapper->highQualityMaterial = high;
  Frames(1);
  EXPECT_EQ(onHigh->sharedMaterial(), high);  // level 4 at its start: nothing to swap

  struct Step {
    int level;
    std::shared_ptr<engine::Material> expected;
  };
  // The border lies between 2 and 3, as it does for the frame rate. Low and high alternate, so
  // each step needs a real swap, and the later steps show that a swapped renderer is still
  // recognised and can be changed back.
  for (const Step& step : {Step{1, low}, Step{3, high}, Step{2, low}, Step{5, high}}) {
    SCOPED_TRACE(step.level);
    QualitySettings::SetQualityLevel(step.level);
    // The swapper reacts to this event, so it is raised after the new level is in force.
    CustomQualityController::RaiseQualityChanged();
    EXPECT_EQ(onHigh->sharedMaterial(), step.expected);
    // Holds neither of the swapper's two materials and must therefore never be touched.
    EXPECT_EQ(onOther->sharedMaterial(), other);
    EXPECT_EQ(inactive->sharedMaterial(), high);
  }
}

TEST_F(RunQualityTest, ASwapperMadeBeforeTheControllerStillFollowsIt) {
  engine::Destroy(controller->gameObject());
  Frames(1);
  const auto high = engine::Material::Lit(engine::Color::red(), "High");
  const auto low = engine::Material::Unlit(engine::Color::red(), "Low");
  engine::MeshRenderer* renderer = AddRenderer(high);
  GameObject* swapperObject = world().CreateGameObject("Swapper");
  // Kept inactive while the materials are filled in, so the component does not wake with empty
  // fields.
  swapperObject->SetActive(false);
  auto* swapper = swapperObject->AddComponent<MaterialSwapper>();
  swapper->lowQualityMaterial = low;
  swapper->highQualityMaterial = high;
  swapperObject->SetActive(true);  // wakes with no controller in the scene
  // Created after the swapper has woken but before the next frame, so a swapper that looked for it
  // only on waking would never follow it.
  world().CreateGameObject("CustomQualityController")->AddComponent<CustomQualityController>();
  Frames(1);                       // its start finds the controller
  QualitySettings::SetQualityLevel(0);
  CustomQualityController::RaiseQualityChanged();
  EXPECT_EQ(renderer->sharedMaterial(), low);
}

TEST_F(RunQualityTest, TheLevelOptionClampsAppliesAndTells) {
  int changes = 0;
  engine::Subscription s = controller->OnQualityChanged.Subscribe([&] { ++changes; });
  // Built after the subscription above. The total of three changes below therefore leaves one for
  // each SetQualityLevel call and none for the construction.
  GameQualitySrOptions options(2400.f, 8, 16000, 0);
  EXPECT_EQ(options.QualityName(), "Very Low");
  int notified = 0;
  engine::Subscription n = options.PropertyChanged.Subscribe([&](SROptionsBase*, std::string_view name) {
    // Filtered by name, so notices about other properties do not add to the count.
    if (name == "QualityLevel") ++notified;
  });
  struct Case {
    int requested, applied;
    const char* name;
  };
  // The option remembers what was asked for, while the engine gets a value within the range: -3 is
  // kept as -3 but applied as 0, and 42 is applied as 5. The name follows the applied level, so it
  // stays valid for both.
  for (const Case& c : {Case{2, 2, "Medium"}, Case{-3, 0, "Very Low"}, Case{42, 5, "Ultra"}}) {
    options.SetQualityLevel(c.requested);
    EXPECT_EQ(options.QualityLevel(), c.requested);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.applied);
    EXPECT_EQ(options.QualityName(), c.name);
  }
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(notified, 3);
  EXPECT_FLOAT_EQ(options.SystemMemorySize(), 16000.f);
}

TEST_F(RunQualityTest, TheDebugPresetIsAppliedOnTheNextFrameAndOverlaysToggle) {
  GameObject* overlays = world().CreateGameObject("Overlays");
  GameObject* fps = world().CreateGameObject("FPS");
  GameObject* memory = world().CreateGameObject("Memory");
  GameObject* device = world().CreateGameObject("Device");
  for (GameObject* o : {fps, memory, device}) o->transform()->SetParent(overlays->transform());
  GameObject* managerObject = world().CreateGameObject("QualityManager");
  // Inactive until the three overlays are assigned, because the manager hides them when it starts
  // and needs the references by then.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<NorvaneQualitySettingsManager>();
  manager->_fps = fps;
  manager->_memoryUsage = memory;
  manager->_deviceInfo = device;
  managerObject->SetActive(true);
  Frames(1);
  EXPECT_EQ(NorvaneQualitySettingsManager::Instance(), manager);
  EXPECT_FALSE(fps->activeSelf());  // every overlay starts hidden
  EXPECT_FALSE(device->activeSelf());

  int changes = 0;
  engine::Subscription s = controller->OnQualityChanged.Subscribe([&] { ++changes; });
  manager->DebugOptions()->SetQualitySettings(QualityPreset::High);
  // Choosing a preset only records it; the level is still the default until the manager's next
  // frame.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
  // Changed between the request and the frame. The log entry below names 'Very Low' as the old
  // level, which shows that it is read when the preset is applied and not when it was chosen.
  QualitySettings::SetQualityLevel(0);
  Frames(1);
  // The preset High corresponds to level 3, and applying it raises the change event exactly once.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  EXPECT_EQ(manager->AppliedPreset(), QualityPreset::High);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(log().Contains("<size=18><color=orange>Changed quality from 'Very Low' to 'High'</color></size>"));

  // Each call flips one overlay and leaves the others alone, so memory stays hidden, and a second
  // FPS() hides the counter again.
  manager->DebugOptions()->FPS();
  manager->DebugOptions()->DeviceInfo();
  EXPECT_TRUE(fps->activeSelf());
  EXPECT_TRUE(device->activeSelf());
  EXPECT_FALSE(memory->activeSelf());
  manager->DebugOptions()->FPS();
  EXPECT_FALSE(fps->activeSelf());

  GameObject* second = world().CreateGameObject("SecondManager");
  // A later manager must not take over: the first one remains the shared instance, and it is also
  // the one found by a search of the world.
  second->AddComponent<NorvaneQualitySettingsManager>();
  Frames(1);
  EXPECT_EQ(NorvaneQualitySettingsManager::Instance(), manager);
  EXPECT_EQ(world().FindObjectOfType<NorvaneQualitySettingsManager>(), manager);
}

}  // namespace
}  // namespace crag
