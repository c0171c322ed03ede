// Each sample scene boots on its own by name and does what its buttons say, the way a developer drives it.

#include "content/samples/SampleScenes.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "framework/saveload/SaveLoadController.h"
#include "samples/pool/GameObjectPool.h"
#include "samples/skills/CompositePatternTesScript.h"
#include "samples/skills/ParallelSkills.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

// Works on whole scenes in a test world, using button names, keys and the pointer as input and the
// log, found components and stored settings as results.
class SampleScenesTest : public crag::testing::EngineTest {
 protected:
  // Looks the scene up by name, loads it by index and runs three frames so its objects can start.
  // Clearing the log last keeps start-up lines out of the tests. A failed assertion here leaves
  // Boot alone, not the calling test.
  void Boot(std::string_view name) {
    RegisterSampleScenes(world().Scenes());
    const int index = world().Scenes().BuildIndexOf(name);
    ASSERT_GE(index, 0) << name;
    world().Scenes().LoadScene(index);
    Frames(3);
    log().Clear();
  }
  // Raises the named click event directly, so no pointer position is needed, then runs a frame for
  // the effects to land.
  void Click(const std::string& button) {
    world().System<engine::InputSystem>().OnNamedClick().Invoke(button);
    Frames(1);
  }
  void PressSpace() {
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, true);
    Frames(1);
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, false);
    Frames(1);
  }
  // Leaves the log as it is, so a test that wants fresh lines must clear it itself. Lines starting
  // with "Scripted click" are dropped, as they record the input and not what the scene did.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log().Lines()) {
      if (!line.text.starts_with("Scripted click")) texts.push_back(line.text);
    }
    return texts;
  }
};

TEST_F(SampleScenesTest, EverySampleSceneIsStartedByItsNameFromTheCommandLine) {
  for (const SampleSceneEntry& entry : kSampleScenes) {
    const app::ParseResult parsed = app::ParseAppOptions({"--headless", "--scene", std::string(entry.name)});
    EXPECT_TRUE(parsed.error.empty());
    EXPECT_EQ(parsed.options.scene, entry.name);
  }
  // The option without a name after it must be reported as an error.
  EXPECT_FALSE(app::ParseAppOptions({"--scene"}).error.empty());
  RegisterSampleScenes(world().Scenes());
  // The index found by name has to agree with the one written in the table, so table and
  // registration order cannot drift apart unnoticed.
  for (const SampleSceneEntry& entry : kSampleScenes) EXPECT_EQ(world().Scenes().BuildIndexOf(entry.name), entry.buildIndex);
}

TEST_F(SampleScenesTest, TheSkillsSceneCombinesInOrderAndItsVolleyRunsEveryLeafOnWorkers) {
  Boot("sample-skills");
  Click("CounterAttackButton");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Heal Skill Used", "Shield used", "Melee Attack"}));
  log().Clear();
  auto* driver = world().FindObjectOfType<CompositePatternTesScript>();
  ASSERT_NE(driver, nullptr);
  // Entry 1 of the driver's list must be the parallel group. The cast gives null for another type,
  // and the next assertion stops the test before it is used.
  auto* volley = dynamic_cast<ParallelSkills*>(driver->GetSkill(1).get());
  ASSERT_NE(volley, nullptr);
  Click("VolleyButton");
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Waits for both the five lines and the end of the group's run, as either can come first. Frames
  // have to keep running because the run is closed on the main thread, and the deadline stops a
  // stuck worker from hanging the test.
  while (Texts().size() < 5 || volley->isRunning()) {
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  Frames(30);  // the nested group's last worker may still be finishing its bookkeeping
  std::vector<std::string> texts = Texts();
  // Workers write in no fixed order, so the lines are sorted before they are compared.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"Burn damage applied", "Fireball used", "Heal Skill Used",
                                             "Melee Attack", "Shield used"}));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SampleScenesTest, TheRewardsSceneGivesTheChestAndRepeatsItOnSpace) {
  Boot("sample-rewards");
  Click("Chest2Button");
  PressSpace();
  const std::vector<std::string> chest = {"Get Time Reward", "Get Coin Reward", "Get Speed Reward", "Get Diamond Reward"};
  // The click gives the chest once and the space bar once more, so the four lines are expected two
  // times over, eight in all.
  std::vector<std::string> twice = chest;
  twice.insert(twice.end(), chest.begin(), chest.end());
  EXPECT_EQ(Texts(), twice);
}

TEST_F(SampleScenesTest, ThePoolSceneFillsHandsOutCopiesAndTakesBack) {
  Boot("sample-pool");
  auto* pool = world().FindObjectOfType<GameObjectPool>();
  ASSERT_NE(pool, nullptr);
  Click("GetButton");  // before filling: nothing to hand out
  EXPECT_EQ(pool->OutCount(), 0u);
  Click("InitPoolButton");
  EXPECT_EQ(pool->selectionList().size(), 12u);
  Click("GetButton");
  Click("CopyButton");
  // The handed-out object and its copy both count as out.
  EXPECT_EQ(pool->OutCount(), 2u);
  Click("PutBackButton");
  Click("PutBackButton");
  // Two put-backs lower the count from 2 to 1, so just one of them takes an object back.
  EXPECT_EQ(pool->OutCount(), 1u);
  Click("ClearButton");
  EXPECT_TRUE(pool->IsPoolEmpty());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SampleScenesTest, TheVehicleSceneCountsWhatItDrivesThroughInTheSettingsStore) {
  Boot("sample-vehicles");
  auto& input = world().System<engine::InputSystem>();
  // The first coin lies left of the track, ahead of the vehicle: a click on it, then the drone's speed.
  const engine::Vector2 coinOnScreen{330.f, 250.f};
  input.InjectMouseMove(coinOnScreen);
  // The frame between pointer down and pointer up lets the scene see the press before the release.
  input.InjectPointerDown(coinOnScreen);
  Frames(1);
  input.InjectPointerUp(coinOnScreen);
  input.InjectKey(engine::KeyCode::Alpha2, true);
  Frames(1);
  input.InjectKey(engine::KeyCode::Alpha2, false);
  Seconds(3.0);
  EXPECT_EQ(SaveLoadController::GetInt("coins", 0), 1);
  EXPECT_EQ(Texts().front(), "SampleCoin collected");
  Click("ResetButton");
  // The -1 passed as the fallback differs from the expected 0, so this checks that reset stored a
  // zero and did not merely remove the entry.
  EXPECT_EQ(SaveLoadController::GetInt("coins", -1), 0);
}

}  // namespace
}  // namespace crag::samples
