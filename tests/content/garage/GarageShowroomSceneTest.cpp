// The showroom in the real game scene: the four models in their row in front of the garage camera, lit on the
// selected spot, the camera following the carousel, a tap where a locked model's buy button is drawn opening the
// purchase pop-up, and the room gone (not drawn, not updated) during a run. The pictures go to the test output
// folder (the garage's screens are taken away first, so the showroom itself is seen).

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/garage/GarageScreens.h"
#include "content/garage/GaragePopUpTemplates.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/UpgradePopUpController.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/VehicleUIController.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/engine/ui/UITestWindow.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int BikeIndex = 1;
constexpr int BikePrice = 5000;

class GarageShowroomSceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    ASSERT_NE(crag::testing::UITestWindow(), nullptr);
    engine::Screen::SetSize(960, 540);
    testing::AcceptPrivacyPolicyEarlier();
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    for (int i = 0; i < 600 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);
    showroom = GarageObjectHelper::Instance();
    ASSERT_NE(showroom, nullptr);
    flow = CragScreenController::Instance();
    // The garage's own screen goes: the showroom is what is looked at and tapped here.
    ScreenManager::Instance()->UnloadScreen(GarageScreens::Template(GarageScreens::Garage), false);
    Seconds(1.0);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
    engine::Screen::Reset();
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  [[nodiscard]] const GarageCarVO& Car(int index) const {
    return *showroom->GarageCars()[static_cast<std::size_t>(index)];
  }
  [[nodiscard]] float Light(int index) const {
    return Car(index).material->GetFloat(GarageObjectHelper::GarageLightAmount, -1.f);
  }
  // Stands in for the carousel: whatever writes the carousel position in the game is switched off first.
  void GlideTo(float position) {
    if (auto* carousel = world().FindObjectOfType<VehicleUIController>()) carousel->SetEnabled(false);
    flow->currentPlayerSelectionPos = position;
    Seconds(2.0);
  }
  // The model's buy button as the camera sees it: its world corners projected to the screen.
  [[nodiscard]] engine::Rect DrawnBuyButton(int index) {
    engine::Transform* model = world().Find("GarageVehicles")->transform()->GetChild(index);
    const auto* button = model->Find("Board/Lock/ModelBuyButton")->GetComponent<engine::RectTransform>();
    Vector3 corners[4];
    button->GetWorldCorners(corners);
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const Vector3& corner : corners) {
      const Vector3 p = engine::Camera::main()->WorldToScreenPoint(corner);
      lo = Vector2::Min(lo, {p.x, p.y});
      hi = Vector2::Max(hi, {p.x, p.y});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  [[nodiscard]] CarPurchasePopUpScreen* ShownPopUp() const {
    ScreenManager* screens = ScreenManager::Instance();
    auto* popUp = dynamic_cast<CarPurchasePopUpScreen*>(
        screens->LoadScreen(GaragePopUps::Template(GaragePopUps::CarPurchase), false, false, 0.f));
    if (popUp == nullptr) {
      const auto& loaded = screens->GetLoadedScreens();
      const auto it = loaded.find(std::string(GaragePopUps::CarPurchase));
      popUp = it == loaded.end() ? nullptr : dynamic_cast<CarPurchasePopUpScreen*>(it->second.get());
    }
    return popUp && screens->IsShownScreen(popUp) ? popUp : nullptr;
  }
  void Shoot(const char* name) {
    Frames(1);
    engine::Texture2D shot(1, 1, engine::TextureFormat::RGB24);
    ASSERT_TRUE(world().System<engine::RenderSystem>().ReadScreenPixels(shot));
    ASSERT_TRUE(shot.SavePng(crag::testing::UITestOutputDir() / name));
  }
  [[nodiscard]] static int Coins() { return NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin); }

  GarageObjectHelper* showroom = nullptr;
  CragScreenController* flow = nullptr;
};

