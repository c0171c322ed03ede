// A fender that follows its wheel's height.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/vehicle/FenderRotationHelper.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Places a fender by the height of a wheel and measures how far it has turned. The fixture sets a
// travel from -0.6 to -0.2 and rotations from -10 to 20 degrees about x, so a height maps to 0 to
// 30 degrees above the minimum. Tests move the wheel, run frames and read the angle, or call the
// blend directly.
class FenderRotationHelperTest : public EngineTest {
 protected:
  void SetUp() override {
    wheel = world().CreateGameObject("Wheel")->transform();
    engine::GameObject* go = world().CreateGameObject("Fender");
    go->SetActive(false);
    fender = go->AddComponent<FenderRotationHelper>();
    fender->targetTransform = wheel;
    fender->minRotation = {-10.f, 0.f, 0.f};
    fender->maxRotation = {20.f, 0.f, 0.f};
    fender->effectStartYpos = -0.6f;
    fender->effectEndYpos = -0.2f;
    go->SetActive(true);
  }
  // Unsigned degrees away from the minimum rotation, not the raw x angle.
  float Angle() const { return Quaternion::Angle(fender->transform()->localRotation(), Quaternion::Euler(-10.f, 0.f, 0.f)); }

  engine::Transform* wheel = nullptr;
  FenderRotationHelper* fender = nullptr;
};

TEST_F(FenderRotationHelperTest, TheWheelHeightPicksTheAngleAndTheFenderEasesOrSnapsThere) {
  wheel->SetLocalPosition({0.f, -0.6f, 0.f});
  Frames(300);
  EXPECT_NEAR(fender->TotalAngle(), 30.f, 1e-3f);
  EXPECT_NEAR(Angle(), 0.f, 0.1f) << "eased onto the min rotation";
  // In the upper half of the travel the fender snaps to its target; in the lower half it eases.
  wheel->SetLocalPosition({0.f, -0.3f, 0.f});
  Frames(1);
  // The blend is (-0.3 + 0.6) / 0.4 = 0.75, and 0.75 of 30 degrees is 22.5.
  EXPECT_NEAR(Angle(), 22.5f, 0.1f);
  wheel->SetLocalPosition({0.f, -0.5f, 0.f});
  Frames(1);
  // The target is now 7.5 degrees, so a snap would fail here.
  EXPECT_GT(Angle(), 20.f);
  Frames(300);
  EXPECT_NEAR(Angle(), 7.5f, 0.1f);
}

TEST_F(FenderRotationHelperTest, EqualStartAndEndHeightsMakeAStepInsteadOfADivisionByZero) {
  fender->effectEndYpos = fender->effectStartYpos;
  EXPECT_EQ(fender->Blend(-0.7f), 0.f);
  // The shared height itself already counts as past the step.
  EXPECT_EQ(fender->Blend(-0.6f), 1.f);
  EXPECT_EQ(fender->Blend(0.f), 1.f);
}

}  // namespace
}  // namespace crag::testing
