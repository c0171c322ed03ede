/*
 * Drives the jump button through a fake run, where a click must take one jump from the stock, lock
 * the button and push the vehicle. SetUp stores two past runs and two jumps before it builds the
 * button, so each test starts with a button that may be offered. The tests then spawn a vehicle,
 * click, step frames of 0.02 s and read back the stock, the lock and the body's velocity. The lock
 * is released in one of two ways, by the jump time or by landing, and a failed game clears it
 * early.
 */
#include "game/boosters/JumpBoosterInGame.h"

#include <algorithm>
#include <memory>

#include <ostream>

#include <gtest/gtest.h>

#include "services/analytics/AnalyticsLogger.h"
#include "tests/game/boosters/BoosterFixture.h"

namespace crag {
namespace {

class JumpBoosterInGameTest : public testing::BoosterFixture {
 protected:
  void SetUp() override {
    asset = std::make_unique<JumpBoosterConfigSO>();
    asset->resourceData._resourceName = "Jump";
    asset->data.SetJumpTime(0.5f);
    SetPlays(2);
    SetCount("ResourceJump", 2);
    // The callback wires the button's references by hand. The config goes in as a raw pointer, so
    // the fixture's unique_ptr stays its owner and has to outlive the button's use of it.
    jump = MakeButton<JumpBoosterInGame>("Jump", [this](JumpBoosterInGame& b, engine::Transform* parent) {
      b.configSo = asset.get();
      b.amountText = engine::UIFactory::CreateText("Amount", parent, "");
      b.fillImage = engine::UIFactory::CreateImage("Fill", parent, engine::Color::white());
      b.jumpAnimation = world().CreateGameObject("Animation", parent);
      b.boosterObject = world().CreateGameObject("Visuals", parent);
    });
  }

