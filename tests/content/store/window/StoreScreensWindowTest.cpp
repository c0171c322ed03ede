// The privacy gate, the store and the cross-promotion panel drawn for real (offscreen window, Mesa) and used
// with taps the way a player does. Pictures go to <build>/test-output/store/ for a person to look at.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/store/StoreScreenTemplates.h"
#include "engine/app/Application.h"
#include "engine/app/Reachability.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/sdk/SandboxStore.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/screens/ScreenManager.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/inhouseads/InHouseAdSettingsSO.h"
#include "services/store/IAPStoreCard.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"
#include "tests/engine/render/RenderTestWindow.h"

namespace crag {
namespace {

using engine::Color32;

// The advertised game's picture: an evening sky, a sea and a sailing boat, so the panel shows a real picture.
std::string Picture(int width, int height) {
  engine::Texture2D texture(width, height);
  const auto hex = [](const char* h) { return engine::Color::FromHex(h).value_or(engine::Color::white()); };
  for (int y = 0; y < height; ++y) {
    const float fy = static_cast<float>(y) / static_cast<float>(height);
    for (int x = 0; x < width; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(width);
      // Up to 0.35 of the height the clamp gives 0 and the colour is plain orange; from there it
      // blends to purple at the top. Row 0 is the bottom, and each shape below paints over the
      // ones before it, so their order matters.
      engine::Color c = engine::Color::Lerp(hex("#FFB74D"), hex("#7E57C2"), std::clamp((fy - 0.35f) / 0.65f, 0.f, 1.f));
      // The horizontal distance is scaled by the aspect ratio so that the sun is round: at 448 by
      // 252 the factor is about 1.78. The limit 0.012 is a squared radius, about 0.11 of the
      // height.
      const float sunX = (fx - 0.72f) * static_cast<float>(width) / static_cast<float>(height);
      if (sunX * sunX + (fy - 0.5f) * (fy - 0.5f) < 0.012f) c = hex("#FFF176");
      // The sine moves the water's edge between 0.368 and 0.392 of the height.
      if (fy < 0.38f + 0.012f * std::sin(fx * 40.f)) c = engine::Color::Lerp(hex("#0D47A1"), hex("#1E88E5"), fy / 0.4f);
      const float hull = std::abs(fx - 0.33f);
      // The hull narrows towards the keel: its half width is 0.16 at height 0.42 and 0.064 at
      // 0.34.
      if (fy > 0.34f && fy < 0.42f && hull < 0.16f - (0.42f - fy) * 1.2f) c = hex("#E53935");
      // The sail is a right triangle with its upright side at 0.33. It is 0.171 wide at its foot,
      // since (0.8 - 0.42) * 0.45 = 0.171, and runs out to nothing at 0.8.
      if (fy >= 0.42f && fy < 0.8f && fx > 0.33f && fx < 0.33f + (0.8f - fy) * 0.45f) c = hex("#FAFAFA");
      texture.SetPixel(x, y, c);
    }
  }
  // The width in the name keeps the 448 and 72 pixel pictures in separate files.
  const auto path = std::filesystem::temp_directory_path() / ("crag-promo-" + std::to_string(width) + ".png");
  EXPECT_TRUE(texture.SavePng(path));
  // The caller gets the encoded PNG bytes, ready to be served over HTTP, or an empty string if the
  // file can't be read.
  return engine::ReadFile(path).value_or("");
}

// Runs the game against a real GL window. The screen size, reachability, analytics flag and URL
// opener are static state that outlives a test's world, so SetUp and the tests change them and
// TearDown puts them back.
class StoreScreensWindowTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    window_ = testing::RenderTestWindow();
    // A skip in SetUp leaves out the test body, but TearDown still runs, so nothing there may rely
    // on window_.
    if (!window_) GTEST_SKIP() << "no OpenGL context on this machine";
    engine::Screen::SetSize(window_->width(), window_->height());
    // Tests start offline; one that needs the web has to override this before it starts the game.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    world().System<engine::RenderSystem>();
  }
  void TearDown() override {
    // The base class finishes first, while the overrides still hold, and only then is the static
    // state reset.
    EngineTest::TearDown();
    engine::Screen::Reset();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
    (void)engine::Application::SetUrlOpener({});
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  bool Tap(const engine::GameObject* target) {
    // A click that isn't accepted returns false without running any frames. After an accepted one,
    // two frames give the game time to react.
    if (!engine::UIPointerDriver::Click(target)) return false;
    Frames(2);
    return true;
  }
  bool Tap(const char* name) { return Tap(world().Find(name)); }
  std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
    std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
    dir /= "store";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / (name + ".png");
    // The request is only served when a frame is drawn, so the frame has to run before the file is
    // loaded.
    world().System<engine::RenderSystem>().RequestScreenshot(path);
    Frames(1);
    return engine::Texture2D::Load(path);
  }
  // fx, fy from the top-left corner.
  static Color32 At(const engine::Texture2D& shot, float fx, float fy) {
    // Texture rows count from the bottom, so fy is turned over: 0.08 from the top becomes 0.92 of
    // the height. fx must stay below 1 and fy above 0, or the index lands one past the last column
    // or row.
    return Color32(shot.GetPixel(static_cast<int>(fx * static_cast<float>(shot.width())),
                                 static_cast<int>((1.f - fy) * static_cast<float>(shot.height()))));
  }
  // A first start: the gate is up over the loading screen; accepting it lets the game into the garage.
  void StartThroughTheGate() {
    // The content is registered before the first scene is loaded, as the scene is built from it.
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    Seconds(1.0);
    // A second has passed and the game is still not in its scene: the gate is holding it back.
    ASSERT_FALSE(InGameScene());
    std::shared_ptr<engine::Texture2D> gate = Shot("privacy-gate");
    ASSERT_TRUE(gate);
    const Color32 card = At(*gate, 0.5f, 0.5f);
    EXPECT_GT(card.g, 220) << "a light card in the middle";
    ASSERT_TRUE(Tap("AcceptPrivacyButton"));
    // The start takes a varying number of frames, so this polls and stops as soon as the scene is
    // there. The limit of 900 frames is 15 seconds at 60 frames a second.
    for (int i = 0; i < 900 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);
  }
  NorvaneScreen* Open(std::string_view name) {
    NorvaneScreen* screen = ScreenManager::Instance()->LoadScreen(runkit::TemplateOf(name), true, false, 0.f);
    Seconds(1.0);
    return screen;
  }

