/*
 * Checks the start-up step that shows the privacy policy and holds loading until the player
 * accepts it. The fixture builds a loader and a hidden screen that refer to each other: running
 * the loader shows the screen, and the accept button on the screen's controller finishes the
 * loader and stores the acceptance. Restarting the world and building the gate again stands for
 * the next start of the app, where the stored value alone decides whether the screen appears. The
 * remaining tests cover a screen destroyed while waiting and the link to the policy.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/PointerEventData.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/privacy/LinkOpener.h"
#include "services/privacy/PrivacyPolicyLoader.h"
#include "services/privacy/PrivacyPolicyScreenController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class PrivacyPolicyGateTest : public testing::EngineTest {
 protected:
  PrivacyPolicyGateTest() { MakeGate(); }
  void TearDown() override {
    // The URL opener is static and outlives the world, and the link test installs one that refers
    // to a local vector. It is cleared here so that no later test calls it.
    EngineTest::TearDown();
    (void)engine::Application::SetUrlOpener({});
  }
  void Restart() {
    RestartWorld();
    // The restart leaves the three pointers aimed at objects of the old world, so the gate has to
    // be rebuilt before they are used again.
    MakeGate();
  }

  PrivacyPolicyLoader* loader = nullptr;
  PrivacyPolicyScreenController* controller = nullptr;
  engine::GameObject* screen = nullptr;

 private:
  void MakeGate() {
    loader = world().CreateGameObject("PrivacyPolicyLoader")->AddComponent<PrivacyPolicyLoader>();
    screen = world().CreateGameObject("PrivacyPolicyScreen");
    // Hidden before its controller is added, so a visible screen later can only come from the
    // loader's Run().
    screen->SetActive(false);
    controller = screen->AddComponent<PrivacyPolicyScreenController>();
    controller->privacyPolicyLoader = engine::Ref<PrivacyPolicyLoader>(loader);
    loader->privacyPolicyScreen = engine::Ref<engine::GameObject>(screen);
  }
};

TEST_F(PrivacyPolicyGateTest, FirstStartWaitsForTheAcceptButtonAndLaterStartsPassAtOnce) {
  loader->Run();
  EXPECT_TRUE(screen->activeSelf());
  Frames(30);
  EXPECT_FALSE(loader->IsFinished()) << "no time-out: only the button finishes the step";
  EXPECT_TRUE(loader->IsWaiting());

  controller->OnAcceptButton();
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(loader->IsFinished());
  EXPECT_TRUE(SaveLoadController::GetBool(PrivacyPolicyLoader::AcceptedKey, false));

  Frames(90);  // the settings store flushes on its own schedule
  Restart();
  loader->Run();
  EXPECT_TRUE(loader->IsFinished());
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(PrivacyPolicyGateTest, QuittingWhileTheScreenIsShownBringsItBackNextStart) {
  loader->Run();
  // As long as the wait after accepting in the test above, so an acceptance stored by mistake
  // would have time to reach the saved settings.
  Frames(90);
  Restart();
  loader->Run();
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(loader->IsFinished());
}

TEST_F(PrivacyPolicyGateTest, GoneScreenNeverHoldsStartUpAndRecordsNoAcceptance) {
  loader->Run();
  engine::Destroy(screen);
  Frames(1);
  EXPECT_TRUE(loader->IsFinished());
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "privacy-policy screen is gone"), 1);
  // The step finishes so that loading can go on, but that must not count as consent.
  EXPECT_FALSE(SaveLoadController::GetBool(PrivacyPolicyLoader::AcceptedKey, false));
}

TEST_F(PrivacyPolicyGateTest, PolicyLinkOpensOnlyWebAddressesAndLeavesTheStepWaiting) {
  std::vector<std::string> opened;
  (void)engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  loader->Run();
  LinkOpener* link = screen->AddComponent<LinkOpener>();
  engine::PointerEventData click;
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://crag.example/privacy", true}, {"http://crag.example/privacy", true},
               {"file:///etc/passwd", false}, {"javascript:alert(1)", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each address, so the size tells whether this one click opened something.
    opened.clear();
    link->url = c.url;
    link->OnPointerClick(click);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
  EXPECT_FALSE(loader->IsFinished());
}

}  // namespace
}  // namespace crag
