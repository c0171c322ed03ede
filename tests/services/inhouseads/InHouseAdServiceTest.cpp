/*
 * Runs the in-house ad service against a loopback HTTP server that serves an XML ad list and two
 * pictures. The fixture starts the server, a test chooses the list, and StartService creates the
 * service with a hidden panel and begins the download. Tests then pump frames until the list and
 * pictures have arrived before they call Show. Request handlers run on the server's threads, so
 * the list and the first picture are shared under a mutex. The pictures are one and two pixels
 * wide, which shows which file a sprite came from.
 */
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/inhouseads/AdListParser.h"
#include "services/inhouseads/AdPanel.h"
#include "services/inhouseads/InHouseAdService.h"
#include "services/inhouseads/InHouseAdSettingsSO.h"
#include "services/inhouseads/TestInhouseAd.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

// Makes a square picture and returns its PNG bytes by way of a temporary file, since the texture
// is saved to a path. The size is part of the file name, so different sizes do not overwrite each
// other.
std::string Png(int size) {
  engine::Texture2D texture(size, size);
  const auto path = std::filesystem::temp_directory_path() / ("crag-ad-" + std::to_string(size) + ".png");
  EXPECT_TRUE(texture.SavePng(path));
  return engine::ReadFile(path).value_or("");
}

// Builds a list with two panel ads and one icon ad. Only the first panel ad uses one.png; the
// other two share two.png. The counter is passed as the whole attribute, so a test can leave it
// out altogether by passing no text.
std::string List(const std::string& base, const std::string& panelLink = "https://crag.example/app",
                 const std::string& counter = "counter=\"3\"") {
  return "<?xml version=\"1.0\"?>\n<ads>\n  <panels " + counter + " active=\"true\">\n"
         "    <ad><id>1</id><title>First</title><image>" + base + "/one.png</image><link>" + panelLink +
         "</link></ad>\n"
         "    <ad><id>2</id><title>Second</title><image>" + base + "/two.png</image><link>https://crag.example/2"
         "</link></ad>\n  </panels>\n  <icons active=\"true\">\n"
         "    <ad><id>7</id><title>Icon</title><icon>" + base + "/two.png</icon><image/><link>"
         "https://crag.example/icon</link></ad>\n  </icons>\n</ads>\n";
}

class InHouseAdServiceTest : public testing::EngineTest {
 protected:
  InHouseAdServiceTest() {
    StartServer();
    log().SetEcho(std::getenv("CRAG_TEST_ECHO") != nullptr);
    (void)engine::Application::SetUrlOpener([this](const std::string& url) {
      // Links are recorded here, so no test opens a real browser.
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The world goes first, while the opener is still in place. The opener is then replaced
    // because it captures this fixture, which is about to be destroyed.
    EngineTest::TearDown();
    (void)engine::Application::SetUrlOpener({});
  }

  // Serves this app's list (SetList) and the pictures, from the fixture's start.
  void StartServer() {
    // Set before the server starts, so no handler can be reading it yet and no lock is needed.
    picture_ = Png(1);
    const std::string listPath = "/lists/" + engine::Application::identifier() + ".xml";
    server.server().Get(listPath, [this](const httplib::Request&, httplib::Response& response) {
      // Stalls before taking the lock. Waiting with the lock held would block SetList and the
      // picture handler as well.
      if (hang) server.Stall();
      std::lock_guard lock(listMutex);
      response.set_content(list_, "application/xml");
    });
    server.server().Get("/one.png", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(listMutex);
      response.set_content(picture_, "image/png");
    });
    server.server().Get("/two.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(Png(2), "image/png");
    });
    server.Start();
  }
  void Serve(std::string list, std::string picture = Png(1)) {
    // SetList takes and releases the mutex itself. Locking before this call would deadlock,
    // because std::mutex cannot be locked twice by one thread.
    SetList(std::move(list));
    std::lock_guard lock(listMutex);
    picture_ = std::move(picture);
  }
  void SetList(std::string list) {
    std::lock_guard lock(listMutex);
    list_ = std::move(list);
  }
  std::string Base() const { return server.Url(""); }

  // Creates the service and a panel for it, then starts the list download. Nothing has arrived
  // when this returns, so callers have to pump frames before they look at ads.
  InHouseAdService* StartService(float timeout = 10.f) {
    service = world().CreateGameObject("InHouseAds")->AddComponent<InHouseAdService>();
    // Set before Init, which starts the request that this limit applies to.
    service->requestTimeoutSeconds = timeout;
    panelObject = world().CreateGameObject("AdPanel");
    // Starts hidden, so an active panel later on can only mean that Show displayed it.
    panelObject->SetActive(false);
    panel = panelObject->AddComponent<AdPanel>();
    service->Init(server.Url("/lists/"));
    return service;
  }
  // Waits for the list, the first panel picture and, if the icon section is active, a ready icon.
  // Returns false when the limit of 5.0 runs out first.
  bool Settled() {
    return testing::PumpUntil(world(), [this] {
      if (!service->IsLoaded()) return false;
      for (const AdEntry& ad : service->PanelAds()) {
        // Comparing addresses makes only the first ad count, so a second picture still on its way
        // does not hold the test up.
        if (!ad.IsDownloaded && &ad == &service->PanelAds()[0]) return false;
      }
      return !service->IconAdsActive() || service->IsIconReady();
    }, 5.0);
  }