  engine::Window* window_ = nullptr;
};

TEST_F(StoreScreensWindowTest, TheGateThenTheStoreWithItsPacksAndABuyThroughTheConfirmationSheet) {
  StartThroughTheGate();
  ASSERT_NE(Open(StoreScreens::InAppPurchase), nullptr);
  std::shared_ptr<engine::Texture2D> store = Shot("in-app-store");
  ASSERT_TRUE(store);
  // The sample is taken 8 percent down from the top, in the middle of the width.
  EXPECT_GT(At(*store, 0.5f, 0.08f).b, 180) << "the cyan header";

  engine::GameObject* packs = world().Find("Packs");
  ASSERT_NE(packs, nullptr);
  // Cards stand in catalogue order, so index 2 is the third pack, the one that grants 40000 coins.
  auto* chest = packs->transform()->GetChild(2)->gameObject()->GetComponent<IAPStoreCard>();
  const int before = NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin);
  ASSERT_TRUE(Tap(chest->_button->gameObject()));
  // The sheet gets time to come up, so that the picture taken next shows it.
  Seconds(0.6);
  ASSERT_NE(engine::SandboxStore::Current().CurrentSheet(), nullptr);
  (void)Shot("in-app-store-confirm");
  ASSERT_TRUE(Tap("ConfirmSandboxPurchaseButton"));
  Seconds(1.0);
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin) - before, 40000);
  (void)Shot("in-app-store-bought");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(StoreScreensWindowTest, TheCrossPromotionPanelShowsTheListsAdAndOpensItsLink) {
  const std::string picture = Picture(448, 252);
  const std::string icon = Picture(72, 72);
  std::string list;  // names the server's own port: written once it listens
  testing::LoopbackServer server;  // after what its handlers read: stopped before they go
  // The handler captures list by reference and reads it at the time of the request, so the text
  // can be filled in later. The route is the folder given in the settings below plus the
  // application's identifier and ".xml".
  server.server().Get("/lists/" + engine::Application::identifier() + ".xml",
                      [&](const httplib::Request&, httplib::Response& r) { r.set_content(list, "application/xml"); });
  server.server().Get("/panel.png",
                      [&](const httplib::Request&, httplib::Response& r) { r.set_content(picture, "image/png"); });
  server.server().Get("/icon.png",
                      [&](const httplib::Request&, httplib::Response& r) { r.set_content(icon, "image/png"); });
  server.Start();
  // One ad for the panel and one for the icon row, told apart by id and picture. Both carry the
  // same link.
  list =
      "<?xml version=\"1.0\"?>\n<ads>\n  <panels counter=\"1\" active=\"true\">\n"
      "    <ad><id>1</id><title>Harbour Hop</title><image>" + server.Url("/panel.png") +
      "</image><link>https://crag.example/harbour</link></ad>\n  </panels>\n  <icons active=\"true\">\n"
      "    <ad><id>2</id><title>Harbour Hop</title><icon>" + server.Url("/icon.png") +
      "</icon><image/><link>https://crag.example/harbour</link></ad>\n  </icons>\n</ads>\n";
  std::vector<std::string> opened;
  (void)engine::Application::SetUrlOpener([&](const std::string& url) {
    // Records the address instead of handing it to a browser.
    opened.push_back(url);
    return true;
  });

  engine::Reachability::SetOverride(engine::NetworkReachability::ViaLocalAreaNetwork);  // the lists come over the web
  StartThroughTheGate();
  // The settings point at the loopback server and are registered before the panel opens, so that
  // the panel asks this server for its lists.
  auto settings = std::make_unique<InHouseAdSettingsSO>();
  settings->InHouseAdServerUrl = server.Url("/lists/");
  (void)engine::AssetDatabase::AddConfig("inhouse_ads", std::move(settings));
  ASSERT_NE(Open(StoreScreens::CrossPromotion), nullptr);
  // The lists and pictures travel over a real socket, so the test waits for the icon to appear
  // instead of counting frames.
  ASSERT_TRUE(testing::PumpUntil(world(), [&] { return world().Find("CrossPromotionIconButton") != nullptr; }, 10.0));
  Seconds(0.5);
  ASSERT_TRUE(Tap("MoreGamesButton"));
  Seconds(0.5);
  ASSERT_NE(world().Find("CrossPromotionPanel"), nullptr) << "the panel ad is up";
  (void)Shot("cross-promotion");
  ASSERT_TRUE(Tap("CrossPromotionConfirmButton"));
  // Comparing the whole vector also catches a link that is opened twice.
  EXPECT_EQ(opened, std::vector<std::string>{"https://crag.example/harbour"});
  // Confirming closes the panel as well as opening the link.
  EXPECT_EQ(world().Find("CrossPromotionPanel"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
