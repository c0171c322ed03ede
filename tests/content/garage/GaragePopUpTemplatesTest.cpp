// The garage's pop-up templates: registered under the names the garage finds them by, their named buttons wired to
// the pop-ups' own actions, and the purchase pop-up's two looks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/garage/GaragePopUpTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/UpgradePopUpController.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// Loads pop-ups from their registered templates into a screen flow and presses their buttons by
// name. The callbacks handed to a pop-up write into one list, which the tests compare with what a
// tap should have caused.
class GaragePopUpTemplatesTest : public testing::ScreenFlowFixture {
 protected:
  GaragePopUpTemplatesTest() {
    MakeScreenFlow();
    GaragePopUps::Register();
  }
  // Shows a copy of the named template and steps one frame, so that the copy is up before its
  // buttons are looked up.
  NorvaneScreen* Load(std::string_view name) {
    NorvaneScreen* copy = screens->LoadScreen(GaragePopUps::Template(name), true, false, 0.f);
    Frames(1);
    return copy;
  }
  // Null both when no object of that name is found and when it carries no button.
  engine::Button* ButtonNamed(const char* name) {
    engine::GameObject* found = world().Find(name);
    return found ? found->GetComponent<engine::Button>() : nullptr;
  }
  // Names of the callbacks run, in order. It is shared by the cases of a loop, so each case clears
  // it first.
  std::vector<std::string> calls;
};

TEST_F(GaragePopUpTemplatesTest, BothPopUpsAreRegisteredUnderTheirNamesAboveTheGarage) {
  for (const std::string_view name : {GaragePopUps::CarPurchase, GaragePopUps::UpgradePurchase}) {
    SCOPED_TRACE(name);
    const NorvaneScreen* screen = GaragePopUps::Template(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Name(), name);
    EXPECT_EQ(screen->SortOrder(), GaragePopUps::SortOrder);
  }
  // An unknown name answers null rather than failing.
  EXPECT_EQ(GaragePopUps::Template("NoSuchScreen"), nullptr);
}

// Goes through both buttons with and without enough coins. A purchase has to report itself before
// the close, so the order in the expected list matters.
TEST_F(GaragePopUpTemplatesTest, ThePurchasePopUpsButtonsBuyOrCloseAndTheStoreButtonShowsWhenTooDear) {
  struct Case {
    bool canPurchase;
    const char* tapped;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {true, "ConfirmPurchaseButton", {"purchase", "close"}},
      {true, "CancelPurchaseButton", {"close"}},
      {false, "ConfirmPurchaseButton", {}},  // greyed out: the tap does nothing
      {false, "CancelPurchaseButton", {"close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped + std::string(c.canPurchase ? " affordable" : " too dear"));
    auto* popUp = dynamic_cast<CarPurchasePopUpScreen*>(Load(GaragePopUps::CarPurchase));
    ASSERT_NE(popUp, nullptr);
    calls.clear();
    popUp->DecorateScreen([this] { calls.emplace_back("purchase"); }, [this] { calls.emplace_back("close"); },
                          c.canPurchase, 5000, nullptr, "Bike", "Light and nimble.");
    // The looks are told apart by which named objects can be found: the store button and the
    // disabled look when too dear, the available look when affordable.
    EXPECT_EQ(world().Find("GetCoinsButton") != nullptr, !c.canPurchase);
    EXPECT_EQ(world().Find("PurchaseDisabled") != nullptr, !c.canPurchase);
    EXPECT_EQ(world().Find("PurchaseAvailable") != nullptr, c.canPurchase);
    engine::Button* tapped = ButtonNamed(c.tapped);
    ASSERT_NE(tapped, nullptr);
    // The click is raised directly instead of through the pointer, so the greyed-out state is
    // tested here first.
    if (tapped->IsInteractable()) tapped->onClick.Invoke();
    EXPECT_EQ(calls, c.expected);
    // Only the greyed-out confirm button leaves the list empty and the pop-up open. It is closed
    // by hand, since the next case looks up buttons of the same names.
    if (calls.empty()) popUp->CloseScreen();
    // Leaves time for the closing pop-up to go away before the next one loads.
    Frames(60);
  }
}

TEST_F(GaragePopUpTemplatesTest, TheUpgradePopUpsButtonsEachActOnceAndClose) {
  for (const char* tapped : {"UpgradeWatchAdButton", "UpgradePurchaseButton", "UpgradeCloseButton"}) {
    SCOPED_TRACE(tapped);
    NorvaneScreen* screen = Load(GaragePopUps::UpgradePurchase);
    auto* controller = screen->GetComponent<UpgradePopUpController>();
    ASSERT_NE(controller, nullptr);
    calls.clear();
    controller->SetUpgradePopUpData(nullptr, "Engine", "400", [this] { calls.emplace_back("ad"); },
                                    [this] { calls.emplace_back("buy"); });
    engine::Button* button = ButtonNamed(tapped);
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    button->onClick.Invoke();  // a second tap during the outro
    // What two taps may cause: one entry for the ad or purchase button, and none for the close
    // button, which runs neither callback.
    const std::vector<std::string> once = std::string(tapped) == "UpgradeWatchAdButton"    ? std::vector<std::string>{"ad"}
                                          : std::string(tapped) == "UpgradePurchaseButton" ? std::vector<std::string>{"buy"}
                                                                                           : std::vector<std::string>{};
    EXPECT_EQ(calls, once);
    Frames(60);
    // Whichever button was tapped, the pop-up is gone after 60 frames, about a second.
    EXPECT_FALSE(Shown(std::string(GaragePopUps::UpgradePurchase)));
  }
}

}  // namespace
}  // namespace crag