  std::unique_ptr<JumpBoosterConfigSO> asset;
  JumpBoosterInGame* jump = nullptr;
};

struct OfferCase {
  int plays;
  int count;
  bool shown;
  bool clickable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OfferCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << "plays " << c.plays << " count " << c.count; }

class JumpBoosterOfferTest : public JumpBoosterInGameTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(JumpBoosterOfferTest, TheButtonIsOfferedFromTheThirdRunWhenThereIsAJumpLeft) {
  const OfferCase c = GetParam();
  SetPlays(c.plays);
  SetCount("ResourceJump", c.count);
  // The runs and the stock were changed after SetUp built the button, so it is refreshed before
  // its state is read.
  jump->RefreshBoosterButton();
  EXPECT_EQ(jump->boosterObject->activeSelf(), c.shown);
  EXPECT_EQ(jump->IsClickable(), c.clickable);
  if (c.shown) {
    EXPECT_EQ(jump->amountText->text(), std::to_string(c.count));
  }
}

// The run gate lies between 1 and 2 finished runs. At 2 runs with a stock of 0 the visuals are
// shown but the button can't be clicked, so being shown and being clickable are separate results.
INSTANTIATE_TEST_SUITE_P(Cases, JumpBoosterOfferTest,
                         ::testing::Values(OfferCase{0, 1, false, false}, OfferCase{1, 1, false, false},
                                           OfferCase{2, 0, true, false}, OfferCase{2, 1, true, true},
                                           OfferCase{7, 3, true, true}));

TEST_F(JumpBoosterInGameTest, AClickUsesOneJumpAndTheVehicleJumps) {
  SpawnVehicle();
  const float restY = vehicle->transform()->position().y;
  jump->Jump();
  EXPECT_EQ(Count("ResourceJump"), 1);
  EXPECT_EQ(counters->NumBoostersUsed(), 1);
  EXPECT_EQ(counters->GetBoosterType(), BoosterType::Jump);
  // The stock, the counters and the lock are checked before any frame runs, so they must change
  // within the click itself. The velocity is read only after a physics step.
  EXPECT_TRUE(jump->isJumpLocked);
  EXPECT_FALSE(jump->IsClickable());
  Frames(1);
  // The vehicle's own jump impulse: up by its jump force over its mass, and forward.
  const CarStatsVO& stats = *vehicle->config->data;
  EXPECT_GT(Body().velocity().y, 0.5f * stats.JumpForceUp() / stats.Mass());
  EXPECT_GT(Body().velocity().z, 0.2f * stats.JumpForceForward() / stats.Mass());
  float highest = restY;
  // Fifteen frames are 0.3 s. The highest point is kept rather than the last one, so a vehicle
  // already falling again still passes.
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    highest = std::max(highest, vehicle->transform()->position().y);
  }
  EXPECT_GT(highest, restY + 0.05f);
  EXPECT_EQ(Count("ResourceJump"), 1);  // used once
}

TEST_F(JumpBoosterInGameTest, WithoutAnAnalyticsLoggerTheJumpIsStillUsedOnceAndTaken) {
  // The test means something only while no logger exists, so it stops here if one is left over.
  ASSERT_EQ(AnalyticsLogger::Instance(), nullptr);
  SpawnVehicle();
  jump->Jump();
  Frames(1);
  EXPECT_EQ(Count("ResourceJump"), 1);
  EXPECT_GT(Body().velocity().y, 1.f);
}

TEST_F(JumpBoosterInGameTest, TheAnalyticsHearOfTheUseAndWhatIsLeft) {
  auto* logger = world().CreateGameObject("Analytics")->AddComponent<AnalyticsLogger>();
  SpawnVehicle();
  SetCount("ResourceNitro", 4);
  jump->Jump();
  int used = 0, remaining = 0;
  for (const auto& report : logger->RecentReports()) {
    // The comparison adds 1 for each report of that name. These are numbers of reports, not the
    // values they carry, so the four nitros in stock don't show up in them.
    used += report.name == "boosterUsed";
    remaining += report.name == "totalBoostersRemaining";
  }
  EXPECT_EQ(used, 1);
  EXPECT_EQ(remaining, 1);
}

TEST_F(JumpBoosterInGameTest, WithNoVehicleOrNoJumpsLeftAClickUsesNothing) {
  jump->Jump();  // no vehicle announced yet
  EXPECT_EQ(Count("ResourceJump"), 2);
  SpawnVehicle();
  SetCount("ResourceJump", 0);
  jump->Jump();
  EXPECT_EQ(Count("ResourceJump"), 0);
  EXPECT_TRUE(log().Contains("You don't have any jump boosters or can't jump right now"));
  EXPECT_EQ(counters->NumBoostersUsed(), 0);
}

TEST_F(JumpBoosterInGameTest, InTimeModeTheButtonComesBackAfterTheJumpTime) {
  SpawnVehicle();
  jump->Jump();
  Frames(20);  // 0.4 s of 0.5
  EXPECT_TRUE(jump->isJumpLocked);
  // After 20 frames the fill is 1 - 0.4 / 0.5 = 0.2. One frame moves it by 0.02 / 0.5 = 0.04, so
  // the tolerance of 0.05 allows for being one frame off.
  EXPECT_NEAR(jump->fillImage->fillAmount(), 1.f - 0.4f / 0.5f, 0.05f);
  Frames(10);
  EXPECT_FALSE(jump->isJumpLocked);
  EXPECT_TRUE(jump->IsClickable());
  EXPECT_FALSE(jump->fillImage->gameObject()->activeSelf());
}

// The lock still ends after 0.6 s, but with the stock at 0 the button stays off. Grounded mode
// differs here, as its button comes back even at 0.
TEST_F(JumpBoosterInGameTest, InTimeModeTheLastJumpLeavesTheButtonOff) {
  SetCount("ResourceJump", 1);
  jump->RefreshBoosterButton();
  SpawnVehicle();
  jump->Jump();
  Frames(30);
  EXPECT_FALSE(jump->isJumpLocked);
  EXPECT_FALSE(jump->IsClickable());
}

// Contact with the ground can't be the only condition for unlocking, because the wheels still
// touch it one step after the click. The lock has to last until the vehicle has been in the air
// and come down again.
TEST_F(JumpBoosterInGameTest, InGroundedModeTheButtonComesBackOnLandingNotBefore) {
  asset->data.SetJumpCapability(JumpCapability::Grounded);
  SetCount("ResourceJump", 1);
  jump->RefreshBoosterButton();
  SpawnVehicle();
  jump->Jump();
  Frames(1);  // still touching the ground on the step after the click
  EXPECT_TRUE(jump->isJumpLocked);
  bool wasInTheAir = false;
  int steps = 0;
  // The limit of 400 steps, 8 s, ends the loop if the lock is never released, and the checks below
  // then fail instead of the test hanging.
  while (jump->isJumpLocked && steps < 400) {
    Frames(1);
    wasInTheAir = wasInTheAir || !vehicle->grounded;
    ++steps;
  }
  EXPECT_TRUE(wasInTheAir) << "unlocked before the vehicle had left the ground";
  EXPECT_TRUE(vehicle->grounded);
  EXPECT_TRUE(jump->IsClickable());  // also at a count of 0: a click then only says so
  jump->Jump();
  EXPECT_TRUE(log().Contains("You don't have any jump boosters"));
}

TEST_F(JumpBoosterInGameTest, AFailClearsTheLockAndKeepsTheButtonOffUntilTheNextStart) {
  SpawnVehicle();
  jump->Jump();
  hub->FailGame(FailCause::DriverDown);
  EXPECT_FALSE(jump->isJumpLocked);
  EXPECT_FALSE(jump->IsClickable());
  EXPECT_FALSE(jump->jumpAnimation->activeSelf());
  // These 60 frames are 1.2 s, well past the jump time of 0.5 s, so a timer still running from the
  // click would have turned the button back on by now.
  Frames(60);
  EXPECT_FALSE(jump->IsClickable());
  hub->RestartGame();
  EXPECT_TRUE(jump->IsClickable());
}

}  // namespace
}  // namespace crag
