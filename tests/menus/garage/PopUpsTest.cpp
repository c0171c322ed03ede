/*
 * Checks the behaviour behind the garage's pop-ups: greying a button's parts, the vehicle purchase
 * pop-up and the upgrade pop-up. Objects are built in the test world, references are assigned by
 * hand, and the result is read back from the widgets or from callbacks that log and count. Both
 * pop-ups follow one rule: setting their data starts a showing, the first answer is passed on, and
 * later taps do nothing until the data is set again. The pop-up roots stay inactive until their
 * references are assigned, so activation finds them in place.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/CarPurchasePopUpScreen.h"
#include "menus/garage/UpgradePopUpController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using PopUpsTest = testing::EngineTest;

// Runs the four operations against the eight combinations of assigned and unassigned parts, 32
// runs in total. An unassigned widget still exists in the world, so the test can show both that
// the call copes with the empty reference and that the widget keeps its starting values.
TEST_F(PopUpsTest, ButtonActivatorGreysWhatIsThereAndSkipsWhatIsNot) {
  enum Op { EnableInteractable, DisableInteractable, EnableContents, DisableContents };
  // Expected values for a part that is assigned. The interactable operations change the flag and
  // the look together, while the contents operations change only the look: DisableContents ends
  // with text grey 0.5 and image alpha 0.25, but the button is still interactable.
  struct Case {
    Op op;
    bool interactableAfter;  // starting from interactable false for the enables and true for the disables
    float textGrey;
    float imageAlpha;
  };
  const Case cases[] = {
      {EnableInteractable, true, 1.f, 1.f},
      {DisableInteractable, false, 0.5f, 0.25f},
      {EnableContents, false, 1.f, 1.f},
      {DisableContents, true, 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    // A bit mask of the parts to assign: 1 is the image, 2 the text, 4 the button. For example, 5
    // assigns image and button and leaves the text reference unset.
    for (int parts = 0; parts < 8; ++parts) {
      SCOPED_TRACE(::testing::Message() << "op " << c.op << ", parts " << parts);
      auto* activator = world().CreateGameObject("Activator")->AddComponent<ButtonActivator>();
      const bool withImage = (parts & 1) != 0, withText = (parts & 2) != 0, withButton = (parts & 4) != 0;
      auto* image = world().CreateGameObject("Image")->AddComponent<engine::Image>();
      image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.7f));
      auto* text = world().CreateGameObject("Text")->AddComponent<engine::Text>();
      text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1.f));
      auto* button = world().CreateGameObject("Button")->AddComponent<engine::Button>();
      // For the interactable operations this is the opposite of the expected result, so a call
      // that did nothing would fail. For the contents operations it equals the expected result,
      // which shows that they leave the flag alone.
      const bool startInteractable = c.op == DisableInteractable || c.op == DisableContents;
      button->SetInteractable(startInteractable);
      if (withImage) activator->_buttonImage = image;
      if (withText) activator->_buttonText = text;
      if (withButton) activator->_button = button;
      switch (c.op) {
        case EnableInteractable: activator->EnableButtonInteractable(); break;
        case DisableInteractable: activator->DisableButtonInteractable(); break;
        case EnableContents: activator->EnableButtonContents(); break;
        case DisableContents: activator->DisableButtonContents(); break;
      }
      EXPECT_EQ(button->interactable(), withButton ? c.interactableAfter : startInteractable);
      EXPECT_EQ(text->color(), withText ? engine::Color(c.textGrey, c.textGrey, c.textGrey, 1.f)
                                        : engine::Color(0.1f, 0.1f, 0.1f, 1.f));
      // The image keeps its red, green and blue and changes only in alpha, whereas the text colour
      // above is replaced as a whole by an opaque grey.
      EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, withImage ? c.imageAlpha : 0.7f));
    }
  }
}

// Builds one purchase pop-up with its widgets for each test. GoogleTest constructs the fixture
// anew per test, but the loops inside a test reuse the same pop-up, so state carries over from one
// case to the next unless Decorate replaces it.
class CarPurchasePopUpTest : public testing::EngineTest {
 protected:
  CarPurchasePopUpTest() {
    engine::GameObject* root = world().CreateGameObject("PurchasePopUp");
    root->SetActive(false);
    popUp = root->AddComponent<CarPurchasePopUpScreen>();
    popUp->Reset();
    popUp->purchaseButton = world().CreateGameObject("Buy")->AddComponent<engine::Button>();
    popUp->purchaseAvailableObject = world().CreateGameObject("Available");
    popUp->purchaseDisabledObject = world().CreateGameObject("Disabled");
    popUp->getCoinsButton = world().CreateGameObject("GetCoins");
    popUp->priceText = world().CreateGameObject("Price")->AddComponent<engine::Text>();
    popUp->nameText = world().CreateGameObject("Name")->AddComponent<engine::Text>();
    popUp->descriptionText = world().CreateGameObject("Description")->AddComponent<engine::Text>();
    root->SetActive(true);
  }
  // Starts a new showing at price 5000 with no picture. The callbacks only write their names to
  // the log, so a test sees which ones ran and in what order.
  void Decorate(bool canPurchase) {
    popUp->DecorateScreen([this] { calls.push_back("purchase"); }, [this] { calls.push_back("close"); }, canPurchase,
                          5000, nullptr, "Rover", "Climbs anything.");
  }

  CarPurchasePopUpScreen* popUp = nullptr;
  std::vector<std::string> calls;
};

// The same pop-up is decorated first as affordable and then as not, so the second pass also shows
// that the earlier state is fully replaced. The get-coins button goes with the disabled look: both
// are active exactly when the purchase is not possible.
TEST_F(CarPurchasePopUpTest, TheDecorationShowsWhetherThePlayerCanAffordTheVehicle) {
  for (const bool canPurchase : {true, false}) {
    SCOPED_TRACE(canPurchase);
    Decorate(canPurchase);
    EXPECT_EQ(popUp->priceText->text(), "5000");
    EXPECT_EQ(popUp->nameText->text(), "Rover");
    EXPECT_EQ(popUp->descriptionText->text(), "Climbs anything.");
    EXPECT_EQ(popUp->purchaseAvailableObject->activeSelf(), canPurchase);
    EXPECT_EQ(popUp->purchaseDisabledObject->activeSelf(), !canPurchase);
    EXPECT_EQ(popUp->getCoinsButton->activeSelf(), !canPurchase);
    EXPECT_EQ(popUp->purchaseButton->interactable(), canPurchase);
  }
}

// A purchase runs the purchase callback and then the close callback, so one tap logs two entries.
// Whichever answer comes first settles the showing.
TEST_F(CarPurchasePopUpTest, OneShowingAnswersOnceHoweverOftenItIsTapped) {
  struct Case {
    const char* name;
    std::vector<int> taps;  // 1 purchase, 0 close
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"purchase", {1}, {"purchase", "close"}},
      {"close without buying", {0}, {"close"}},
      {"a second purchase tap during the outro", {1, 1}, {"purchase", "close"}},
      {"close, then purchase during the outro", {0, 1}, {"close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // Decorating also clears the answer left by the previous case. Without that, the second row
    // would log nothing, because the pop-up would still count as answered.
    Decorate(true);
    for (int tap : c.taps) tap == 1 ? popUp->PurchaseButton() : popUp->CloseScreen();
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(popUp->IsAnswered());
  }
}

TEST_F(PopUpsTest, TheUpgradePopUpActsOncePerShowingHoweverOftenItWasShown) {
  struct Case {
    const char* name;
    int button;  // 0 watch ad, 1 purchase, 2 close
    int taps;
    int watched, bought;
  };
  const Case cases[] = {
      {"watch an ad", 0, 1, 1, 0},
      {"buy", 1, 1, 0, 1},
      {"buy, tapped twice during the outro", 1, 2, 0, 1},
      {"close", 2, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* root = world().CreateGameObject("UpgradePopUp");
    root->SetActive(false);
    auto* popUp = root->AddComponent<UpgradePopUpController>();
    engine::Button* buttons[3];
    // The loop variable is a reference to the array's pointer, so assigning to it fills the array.
    // The order matches Case::button: 0 watch ad, 1 purchase, 2 close.
    for (auto*& button : buttons) button = world().CreateGameObject("Button")->AddComponent<engine::Button>();
    popUp->watchAdButton = buttons[0];
    popUp->purchaseButton = buttons[1];
    popUp->closeButton = buttons[2];
    for (int showing = 0; showing < 3; ++showing) {  // shown three times: still one listener per button
      root->SetActive(true);
      if (showing < 2) root->SetActive(false);
    }
    // The callbacks hold references to these two counters, so the buttons may be tapped only
    // within this pass of the loop.
    int watched = 0, bought = 0;
    popUp->SetUpgradePopUpData(nullptr, "Engine", "1200", [&watched] { ++watched; }, [&bought] { ++bought; });
    for (int t = 0; t < c.taps; ++t) buttons[c.button]->onClick.Invoke();
    EXPECT_EQ(watched, c.watched);
    EXPECT_EQ(bought, c.bought);
    // Hiding, showing and setting the data again begins a fresh showing. In the "buy" row the
    // count then goes from 1 to 2; in the "close" row, where three taps bought nothing, it goes
    // from 0 to 1.
    root->SetActive(false);
    root->SetActive(true);
    popUp->SetUpgradePopUpData(nullptr, "Engine", "1200", [&watched] { ++watched; }, [&bought] { ++bought; });
    buttons[1]->onClick.Invoke();  // the next showing answers again
    EXPECT_EQ(bought, c.bought + 1);
  }
}

}  // namespace
}  // namespace crag
