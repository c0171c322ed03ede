// The game scene with the run's extras: the backdrops following the main camera, the boosters, bonus texts and
// tutorial on the HUD, the engine sound, each vehicle's bonuses and dirt, and the tutorial segment's zones. A fresh
// install plays the tutorial.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIPointerDriver.h"
#include "engine/ui/UISystem.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/boosters/JumpBoosterInGame.h"
#include "game/boosters/SkipBoosterInGame.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"
#include "game/levels/LevelManager.h"
#include "game/tutorial/TutorialController.h"
#include "game/vehicle/AirTimeFlipBonus.h"
#include "game/vehicle/MultiplierTextAnimator.h"
#include "game/vehicle/SkidMarks.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/VehicleSoundController.h"
#include "game/vehicle/carController.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/DailyRewardNotDue.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

// Opens one hidden window on the first call and hands the same one to later callers. The result
// can be null, so callers test it before taking pictures.
engine::Window* PictureWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    // The last argument 0 keeps a video driver already chosen in the environment. It has to be set
    // before the window opens to have an effect on it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "run pictures";
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

// Prepares an offline device with the privacy policy accepted, but leaves loading the scene to
// each test, so that a test can store play counts and booster stocks before the game reads them.
class RunExtrasSceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    testing::AcceptPrivacyPolicyEarlier();
    RegisterContent(world());
    testing::KeepDailyRewardNotDue();
  }
  // The reachability override and the loadedAndReady flag are static and outlive the test's world,
  // so they are put back here or the next test would inherit them.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  // Loads the first scene and steps frames until the start-up has moved on to the game scene. The
  // limit of 600 frames turns a stuck start into a failure instead of an endless loop.
  void LoadGame() {
    world().Scenes().LoadScene(0);
    for (int i = 0; i < 600 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  // Taps the play button only when no run is active, so it may also be called when the scene has
  // already started one. The two frames let the tap take effect before the check.
  void StartRun() {
    if (!CragController::Instance()->IsRunActive()) {
      ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("PlayButton")));
    }
    Frames(2);
    ASSERT_TRUE(CragController::Instance()->IsRunActive());
  }
  [[nodiscard]] carController* Vehicle() const {
    const VehicleLoader* loader = VehicleLoader::Instance();
    return loader ? loader->LoadedVehicle() : nullptr;
  }
};

TEST_F(RunExtrasSceneTest, AFreshInstallPlaysTheTutorialSegmentAndItsLessons) {
  LoadGame();
  TutorialController* tutorial = TutorialController::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->IsRunning());
  StartRun();
  const Level* first = LevelManager::Instance()->GetCurrentLevel();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->gameObject()->name().find("Tutorial"), std::string::npos) << first->gameObject()->name();
  EXPECT_FALSE(SkipBoosterInGame::Instance());  // the boosters are hidden while the tutorial runs
  Frames(10);
  EXPECT_TRUE(tutorial->gasInput()) << "the gas lesson starts where the run starts";
  // A lesson slows the game to a tenth of its speed until its button is pressed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  carController* car = Vehicle();
  ASSERT_NE(car, nullptr);
  EXPECT_NE(car->GetComponent<AirTimeFlipBonus>(), nullptr);
  EXPECT_NE(car->GetComponentInChildren<SkidMarks>(), nullptr);
  EXPECT_TRUE(VehicleSoundController::Instance()->isRunning);

  // The player holds the gas pedal, and each lesson's button as soon as it shows: the run goes on to the exit.
  const std::optional<engine::Vector2> gasPedal = engine::UIPointerDriver::ScreenPointOf(world().Find("GasPedal"));
  ASSERT_TRUE(gasPedal.has_value());
  engine::UIPointerDriver::PressAt(*gasPedal);
  // Latched in the loop, because the lean lesson is over again by the time the tutorial has
  // finished.
  bool leanLesson = false;
  int frames = 0;
  // At most 5400 frames, which is 90 seconds at 60 a second, so a tutorial that cannot be finished
  // fails the checks below instead of hanging.
  while (!SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false) && frames < 60 * 90) {
    for (engine::GameObject* button : {tutorial->tutorialGasButton.get(), tutorial->tutorialBrakeButton.get()}) {
      // The threshold 0.5 lies between slow motion at 0.1 and normal speed at 1, so a button is
      // worked only while its lesson holds the game back. It is called directly because the
      // simulated finger stays on the gas pedal.
      if (button && button->activeInHierarchy() && engine::Time::timeScale() < 0.5f) tutorial->TutorialButton(nullptr);
    }
    leanLesson = leanLesson || tutorial->rotationPart();
    Frames(1);
    ++frames;
  }
  engine::UIPointerDriver::ReleaseAt(*gasPedal);
  EXPECT_TRUE(leanLesson) << "the lean lesson ran on the way";
  EXPECT_TRUE(SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false))
      << "reached z = " << car->transform()->position().z;
  // Finishing the tutorial must also undo its slow motion and close its lessons, or the rest of
  // the run would stay slowed.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(tutorial->gasInput() || tutorial->brakeInput() || tutorial->rotationPart());
  EXPECT_FALSE(CragController::Instance()->TutorialBool());
}

