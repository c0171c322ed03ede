#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "services/store/IAPLoadingOverlay.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class IAPLoadingOverlayTest : public testing::EngineTest {
 protected:
  // The overlay's own backdrop, three dots and a hidden fourth.
  IAPLoadingOverlay* MakeOverlay() {
    root = world().CreateGameObject("Overlay");
    root->SetActive(false);
    root->AddComponent<engine::Image>();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* dot = world().CreateGameObject("Dot" + std::to_string(i), root->transform());
      dots[i] = dot->AddComponent<engine::Image>();
    }
    dots[3]->gameObject()->SetActive(false);
    auto* overlay = root->AddComponent<IAPLoadingOverlay>();
    overlay->_duration = 1.f;
    overlay->_color = engine::Color(1.f, 0.75f, 0.f, 0.2f);
    return overlay;
  }

  engine::GameObject* root = nullptr;
  engine::Image* dots[4] = {};
};

TEST_F(IAPLoadingOverlayTest, ActiveImagesAfterTheFirstPulseInTurnAndEndEachCycleGrown) {
  IAPLoadingOverlay* overlay = MakeOverlay();
  root->SetActive(true);
  ASSERT_EQ(overlay->images.size(), 4u) << "the backdrop and the three active dots, in hierarchy order";
  EXPECT_EQ(overlay->images[0].get(), root->GetComponent<engine::Image>());
  EXPECT_FLOAT_EQ(root->GetComponent<engine::Image>()->color().a, 1.f) << "the first image keeps its colour";
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(dots[i]->color().g, 0.75f);

  Seconds(0.25);  // the first dot is half-way into its fade, the second and third have not started yet
  EXPECT_LT(dots[0]->color().a, 0.7f);
  EXPECT_LT(dots[0]->transform()->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(dots[2]->color().a, 1.f);
  EXPECT_FLOAT_EQ(dots[2]->transform()->localScale().x, 1.f);

  Seconds(0.8);  // the first dot's pulse is over: near opaque and grown
  EXPECT_GT(dots[0]->color().a, 0.9f);
  EXPECT_NEAR(dots[0]->transform()->localScale().x, 1.25f, 0.05f);

  root->SetActive(false);  // the purchase ended: the pulses stop with it
  const float stopped = dots[1]->transform()->localScale().x;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(dots[1]->transform()->localScale().x, stopped);
  root->SetActive(true);
  EXPECT_EQ(overlay->images.size(), 4u) << "filled once";
}

}  // namespace
}  // namespace crag
