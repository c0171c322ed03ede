/*
 * Checks when a review manager hands fetched review information to the review service, when it
 * drops that information, and when a sheet appears. The fixture puts one manager into a test world
 * with the network forced online; the cases call its request and launch methods and then run
 * frames so that the service can answer. Results are read back from the service through its
 * request count, its list of launches and its current sheet. A launch made without information is
 * recorded as nullopt, so it can be told apart from no launch.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Reachability.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/ReviewService.h"
#include "engine/sdk/ReviewSheet.h"
#include "engine/ui/Button.h"
#include "services/review/NorvaneReviewManager.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::ReviewInfo;
using Launches = std::vector<std::optional<ReviewInfo>>;

class NorvaneReviewManagerTest : public testing::EngineTest {
 protected:
  NorvaneReviewManagerTest() {
    SetOnline(true);
    manager = world().CreateGameObject("Review")->AddComponent<NorvaneReviewManager>();
    Frames(1);
  }
  // Both settings are static and lie outside the test's world, so an offline or headless state set
  // by one test could otherwise carry over into the next.
  ~NorvaneReviewManagerTest() override {
    engine::Reachability::SetOverride(std::nullopt);
    engine::Application::SetHeadless(false);
  }

  static void SetOnline(bool online) {
    engine::Reachability::SetOverride(online ? engine::NetworkReachability::ViaCarrierDataNetwork
                                             : engine::NetworkReachability::NotReachable);
  }
  static engine::ReviewService& Service() { return engine::ReviewService::Current(); }
  // A sheet on screen is dismissed the way a player would.
  void DismissSheet(int stars) {
    // A failed ASSERT leaves only this helper, not the calling test; here it keeps a missing sheet
    // from being dereferenced below.
    ASSERT_NE(Service().CurrentSheet(), nullptr);
    // Zero stars stands for the "not now" button, any other value for the star button of that
    // number.
    engine::Button* button =
        stars == 0 ? Service().CurrentSheet()->NotNowButton() : Service().CurrentSheet()->StarButton(stars);
    button->onClick.Invoke();
    Frames(3);
  }

  NorvaneReviewManager* manager = nullptr;
};

TEST_F(NorvaneReviewManagerTest, TheInstanceIsFoundInTheScene) {
  EXPECT_EQ(NorvaneReviewManager::Instance(), manager);
  EXPECT_TRUE(manager->HasClient());
}

TEST_F(NorvaneReviewManagerTest, OfflineNothingReachesTheService) {
  SetOnline(false);
  manager->RequestInAppReview();
  manager->LaunchInAppReview();
  manager->RequestAndLaunchInAppReview();
  Frames(5);
  EXPECT_EQ(Service().RequestCalls(), 0);
  EXPECT_TRUE(Service().Launches().empty());
  EXPECT_FALSE(manager->ReviewInfo());
}

TEST_F(NorvaneReviewManagerTest, EachFetchedInformationServesOneLaunch) {
  manager->RequestInAppReview();
  manager->RequestInAppReview();
  Frames(3);
  ASSERT_TRUE(manager->ReviewInfo());
  // Both requests are answered, with tokens 1 and 2, and the second answer overwrites the first.
  EXPECT_EQ(manager->ReviewInfo()->token, 2u);  // the later request's

  manager->LaunchInAppReview();
  Frames(2);
  DismissSheet(5);
  EXPECT_FALSE(manager->ReviewInfo());
  EXPECT_EQ(Service().LastRating(), 5);

  manager->LaunchInAppReview();  // no new request: none is passed
  Frames(3);
  EXPECT_EQ(Service().Launches(), (Launches{ReviewInfo{2}, std::nullopt}));
  EXPECT_EQ(Service().CurrentSheet(), nullptr);
}

TEST_F(NorvaneReviewManagerTest, ALaunchBeforeTheRequestAnswersUsesTheEarlierInformation) {
  manager->RequestInAppReview();
  // The launch takes what is stored at the moment of the call, and the pending request has stored
  // nothing yet.
  manager->LaunchInAppReview();
  Frames(3);
  EXPECT_EQ(Service().Launches(), (Launches{std::nullopt}));  // none after start-up
  EXPECT_FALSE(manager->ReviewInfo());                        // cleared by the launch after the request answered

  manager->RequestInAppReview();
  Frames(3);
  manager->RequestInAppReview();
  // Token 2 is stored and the third request is still open, so the launch carries 2 rather than
  // waiting for 3.
  manager->LaunchInAppReview();
  Frames(3);
  ASSERT_EQ(Service().Launches().size(), 2u);
  EXPECT_EQ(Service().Launches()[1], ReviewInfo{2});
}

TEST_F(NorvaneReviewManagerTest, FailuresKeepOrClearTheInformationAsTheStepRequires) {
  manager->RequestInAppReview();
  Frames(3);
  Service().testControls().failNext = true;
  manager->RequestInAppReview();
  Frames(3);
  ASSERT_TRUE(manager->ReviewInfo());
  EXPECT_EQ(manager->ReviewInfo()->token, 1u);  // the failed request leaves it

  Service().testControls().failNext = true;
  manager->LaunchInAppReview();
  Frames(3);
  EXPECT_FALSE(manager->ReviewInfo());  // a failed launch clears it all the same
  EXPECT_EQ(Service().CurrentSheet(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0);
}

TEST_F(NorvaneReviewManagerTest, RequestAndLaunchShowsTheSheetOnlyOnceTheRequestHasAnswered) {
  struct Case {
    const char* name;
    bool failRequest;
    bool neverAnswer;
    bool sheetShown;
  };
  const Case cases[] = {
      {"the request answers", false, false, true},
      {"the request fails", true, false, false},
      {"the service never answers", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world brings the service's counts back to zero, so each row can expect exactly one
    // request; the manager has to be created again with it.
    RestartWorld();
    manager = world().CreateGameObject("Review")->AddComponent<NorvaneReviewManager>();
    Frames(1);
    Service().testControls().failNext = c.failRequest;
    Service().testControls().neverComplete = c.neverAnswer;
    manager->RequestAndLaunchInAppReview();
    Frames(4);
    EXPECT_EQ(Service().RequestCalls(), 1);
    EXPECT_EQ(Service().CurrentSheet() != nullptr, c.sheetShown);
    // A failed or unanswered request must stop before the launch, so those rows record none.
    EXPECT_EQ(Service().Launches().size(), c.sheetShown ? 1u : 0u);
    if (c.sheetShown) {
      DismissSheet(0);
      EXPECT_EQ(Service().LastRating(), 0);
      EXPECT_FALSE(manager->ReviewInfo());
    }
  }
}

TEST_F(NorvaneReviewManagerTest, TheSheetClosesByItselfAndIsNeverShownHeadless) {
  Service().sheetSeconds = 2.f;
  manager->RequestAndLaunchInAppReview();
  Frames(4);
  ASSERT_NE(Service().CurrentSheet(), nullptr);
  Seconds(2.5);
  EXPECT_EQ(Service().CurrentSheet(), nullptr);
  EXPECT_FALSE(manager->ReviewInfo());

  engine::Application::SetHeadless(true);
  manager->RequestAndLaunchInAppReview();
  Frames(6);
  // One launch from before and one headless: the service still records the second, and it
  // completes and clears the information without a sheet.
  EXPECT_EQ(Service().Launches().size(), 2u);
  EXPECT_EQ(Service().CurrentSheet(), nullptr);
  EXPECT_FALSE(manager->ReviewInfo());
}

}  // namespace
}  // namespace crag