// The same tutorial with a key held from the start and no pointer: the held key alone has to
// answer the lessons.
TEST_F(RunExtrasSceneTest, AKeyboardPlayerHoldingTheGasKeyIsNotLeftInSlowMotion) {
  LoadGame();
  TutorialController* tutorial = TutorialController::Instance();
  ASSERT_TRUE(tutorial->IsRunning());
  StartRun();
  engine::InputSystem& input = world().System<engine::InputSystem>();
  input.InjectKey(engine::KeyCode::RightArrow, true);
  // Highest time scale seen while the gas lesson's button shows. It stays 0 if the button never
  // appears and 0.1 if the key does not release the slow motion, so the check for 1 catches both.
  float fastest = 0.f;
  int frames = 0;
  while (!SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false) && frames < 60 * 90) {
    // Sampled before the frame is stepped, so it sees the state the previous frame left behind.
    if (tutorial->tutorialGasButton->activeInHierarchy()) fastest = std::max(fastest, engine::Time::timeScale());
    Frames(1);
    ++frames;
  }
  input.InjectKey(engine::KeyCode::RightArrow, false);
  EXPECT_FLOAT_EQ(fastest, 1.f) << "the held key works the gas lesson's button as soon as it shows";
  EXPECT_TRUE(SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false));
}

TEST_F(RunExtrasSceneTest, ABonusTextIsDrawnWholeWithItsEnlargedLabel) {
  // Two runs already played make this the third, past the tutorial. It is stored before the scene
  // loads.
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 2);
  LoadGame();
  StartRun();
  // Builds the whole overlay into a fresh draw list and counts its vertices, so two calls can be
  // compared to see what a text added.
  const auto drawnVertices = [&] {
    engine::DrawList2D list;
    world().System<engine::UISystem>().FillOverlay(list, engine::Screen::width(), engine::Screen::height());
    return list.vertices.size();
  };
  const std::size_t before = drawnVertices();
  auto* texts = engine::FindObjectOfType<MultiplierTextAnimator>();
  ASSERT_NE(texts, nullptr);
  texts->PlayAirTimeMultiplierAnimation(1, 1.f);
  Frames(1);
  const std::string shown = texts->airTimeText->text();
  // Tags take no glyphs, so they are removed before counting. A glyph is a quad of four vertices:
  // ten characters with two spaces among them must add at least 4 * (10 - 2) = 32.
  const std::size_t glyphs = engine::TextGenerator::StripTags(shown).size();
  EXPECT_GE(drawnVertices(), before + 4 * (glyphs - 2)) << shown;  // every glyph but the spaces, outline aside
}

// Plays one run in each of the four stages in the same scene. The boosters are tried in the first
// stage only, while the backdrop is checked and pictured in all four.
TEST_F(RunExtrasSceneTest, FromTheThirdRunTheBoostersWorkFromTheHudOverEachStagesBackdrop) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 2);
  SaveLoadController::SetInt("ResourceJump", 3);
  SaveLoadController::SetInt("ResourceNitro", 3);
  engine::Window* window = PictureWindow();
  // The screen takes the window's size before the scene loads, so layout and tap positions are
  // worked out for the size that is pictured.
  if (window) engine::Screen::SetSize(window->width(), window->height());
  LoadGame();
  EXPECT_FALSE(TutorialController::Instance()->IsRunning());
  const char* stages[] = {"Default", "Desert", "Winter", "Road"};
  for (int stage = 0; stage < 4; ++stage) {
    // The stage index also picks the child of Parallax checked below, so the themes and the
    // backdrops must keep the same order. The names serve only for messages and picture files.
    ThemeController::Instance()->ChooseStage(stage, 0, 0);
    StartRun();
    carController* car = Vehicle();
    ASSERT_NE(car, nullptr);
    const std::optional<engine::Vector2> gasPedal = engine::UIPointerDriver::ScreenPointOf(world().Find("GasPedal"));
    ASSERT_TRUE(gasPedal.has_value());
    engine::UIPointerDriver::PressAt(*gasPedal);
    Seconds(2.0);
    const engine::GameObject* backdrop = world().Find("Parallax")->transform()->GetChild(stage)->gameObject();
    EXPECT_TRUE(backdrop->activeSelf()) << stages[stage];
    if (stage == 0) {
      engine::UIPointerDriver::ReleaseAt(*gasPedal);  // one finger: off the pedal for the taps
      // Read just before the tap, so the check sees exactly what this tap used up.
      const int jumps = SaveLoadController::GetInt("ResourceJump", 0);
      ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("JumpBooster")));
      Frames(3);
      EXPECT_EQ(SaveLoadController::GetInt("ResourceJump", 0), jumps - 1);
      ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("NitroBooster")));
      Frames(3);
      // One of the three stored above is spent.
      EXPECT_EQ(SaveLoadController::GetInt("ResourceNitro", 0), 2);
      EXPECT_TRUE(car->nitroActive);
      engine::UIPointerDriver::PressAt(*gasPedal);
    }
    Seconds(1.5);
    // Pictures are an extra: without a window, or when the pixels cannot be read, the stage is
    // still tested. Once pixels are read, failing to save them fails the test.
    if (window) {
      engine::Texture2D shot(1, 1, engine::TextureFormat::RGB24);
      if (world().System<engine::RenderSystem>().ReadScreenPixels(shot)) {
        const std::filesystem::path dir = std::filesystem::path(CRAG_TEST_OUTPUT_DIR) / "run-extras";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(shot.SavePng(dir / (std::string(stages[stage]) + ".png")));
      }
    }
    // Let go before the run ends, as the next stage looks up the pedal and presses it afresh.
    engine::UIPointerDriver::ReleaseAt(*gasPedal);
    // Ends the run so that the next StartRun finds none active and taps the play button again
    // under the newly chosen stage.
    CragController::Instance()->EndGame();
    Frames(10);
  }
}

}  // namespace
}  // namespace crag