TEST_F(GarageShowroomSceneTest, TheFourModelsStandInARowInFrontOfTheGarageCamera) {
  ASSERT_EQ(showroom->GarageCars().size(), 4u);
  ASSERT_TRUE(showroom->ModelsSorted());
  const engine::Camera* camera = engine::Camera::main();
  EXPECT_GT(camera->transform()->forward().z, 0.99f) << "the garage camera looks along the row's front";
  engine::Transform* models = world().Find("GarageVehicles")->transform();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Car(i).index, i);
    const Vector3 expected = Car(0).position + Vector3{15.f * static_cast<float>(i), 0.f, 0.f};
    EXPECT_LT((Car(i).position - expected).magnitude(), 1e-3f);
    // The model stands where the showroom keeps it (not at its card's place).
    EXPECT_LT((models->GetChild(i)->position() - Car(i).position).magnitude(), 1e-3f);
  }
  // The first model is in the middle of the view, below its centre, 24 units away.
  const Vector3 first = camera->WorldToScreenPoint(Car(0).position);
  EXPECT_NEAR(first.x, 480.f, 1.f);
  EXPECT_NEAR(first.y, 270.f - 100.f, 1.f);
  EXPECT_NEAR(first.z, 24.f, 0.01f);
  Shoot("showroom.png");
}

TEST_F(GarageShowroomSceneTest, TheSelectedModelIsLitAndTheCameraFollowsTheCarousel) {
  EXPECT_GE(Light(0), 1.f);
  EXPECT_TRUE(Car(0).spotObject->activeSelf());
  EXPECT_FALSE(Car(1).spotObject->activeSelf());
  const float firstX = engine::Camera::main()->transform()->position().x;

  GlideTo(1.f);
  EXPECT_GE(Light(1), 1.f);
  EXPECT_FLOAT_EQ(Light(0), 0.f);
  EXPECT_FALSE(Car(0).spotObject->activeSelf());
  EXPECT_TRUE(Car(1).spotObject->activeSelf());
  EXPECT_NEAR(engine::Camera::main()->transform()->position().x, firstX + 15.f, 0.05f);

  // Half-way between two models the camera stands half-way too.
  GlideTo(2.5f);
  EXPECT_NEAR(engine::Camera::main()->transform()->position().x, firstX + 37.5f, 0.05f);
  EXPECT_EQ(showroom->SelectedModelIndex(), 2);
}

TEST_F(GarageShowroomSceneTest, ATapWhereALockedModelsBuyButtonIsDrawnOpensThePurchasePopUp) {
  NorvaneResourceManager::Instance()->SaveResource(ResourceType::Coin, 12000);
  GlideTo(static_cast<float>(BikeIndex));
  const engine::Rect drawn = DrawnBuyButton(BikeIndex);
  Shoot("showroom-locked.png");
  ASSERT_GT(drawn.width, 20.f) << "the buy button is on screen";
  EXPECT_GT(drawn.x, 0.f);
  EXPECT_LT(drawn.xMax(), 960.f);

  // Just beside the button: nothing opens.
  engine::UIPointerDriver::Click({drawn.xMax() + 30.f, drawn.center().y});
  Frames(2);
  EXPECT_EQ(ShownPopUp(), nullptr);

  engine::UIPointerDriver::Click(drawn.center());
  Frames(2);
  CarPurchasePopUpScreen* popUp = ShownPopUp();
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->nameText->text(), "Bike");
  EXPECT_EQ(popUp->priceText->text(), std::to_string(BikePrice));
  EXPECT_TRUE(showroom->InDetailView());
  Seconds(1.5);
  Shoot("showroom-purchase-popup.png");

  // Confirm, and tap again while the pop-up's outro plays: one price paid.
  const int before = Coins();
  ASSERT_TRUE(engine::UIPointerDriver::Click(world().Find("ConfirmPurchaseButton")));
  Frames(1);
  engine::UIPointerDriver::Click(*engine::UIPointerDriver::ScreenPointOf(world().Find("ConfirmPurchaseButton")));
  Frames(1);
  EXPECT_EQ(Coins(), before - BikePrice);
  EXPECT_FALSE(showroom->InDetailView());
  Seconds(2.0);
  EXPECT_EQ(Coins(), before - BikePrice);
  EXPECT_EQ(flow->currentPlayer, BikeIndex);
  // The bought model's lock is gone: its buy button is no longer there to tap.
  engine::Transform* bike = world().Find("GarageVehicles")->transform()->GetChild(BikeIndex);
  EXPECT_FALSE(bike->Find("Board/Lock")->gameObject()->activeInHierarchy());
}

