#include "content/loading/LoadingSceneRecipe.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/sdk/RemoteConfigService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "framework/loading/CragLoadController.h"
#include "framework/loading/LoadingBarAnimation.h"
#include "framework/loading/LoadingOnFillScript.h"
#include "framework/loading/StartupSettingsSO.h"
#include "framework/remoteconfig/CragRemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigSO.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/utility/TimeTracker.h"
#include "services/ads/CragAdController.h"
#include "services/ads/NorvaneAdConfigSO.h"
#include "services/ads/NorvaneAdManagerTest.h"
#include "services/ads/NorvaneAdNetworkAdapter.h"
#include "services/stubs/AnalyticsLogger.h"
#include "services/stubs/AnalyticsSdkInit.h"
#include "services/stubs/CustomQualityController.h"
#include "services/stubs/NetworkController.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int loadingCanvasOrder = 100;  // above every screen of the game scene while it fades
constexpr Vector2 barSize{420.f, 26.f};

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

void Stretch(engine::RectTransform* rect) {
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetSizeDelta({0.f, 0.f});
  rect->SetAnchoredPosition({0.f, 0.f});
}

// The loading screen under its own canvas: sky backdrop, the title and the bar. Returns the screen.
GameObject* BuildLoadingScreen(engine::Transform* parent) {
  engine::Canvas* canvas = engine::UIFactory::CreateCanvas("LoadingCanvas", loadingCanvasOrder, parent);
  engine::Image* screen = engine::UIFactory::CreateImage("LoadingScreen", canvas->transform(), Hex("#5AA7E8"));
  Stretch(screen->GetComponent<engine::RectTransform>());
  screen->gameObject()->AddComponent<engine::CanvasGroup>();

  engine::Image* horizon = engine::UIFactory::CreateImage("Horizon", screen->transform(), Hex("#CFEAF7"));
  engine::RectTransform* horizonRect = horizon->GetComponent<engine::RectTransform>();
  horizonRect->SetAnchors({0.f, 0.f}, {1.f, 0.45f});
  horizonRect->SetSizeDelta({0.f, 0.f});
  engine::Image* ground = engine::UIFactory::CreateImage("Ground", screen->transform(), Hex("#6CC04A"));
  engine::RectTransform* groundRect = ground->GetComponent<engine::RectTransform>();
  groundRect->SetAnchors({0.f, 0.f}, {1.f, 0.18f});
  groundRect->SetSizeDelta({0.f, 0.f});

  engine::Text* title = engine::UIFactory::CreateText("Title", screen->transform(), "CRAG", 96, Color::white(),
                                                      engine::TextAnchor::MiddleCenter, {600.f, 130.f});
  title->SetFontStyle(engine::FontStyle::Bold);
  title->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 70.f});

  engine::Image* bar = engine::UIFactory::CreatePanel("LoadingBar", screen->transform(), Color(0.f, 0.f, 0.f, 0.55f),
                                                      barSize, 13);
  bar->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, -90.f});
  engine::Image* fill = engine::UIFactory::CreateImage("Fill", bar->transform(), Hex("#FFC107"));
  engine::RectTransform* fillRect = fill->GetComponent<engine::RectTransform>();
  Stretch(fillRect);
  fillRect->SetSizeDelta({-8.f, -8.f});
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(engine::Image::Left);

  bar->gameObject()->AddComponent<LoadingOnFillScript>();
  bar->gameObject()->AddComponent<LoadingBarAnimation>()->fillImage = fill;
  return screen->gameObject();
}

// The ad network's adapter, enabled before the ad controller so the controller's start-up step reaches it, and
// the developer's ad page of the debug panel.
GameObject* BuildAds(engine::Transform* parent, float stepTimeout) {
  GameObject* ads = GameObject::Create("Ads", parent);
  ads->AddComponent<NorvaneAdNetworkAdapter>()->adConfig =
      engine::AssetDatabase::LoadConfig<NorvaneAdConfigSO>("ad_config");
  ads->AddComponent<CragAdController>()->startupTimeoutSeconds = stepTimeout;
  ads->AddComponent<NorvaneAdManagerTest>();
  return ads;
}

}  // namespace

void BuildLoadingSceneRecipe(engine::Scene& /*scene*/) {
  const StartupSettingsSO* startup = engine::AssetDatabase::LoadConfig<StartupSettingsSO>("startup");
  const float stepTimeout = startup->stepTimeoutSeconds;
  if (!startup->remoteConfigUrl.empty()) {
    engine::RemoteConfigService::DefaultInstance().settings().fetchUrl = startup->remoteConfigUrl;
  }

  // The controller's object survives into the game scene with everything under it: the steps keep running
  // there, and the services stay findable from the game.
  GameObject* root = GameObject::Create("LoadingController");
  root->SetActive(false);
  auto* controller = root->AddComponent<CragLoadController>();
  root->AddComponent<TimeTracker>();

  GameObject* network = GameObject::Create("NetworkController", root->transform());
  network->AddComponent<NetworkController>();
  GameObject* analytics = GameObject::Create("AnalyticsSdkInit", root->transform());
  analytics->AddComponent<AnalyticsSdkInit>()->startupTimeoutSeconds = stepTimeout;
  GameObject* remoteConfig = GameObject::Create("RemoteConfig", root->transform());
  auto* remote = remoteConfig->AddComponent<CragRemoteConfigController>();
  remote->remoteConfigSO = engine::AssetDatabase::LoadConfig<RemoteConfigSO>("remote");
  remote->startupTimeoutSeconds = stepTimeout;
  GameObject* debugPanel = GameObject::Create("DebugPanel", root->transform());
  debugPanel->AddComponent<SRDebuggerManager>();
  GameObject* ads = BuildAds(root->transform(), stepTimeout);
  GameObject::Create("AnalyticsLogger", root->transform())->AddComponent<AnalyticsLogger>();
  GameObject::Create("Quality", root->transform())->AddComponent<CustomQualityController>();

  controller->loadingCheckList = {network, analytics, remoteConfig, debugPanel, ads, root};
  controller->mainLoadingScreen = BuildLoadingScreen(root->transform());
  root->SetActive(true);

  // Claims the resources singleton and keeps it across scene changes.
  GameObject::Create("Resources")->AddComponent<NorvaneResourceManager>();
}

}  // namespace crag
