/*
 * Checks what the garage's notices do when their buttons are tapped: each closes itself, and some
 * also send the garage to another tab. A notice is registered as a template whose buttons and
 * pictures are added by a callback, then loaded through the screen manager, and the test works on
 * the loaded copy. The garage is the other end of the path, so tests that expect a tab change
 * first move it to a different tab. Results are read a frame after the tap.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/garage/GarageScreenController.h"
#include "menus/garage/NoticeScreens.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// A garage with four plain tab screens (its showing order is GarageScreenControllerTest's business) and the
// notices as screens loaded through the manager, each with its buttons.
class NoticeScreensTest : public testing::ScreenFlowFixture {
 protected:
  // The tabs are added before the garage is switched on, so that it wakes with them. Thirty frames
  // then carry it past its delayed choice of a landing tab; without them that choice could fall
  // into a test and overwrite the tab a notice opened.
  NoticeScreensTest() {
    MakeScreenFlow();
    engine::GameObject* object = world().CreateGameObject("Garage");
    object->SetActive(false);
    garage = object->AddComponent<GarageScreenController>();
    for (const char* tab : {"Tab0", "Tab1", "Tab2", "Tab3"}) garage->screens.emplace_back(MakeScreen(tab, 6));
    object->SetActive(true);
    Frames(30);
  }

  // The callback is a plain function pointer, so the lambdas passed in must not capture anything.
  // The template argument has to be spelled out by the caller, since it cannot be deduced from a
  // generic lambda.
  template <class Notice>
  static NorvaneScreen* NoticeTemplate(const std::string& name, void (*dress)(engine::GameObject&, Notice&)) {
    engine::AssetDatabase::RegisterTemplate(name, [name, dress](engine::GameObject& root) {
      auto* screen = root.AddComponent<NorvaneScreen>();
      screen->_name = name;
      screen->_sortOrder = 7;
      screen->Reset();
      dress(root, *root.AddComponent<Notice>());
    });
    return engine::AssetDatabase::GetTemplate(name)->GetComponent<NorvaneScreen>();
  }
  // The button hangs under the root's first child, which must exist by then; the callback runs
  // only after the screen's Reset.
  static engine::Button* Child(engine::GameObject& root, const char* name) {
    engine::GameObject* child = engine::World::Current().CreateGameObject(name, root.transform()->GetChild(0));
    return child->AddComponent<engine::Button>();
  }
  // Returns the notice on the copy the manager loaded. Tests must tap that copy's buttons, not
  // those of the template.
  template <class Notice>
  Notice* Load(NorvaneScreen* notice) {
    NorvaneScreen* copy = screens->LoadScreen(notice, true, false, 0.f);
    Frames(1);
    return copy->GetComponent<Notice>();
  }

  GarageScreenController* garage = nullptr;
};

TEST_F(NoticeScreensTest, EitherButtonOfAnUnlockNoticeClosesItAndOpensItsTabOncePerTap) {
  NorvaneScreen* notice = NoticeTemplate<UnlockedScreenController>("Unlock", [](engine::GameObject& root, auto& n) {
    n.destinationButton = Child(root, "Go");
    n.closeButton = Child(root, "Close");
    n.destinationScreenIndex = 2;
  });
  for (const char* button : {"Go", "Close"}) {
    SCOPED_TRACE(button);
    // Back to tab 1 before each tap, so that finding tab 2 afterwards is the work of the button
    // under test and not left over from the previous round.
    garage->LoadChosenScreen(1);
    auto* shown = Load<UnlockedScreenController>(notice);
    engine::Button* b = std::string(button) == "Go" ? shown->destinationButton.get() : shown->closeButton.get();
    b->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(Shown("Unlock"));
    EXPECT_EQ(garage->CurrentTabIndex(), 2);
    EXPECT_EQ(b->onClick.RuntimeListenerCount(), 0) << "hidden: the notice no longer listens";
  }
}

TEST_F(NoticeScreensTest, ClosingTheNewBoosterNoticeOpensTheBoosterTabAndShowsTheGivenBoostersPicture) {
  NorvaneScreen* notice = NoticeTemplate<NewBoosterScreen>("NewBooster", [](engine::GameObject& root, auto& n) {
    // The two widths differ so that the size check can tell which picture was applied.
    for (float width : {40.f, 60.f}) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->width = width;
      sprite->height = 30.f;
      n.boosterSprites.push_back(sprite);
    }
    n.boosterImage = engine::World::Current().CreateGameObject("Picture", root.transform()->GetChild(0))
                         ->AddComponent<engine::Image>();
    n.closeButton = Child(root, "Close");
  });
  auto* shown = Load<NewBoosterScreen>(notice);
  // Booster numbers start at 1: booster 2 takes the sprite at index 1, and the image is resized to
  // that sprite's width of 60.
  shown->SetNewBoosterScreen(2, 9);
  EXPECT_EQ(shown->boosterImage->sprite(), shown->boosterSprites[1]);
  EXPECT_EQ(shown->boosterImage->GetComponent<engine::RectTransform>()->sizeDelta().x, 60.f);
  shown->SetNewBoosterScreen(1, 0);
  EXPECT_EQ(shown->boosterImage->sprite(), shown->boosterSprites[0]) << "whatever the amount";
  // Booster 3 would need index 2 of a two-sprite list, so the call leaves the picture from booster
  // 1 alone.
  shown->SetNewBoosterScreen(3, 1);
  EXPECT_EQ(shown->boosterImage->sprite(), shown->boosterSprites[0]) << "no picture for 3: the last one stays";
  // Starts from tab 0, so that ending on the booster tab proves the close button moved it.
  garage->LoadChosenScreen(0);
  shown->closeButton->onClick.Invoke();
  Frames(1);
  EXPECT_FALSE(Shown("NewBooster"));
  EXPECT_EQ(garage->CurrentTabIndex(), GarageScreenController::BoosterTabIndex);
}

TEST_F(NoticeScreensTest, TheTextNoticeShowsItsTextsAndItsContinueButtonOnlyClosesIt) {
  // Only the body label is assigned; the title label stays null for the SetTitleText call below.
  NorvaneScreen* notice = NoticeTemplate<GeneralTextScreenController>("Text", [](engine::GameObject& root, auto& n) {
    n.generalText = engine::World::Current().CreateGameObject("Body", root.transform()->GetChild(0))
                        ->AddComponent<engine::Text>();
    n.continueButton = Child(root, "Continue");
  });
  auto* shown = Load<GeneralTextScreenController>(notice);
  shown->SetDisplayText("Fuel runs out faster uphill.");
  shown->SetTitleText("Tip");  // no title label: nothing happens
  EXPECT_EQ(shown->generalText->text(), "Fuel runs out faster uphill.");
  // Remembered before the tap because, unlike the other two notices, this one must leave the
  // garage's tab alone.
  const int tab = garage->CurrentTabIndex();
  shown->continueButton->onClick.Invoke();
  Frames(1);
  EXPECT_FALSE(Shown("Text"));
  EXPECT_EQ(garage->CurrentTabIndex(), tab);
}

}  // namespace
}  // namespace crag
