#include "content/loading/LoadingSceneRecipe.h"

#include "content/privacy/PrivacyPolicyScreenTemplate.h"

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
#include "framework/time/TimeManager.h"
#include "framework/utility/TimeTracker.h"
#include "services/ads/CragAdController.h"
#include "services/ads/NorvaneAdConfigSO.h"
#include "services/ads/NorvaneAdManagerTest.h"
#include "services/ads/NorvaneAdNetworkAdapter.h"
#include "services/analytics/ATTContextController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/analytics/SocialSdkManager.h"
#include "services/analytics/NorvaneBackgroundService.h"
#include "services/network/NetworkController.h"
#include "services/notifications/MobileNotificationController.h"
#include "services/privacy/PrivacyPolicyLoader.h"
#include "services/quality/GameQualityConfigSO.h"
#include "services/quality/QualitySettingsController.h"
#include "services/store/PendingPurchaseGranter.h"
#include "services/store/SOIAPProductsDatabase.h"
#include "services/store/StoreDebugOptions.h"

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
  controller->stepTimeoutSeconds = stepTimeout;
  root->AddComponent<TimeTracker>();

  const auto step = [root](const char* name) { return GameObject::Create(name, root->transform()); };
  GameObject* network = step("NetworkController");
  network->AddComponent<NetworkController>();
  // The privacy gate comes right after the network test and before anything reports: on a first start the game
  // waits here, online or not, until the player accepts.
  GameObject* privacy = step("PrivacyPolicy");
  PrivacyPolicyScreenTemplate::Instantiate(root->transform(), *privacy->AddComponent<PrivacyPolicyLoader>(),
                                           startup->privacyPolicyUrl);
  GameObject* analytics = step("AnalyticsSdkInit");
  analytics->AddComponent<AnalyticsSdkInit>();
  GameObject* remoteConfig = step("RemoteConfig");
  auto* remote = remoteConfig->AddComponent<CragRemoteConfigController>();
  remote->remoteConfigSO = engine::AssetDatabase::LoadConfig<RemoteConfigSO>("remote");
  remote->startupTimeoutSeconds = stepTimeout;
  GameObject* social = step("SocialSdkManager");
  social->AddComponent<SocialSdkManager>();
  GameObject* trackingConsent = step("ATTContextController");
  trackingConsent->AddComponent<ATTContextController>();
  // Asks for notification permission; start-up goes on without waiting for the answer. The object survives into
  // the game scene, where the daily reward claim finds it.
  GameObject* notifications = step("MobileNotificationController");
  notifications->AddComponent<MobileNotificationController>();
  GameObject* debugPanel = step("DebugPanel");
  debugPanel->AddComponent<SRDebuggerManager>();
  GameObject* ads = BuildAds(root->transform(), stepTimeout);
  GameObject* logger = step("AnalyticsLogger");
  logger->AddComponent<AnalyticsLogger>();
  step("BackgroundService")->AddComponent<NorvaneBackgroundService>();
  // The network clock starts asking at start-up, so countdowns (daily rewards) have it by the time they look.
  step("TimeManager")->AddComponent<TimeManager>();
  GameObject* quality = step("QualitySettings");
  quality->AddComponent<QualitySettingsController>()->_qualityConfigSO =
      engine::AssetDatabase::LoadConfig<GameQualityConfigSO>("quality_config");

  // Not a step: purchases the store still holds are granted as soon as the service answers, without holding start-up.
  GameObject* purchases = GameObject::Create("PendingPurchases", root->transform());
  purchases->AddComponent<PendingPurchaseGranter>()->_productsDatabase =
      engine::AssetDatabase::LoadConfig<SOIAPProductsDatabase>("iap_products");
  purchases->AddComponent<StoreDebugPage>();  // the debug panel's "Store" page

  // The start-up order. A new step goes in here, before the loading bar (the last step).
  controller->loadingCheckList = {network, privacy,    analytics, remoteConfig, social, trackingConsent,
                                  notifications, debugPanel, quality, ads, logger, root};
  controller->mainLoadingScreen = BuildLoadingScreen(root->transform());
  root->SetActive(true);

  // Claims the resources singleton and keeps it across scene changes.
  GameObject::Create("Resources")->AddComponent<NorvaneResourceManager>();
}

}  // namespace crag
