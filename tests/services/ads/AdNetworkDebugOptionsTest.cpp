// The debug panel's ad-network page: its buttons show the ads, its switches steer the stand-in network.

#include <memory>

#include <gtest/gtest.h>

#include "engine/debug/DebugOptionContainer.h"
#include "services/ads/AdNetworkDebugOptions.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

class AdNetworkDebugOptionsTest : public testing::AdFixture {};

TEST_F(AdNetworkDebugOptionsTest, ItsButtonsShowEachAdAndItsSwitchesReachTheNetwork) {
  MakeReadyAds();
  AdNetworkDebugOptions options;
  const std::shared_ptr<engine::DebugOptionContainer>& page = options.BuildContainer();
  const engine::DebugAction* interstitial = page->FindAction("Show interstitial");
  const engine::DebugAction* rewarded = page->FindAction("Show rewarded");
  ASSERT_TRUE(interstitial && rewarded);

  interstitial->invoke();
  Frames(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->format(), engine::AdFormat::Interstitial);
  // An interstitial's close button appears about two seconds after the opening, so this wait gets
  // past that delay before the ad is closed.
  Seconds(2.5);
  CloseAd();
  rewarded->invoke();
  Frames(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->format(), engine::AdFormat::Rewarded);
  CloseAd();

  engine::DebugProperty* fill = page->FindProperty("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_TRUE(fill->Set(engine::DebugValue(false)));
  EXPECT_FALSE(Controls().fill);
}

}  // namespace
}  // namespace crag