TEST_F(GarageShowroomSceneTest, TheRoomIsNeitherDrawnNorUpdatedDuringARunAndComesBackInPlace) {
  GlideTo(1.f);
  const Vector3 bikeBefore = world().Find("GarageVehicles")->transform()->GetChild(BikeIndex)->position();
  CragController::Instance()->StartGame();
  Seconds(3.0);
  engine::GameObject* room = world().Find("GarageObjectHelper")->GetComponent<GarageObjectHelper>()->garageObject.get();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->activeInHierarchy());
  for (const engine::Renderer* renderer : world().System<engine::RenderSystem>().renderers()) {
    EXPECT_TRUE(renderer->gameObject()->transform()->root() != room->transform()) << "a showroom piece is drawn";
  }

  CragController::Instance()->EndGame();
  Seconds(1.0);
  EXPECT_TRUE(room->activeInHierarchy());
  ASSERT_EQ(showroom->GarageCars().size(), 4u);
  engine::Transform* bike = world().Find("GarageVehicles")->transform()->GetChild(BikeIndex);
  EXPECT_LT((bike->position() - bikeBefore).magnitude(), 1e-3f) << "the models keep their places after a run";
  // The garage's carousel has come back on the current vehicle: its spot is lit again.
  EXPECT_TRUE(Car(showroom->SelectedModelIndex()).spotObject->activeSelf());
}

// Every caption of the two pop-ups fits its box, with the longest texts the game gives them.
TEST_F(GarageShowroomSceneTest, ThePopUpsTextsFitTheirBoxes) {
  ScreenManager* screens = ScreenManager::Instance();
  auto* upgrade = screens->LoadScreen(GaragePopUps::Template(GaragePopUps::UpgradePurchase), true, false, 0.f);
  ASSERT_NE(upgrade, nullptr);
  upgrade->GetComponent<UpgradePopUpController>()->SetUpgradePopUpData(nullptr, "Transmission", "12800", {}, {});
  Seconds(1.0);
  Shoot("showroom-upgrade-popup.png");
  auto* purchase = dynamic_cast<CarPurchasePopUpScreen*>(
      screens->LoadScreen(GaragePopUps::Template(GaragePopUps::CarPurchase), true, false, 0.f));
  ASSERT_NE(purchase, nullptr);
  purchase->DecorateScreen({}, {}, false, 40000, nullptr, "Racer", "Six wheels and a big tank for long hauls.");
  Frames(2);
  EXPECT_NE(purchase->iapShopScreen.get(), nullptr) << "the store button leads to the in-app store";
  for (const NorvaneScreen* screen : {static_cast<NorvaneScreen*>(upgrade), static_cast<NorvaneScreen*>(purchase)}) {
    std::vector<engine::Text*> texts;
    screen->gameObject()->GetComponentsInChildren(texts, true);
    ASSERT_FALSE(texts.empty());
    for (engine::Text* text : texts) {
      SCOPED_TRACE(text->gameObject()->name() + ": " + text->text());
      const auto* box = text->GetComponent<engine::RectTransform>();
      // A wrapping text fits when its lines fit the height; one that overflows must fit the width too.
      if (text->horizontalOverflow() == engine::HorizontalWrapMode::Overflow) {
        EXPECT_LE(text->preferredWidth(), box->rect().width + 0.5f);
      }
      EXPECT_LE(text->preferredHeight(), box->rect().height + 0.5f);
    }
  }
}

}  // namespace
}  // namespace crag