  // Atomic because the test changes it while a handler may be reading it.
  std::atomic<bool> hang{false};
  std::mutex listMutex;
  std::string list_;
  std::string picture_;
  testing::LoopbackServer server;  // last: stopped before the state its handlers read
  std::vector<std::string> opened;
  InHouseAdService* service = nullptr;
  engine::GameObject* panelObject = nullptr;
  AdPanel* panel = nullptr;
};

TEST_F(InHouseAdServiceTest, GoodListShowsThePanelOnEveryThirdRequestAtMostThreeTimes) {
  Serve(List(Base()));
  StartService();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(service->PanelAdsActive());
  EXPECT_EQ(service->Counter(), 3);
  ASSERT_TRUE(service->PanelAds()[0].ImageSprite);
  EXPECT_EQ(service->PanelAds()[0].ImageSprite->texture->width(), 1) << "the picture of the ad it was asked for";
  EXPECT_EQ(service->IconAds()[0].IconSprite->texture->width(), 2);

  std::vector<int> shownAt;
  // With a counter of 3, requests 3, 6 and 9 show the panel. Request 12 would be the next in turn,
  // but three exposures have been used by then.
  for (int request = 1; request <= 12; ++request) {
    service->Show(panel);
    if (panelObject->activeSelf()) {
      shownAt.push_back(request);
      panelObject->SetActive(false);  // hidden without closing: the same ad stays current
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(SaveLoadController::GetInt(InHouseAdService::ExposuresKey, 0), 3);
}

TEST_F(InHouseAdServiceTest, ConfirmOpensAWebLinkOnlyAndEndsThePanelForTheInstallation) {
  // Only the https link may reach the opener. The other two would hand a local file or an Android
  // intent to the system.
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {{"https://crag.example/app", true}, {"file:///etc/passwd", false},
                        {"intent://crag.example/app", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    RestartWorld();
    // Saved values outlast RestartWorld. Without this, the exposure and the confirmation of one
    // case would carry over to the next, where the panel must show again.
    SaveLoadController::DeleteAll();
    opened.clear();
    // A counter of 1 shows the panel on the first request.
    SetList(List(Base(), c.link, "counter=\"1\""));
    StartService();
    ASSERT_TRUE(Settled());
    service->Show(panel);
    ASSERT_TRUE(panelObject->activeSelf());
    panel->OnConfirmButtonClicked();
    // The panel closes and moves on even when the link is refused.
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(service->PanelIndex(), 1) << "confirming moves to the next ad";
    EXPECT_EQ(SaveLoadController::GetInt(InHouseAdService::ExposuresKey, 0), 1);
  }
}

TEST_F(InHouseAdServiceTest, BadListsLeaveTheirSectionInactive) {
  struct Case {
    const char* name;
    std::string list;
    bool panelActive;
    bool iconActive;
    // True when the parser reports no error, which is separate from the sections being usable. The
    // HTML page gives false, false, true: it parses, but holds no ads.
    bool xml;
  };
  // The host is never contacted, because this test passes the text straight to the parser.
  const std::string good = List("http://h");
  const Case cases[] = {
      {"a good list", good, true, true, true},
      {"malformed XML", "<?xml version=\"1.0\"?><ads><panels counter=\"3\" active=\"true\"><ad>", false, false, false},
      {"no declaration before the root", good.substr(good.find("<ads>")), false, false, true},
      {"no counter on the panel section", List("http://h", "https://crag.example/app", ""), false, true, true},
      {"a panel child that is not an ad",
       "<?xml version=\"1.0\"?><ads><panels counter=\"3\" active=\"true\"><banner/></panels>"
       "<icons active=\"true\"><ad><id>1</id><icon>http://h/i.png</icon></ad></icons></ads>",
       false, true, true},
      {"an id that is not a number",
       "<?xml version=\"1.0\"?><ads><panels counter=\"3\" active=\"true\"><ad><id>x</id></ad></panels></ads>",
       false, false, true},
      {"an HTML page instead of a list",
       "<!DOCTYPE html>\n<html><head><title>Not found</title></head><body><p>Gone</p></body></html>", false, false,
       true},
      {"a root whose sections hold no ads",
       "<?xml version=\"1.0\"?><feed><entry counter=\"3\" active=\"true\"><item/></entry><entry active=\"true\">"
       "<item/></entry></feed>",
       false, false, true},
      {"an empty panel section", "<?xml version=\"1.0\"?><ads><panels counter=\"3\" active=\"true\"/></ads>", false,
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdList list = AdListParser::Parse(c.list);
    EXPECT_EQ(list.panelAdsActive, c.panelActive);
    EXPECT_EQ(list.iconAdsActive, c.iconActive);
    EXPECT_EQ(list.error.empty(), c.xml);
  }
}

TEST_F(InHouseAdServiceTest, MalformedListIsOneErrorLineAndNoPanel) {
  Serve("<?xml version=\"1.0\"?><ads><panels counter=\"1\" active=\"true\"><ad><id>1</id>");
  StartService();
  // Loaded means that the list arrived and was handled, not that it was usable: it turns true for
  // this broken list too.
  ASSERT_TRUE(testing::PumpUntil(world(), [this] { return service->IsLoaded(); }, 5.0));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(service->PanelAdsActive());
  EXPECT_FALSE(service->IsIconReady());
  service->Show(panel);
  EXPECT_FALSE(panelObject->activeSelf());
  // A request made while the panel section is inactive is not counted.
  EXPECT_EQ(service->ShowCount(), 0);
}

TEST_F(InHouseAdServiceTest, PictureOverTheSizeCapIsNotShown) {
  // 64 KiB is four times the cap set below. The counter of 1 means the first request would show
  // the panel if its picture had been accepted.
  Serve(List(Base(), "https://crag.example/app", "counter=\"1\""), std::string(64 * 1024, 'x'));
  StartService();
  service->maxPictureBytes = 16 * 1024;  // applies to the downloads that follow the list
  ASSERT_TRUE(testing::PumpUntil(world(), [this] { return service->IsLoaded(); }, 5.0));
  ASSERT_TRUE(testing::PumpUntil(world(), [this] { return log().Contains("Error Loading Image: "); }, 5.0));
  EXPECT_FALSE(service->PanelAds()[0].IsDownloaded);
  service->Show(panel);
  EXPECT_FALSE(panelObject->activeSelf());
  // A picture that fails to load is not logged as an error, while a malformed list is.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(InHouseAdServiceTest, HangingServerEndsAsAFailedRequestAndInitMayTryAgain) {
  // Set before the service starts, because Init sends the request at once.
  hang = true;
  Serve(List(Base()));
  StartService(/*timeout=*/0.3f);
  // Waits for the download to end, as IsLoaded stays false after a timeout. The 0.3 second limit
  // runs out well within this wait.
  ASSERT_TRUE(testing::PumpUntil(world(), [this] { return !service->IsDownloadingList(); }, 5.0));
  EXPECT_FALSE(service->IsLoaded());
  EXPECT_FALSE(service->IsIconReady());
  service->Show(panel);
  EXPECT_EQ(service->ShowCount(), 0) << "Show before the list arrived does nothing";
  // Lets the stalled handler go on, so that no request is still held when the fixture shuts the
  // server down.
  server.Release();
  hang = false;
}

TEST_F(InHouseAdServiceTest, DriverShowsTheIconButtonOnceItsIconArrivedAndItOpensTheLink) {
  Serve(List(Base()));
  // Nothing in this test calls Init or passes an address to the service. The address comes from
  // the "inhouse_ads" config, which has to be in place before the first frame.
  auto settings = std::make_unique<InHouseAdSettingsSO>();
  settings->InHouseAdServerUrl = server.Url("/lists/");
  (void)engine::AssetDatabase::AddConfig("inhouse_ads", std::move(settings));
  engine::GameObject* host = world().CreateGameObject("CrossPromotion");
  service = host->AddComponent<InHouseAdService>();
  // The driver is given only the button. It has to find the service on its own object and the
  // picture in the button's child, which the sprite check below confirms.
  TestInhouseAd* driver = host->AddComponent<TestInhouseAd>();
  engine::GameObject* button = world().CreateGameObject("AdButton");
  engine::Image* icon = world().CreateGameObject("Icon", button->transform())->AddComponent<engine::Image>();
  driver->adButton = engine::Ref<engine::GameObject>(button);
  Frames(1);
  EXPECT_FALSE(button->activeSelf()) << "hidden until an icon is ready";
  ASSERT_TRUE(testing::PumpUntil(world(), [&] { return button->activeSelf(); }, 5.0));
  EXPECT_EQ(icon->sprite(), service->GetAdIcon());
  driver->InHouseaAdClick();
  EXPECT_EQ(opened, std::vector<std::string>{"https://crag.example/icon"});
}

}  // namespace
}  // namespace crag
