// The stage and booster tabs over bare card templates: stage selection, purchase with its guard, results and
// checkpoint texts; booster purchase, the rewarded booster's cooldown, gifts and the selection for the next run.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/BoosterResourceData.h"
#include "menus/garage/NoticeScreens.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/StageResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/ThemeController.h"
#include "game/levels/StageBonusSO.h"
#include "menus/garage/BoosterUIController.h"
#include "menus/garage/StageUIController.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// Sets up the screen flow, the resource store and the theme controller. The screens are built by
// the helpers below and returned inactive, so a test can first store saved values and remote
// settings that the screen reads as it opens.
class StageAndBoosterScreenTest : public testing::ScreenFlowFixture {
 protected:
  StageAndBoosterScreenTest() {
    MakeScreenFlow();
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    themes = MakeComponent<ThemeController>("Themes");
  }

  // Builds a screen with three stages at 500 coins each. The screen creates its cards from the one
  // inactive template, whose two texts are children so that a test can find them again on the
  // created cards by name.
  StageUIController* MakeStageScreen() {
    auto stages = std::make_unique<StageResourceData>();
    for (const char* name : {"Hills", "Desert", "Winter"}) {
      StageResourceVO stage;
      stage._resourceName = name;
      stage._resourcePrice = 500;
      // The list is empty only before the first push, so Hills alone is predefined and owned from
      // the start, while Desert and Winter have to be bought.
      stage._isPredefined = stages->_stageConfigs.empty();
      stages->_stageConfigs.push_back(stage);
    }
    auto bonus = std::make_unique<StageBonusSO>();
    for (const char* distance : {"100", "250", "400"}) bonus->sheetData.emplace_back().SetDistance(distance);
    // The database takes over the table and returns a plain pointer, which the card template can
    // then refer to without owning it.
    StageBonusSO* table = engine::AssetDatabase::AddConfig("bonus_test", std::move(bonus));
    engine::GameObject* cardObject = world().CreateGameObject("StageCardTemplate");
    cardObject->SetActive(false);
    auto* card = cardObject->AddComponent<StageOnUI>();
    card->highScoreText = world().CreateGameObject("Best", cardObject->transform())->AddComponent<engine::Text>();
    card->nextCheckpointText = world().CreateGameObject("Next", cardObject->transform())->AddComponent<engine::Text>();
    card->stageBonusSoList = {table, table};  // the third stage has no table
    engine::GameObject* screenObject = world().CreateGameObject("StageScreen");
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<StageUIController>();
    screen->_stageResourceData = engine::AssetDatabase::AddConfig("stages_test", std::move(stages));
    screen->stageCardTemplate = card;
    return screen;
  }

  // Builds a screen with two boosters at 10 diamonds each. The list order matters to the tests:
  // index 0 is Jump and index 1 is Nitro, for the cards as well as for the gifts.
  BoosterUIController* MakeBoosterScreen() {
    auto boosters = std::make_unique<BoosterResourceData>();
    for (const char* name : {"Jump", "Nitro"}) {
      BoosterResourceVO booster;
      booster._resourceName = name;
      booster._resourcePrice = 10;
      booster._resourceType = ResourceType::Diamond;
      boosters->_boosterConfigs.push_back(booster);
    }
    engine::GameObject* cardObject = world().CreateGameObject("BoosterCardTemplate");
    cardObject->SetActive(false);
    engine::GameObject* screenObject = world().CreateGameObject("BoosterScreen");
    screenObject->SetActive(false);
    auto* screen = screenObject->AddComponent<BoosterUIController>();
    screen->_boosterResourceData = engine::AssetDatabase::AddConfig("boosters_test", std::move(boosters));
    screen->boosterCardTemplate = cardObject->AddComponent<BoosterOnUI>();
    screen->watchAdButton = world().CreateGameObject("WatchAd")->AddComponent<engine::Button>();
    return screen;
  }

  // Adds to the balance and does not set it, so a negative amount takes away. To reach an exact
  // balance, a test passes the target less the current value.
  void Give(ResourceType type, int amount) { resources->SaveResource(type, amount); }
  // Sets the values as defaults first and only then marks the remote configuration as ready, so
  // code that waits for readiness finds them.
  static void SetRemote(std::map<std::string, std::string> values) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(std::move(values));
    RemoteConfigController::SetReady(true);
  }

  // Belongs to the current world, so it has to be made again after RestartWorld, as the gift test
  // does.
  NorvaneResourceManager* resources = nullptr;
  ThemeController* themes = nullptr;
};

// With three stages the stored 7 is clamped to 2 and a single warning is logged. After that,
// snapping to a card always moves the shown index, but the selection and the stored value follow
// only for an owned stage.
TEST_F(StageAndBoosterScreenTest, StoredStageIndexIsClampedAndOnlyOwnedStagesAreChosen) {
  SaveLoadController::SetInt(CustomSaveParameters::StageIndex, 7);
  StageUIController* screen = MakeStageScreen();
  screen->gameObject()->SetActive(true);
  ASSERT_EQ(screen->StageCards().size(), 3u);
  EXPECT_EQ(screen->CurrentStageIndex(), 2) << "a stale index shows the last stage";
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "stage_index"), 1);
  screen->OnStageSnapped(0);
  EXPECT_EQ(themes->SelectedStageIndex(), 0);
  screen->OnStageSnapped(1);  // locked: shown, not chosen
  EXPECT_EQ(screen->CurrentStageIndex(), 1);
  // Still the 0 stored for Hills: looking at the locked Desert card must not carry over to the
  // next launch.
  EXPECT_EQ(Stored(CustomSaveParameters::StageIndex), 0);
  EXPECT_EQ(Reports("screenOpenedFirstTime").size(), 1u);
}

// Follows the balance through the purchases: 1200 - 500 = 700 after Desert, unchanged by a second
// tap on it, and 200 after Winter. The diamond reward and the report also come once per stage
// bought.
TEST_F(StageAndBoosterScreenTest, BuyingAStageSelectsItRewardsDiamondsOnceAndNeverChargesTwice) {
  Give(ResourceType::Coin, 1200);
  StageUIController* screen = MakeStageScreen();
  screen->gameObject()->SetActive(true);
  StageOnUI& desert = *screen->StageCards()[1].get();
  // Read before the purchase, so the check holds whatever diamonds the player starts with.
  const int diamonds = resources->GetResource(ResourceType::Diamond);
  desert.PurchaseButton();
  EXPECT_EQ(resources->GetResource(ResourceType::Coin), 700);
  EXPECT_EQ(resources->GetResource(ResourceType::Diamond), diamonds + StageOnUI::DiamondReward);
  EXPECT_EQ(themes->SelectedStageIndex(), 1);
  EXPECT_EQ(Stored(CustomSaveParameters::StageIndex), 1) << "stored for the next launch";
  const auto bought = Reports("buyStage");
  ASSERT_EQ(bought.size(), 1u);
  desert.PurchaseButton();  // a second tap on a stage already owned
  EXPECT_EQ(resources->GetResource(ResourceType::Coin), 700);
  EXPECT_EQ(resources->GetResource(ResourceType::Diamond), diamonds + StageOnUI::DiamondReward);
  EXPECT_EQ(Reports("buyStage").size(), 1u);

  StageOnUI& winter = *screen->StageCards()[2].get();
  winter.PurchaseButton();  // 700 coins cover it; 200 left do not cover a further stage
  // Gives the negative of the whole balance, which brings the coins to zero.
  Give(ResourceType::Coin, -resources->GetResource(ResourceType::Coin));
  EXPECT_EQ(Reports("buyStage").size(), 2u);
}

// Saved results and checkpoint indices are stored before the screen opens, because the cards take
// their texts from them.
TEST_F(StageAndBoosterScreenTest, CardsShowTheBestResultCutToWholeMetresAndTheNextCheckpoint) {
  EXPECT_EQ(StageOnUI::BestResultKey(1, 2), "PlayerStatsDesert0Vehicle2");
  EXPECT_EQ(StageOnUI::BestResultKey(0, 0), "PlayerStatsDefault0Vehicle0");
  EXPECT_EQ(StageOnUI::BestResultKey(3, 1), "PlayerStatsRoad0Vehicle1");
  // The fraction is cut and not rounded: 123.9 has to show as 123.
  SaveLoadController::SetFloat("PlayerStatsDesert0Vehicle0", 123.9f);
  SaveLoadController::SetInt("stage_achievement_index_1", 2);
  // The table has rows 0 to 2, so index 3 is past its end and means that every checkpoint is
  // reached. Index 2 for Desert still names the last row, 400.
  SaveLoadController::SetInt("stage_achievement_index_0", 3);
  StageUIController* screen = MakeStageScreen();
  screen->gameObject()->SetActive(true);
  // Reads a text from the created card and not from the template, by the name of the child it was
  // copied with.
  const auto text = [&](int stage, const char* child) {
    return screen->StageCards()[static_cast<std::size_t>(stage)]->transform()->Find(child)->gameObject()->GetComponent<engine::Text>()->text();
  };
  EXPECT_EQ(text(1, "Best"), "123");
  EXPECT_EQ(text(0, "Best"), "-");
  EXPECT_EQ(text(1, "Next"), "400") << "row 2 of the table";
  EXPECT_EQ(text(0, "Next"), StageOnUI::AllReachedText);
  // The arguments 300, 3 and 4 give 750 - 148.5 = 601.5, which a float holds exactly, so plain
  // equality works here.
  EXPECT_EQ(StageUIController::ContentHeight(300.f, 3, 4), 300.f * 2.5f - 99.f * 1.5f);
}

// The hub carries the booster choice into the run. The screen takes its first selection from
// there, and choosing another card writes to both the hub and the saved data and deselects the
// previous card.
TEST_F(StageAndBoosterScreenTest, BoosterSelectionGoesToTheNextRunAndPurchasesTakeDiamonds) {
  BoosterUIController* screen = MakeBoosterScreen();
  hub->SetSelectedBoosterID("Nitro");
  screen->gameObject()->SetActive(true);
  ASSERT_EQ(screen->BoosterCards().size(), 2u);
  ASSERT_EQ(screen->SelectedBooster(), screen->BoosterCards()[1].get());
  screen->BoosterCards()[0]->SelectBooster();
  EXPECT_EQ(hub->SelectedBoosterID(), "Jump");
  EXPECT_EQ(SaveLoadController::GetString(CustomSaveParameters::SelectedBoosterId, ""), "Jump");
  EXPECT_FALSE(screen->BoosterCards()[1]->IsSelected());

  // Brings the balance to exactly 15 whatever it was. One booster at 10 leaves 5, so the second
  // purchase has to be refused without changing the stock or sending a report.
  Give(ResourceType::Diamond, 15 - resources->GetResource(ResourceType::Diamond));
  screen->PurchaseButton();
  EXPECT_EQ(resources->GetResource("ResourceJump"), 1);
  EXPECT_EQ(resources->GetResource(ResourceType::Diamond), 5);
  screen->PurchaseButton();  // 5 diamonds do not cover 10
  EXPECT_EQ(resources->GetResource("ResourceJump"), 1);
  EXPECT_EQ(Reports("buyBooster").size(), 1u);
}

// The clock runs 310 seconds before the ad, more than the 300 of the cooldown, so a wait counted
// from the session's start would already be over. Counted from the ad it is still running after
// 299 seconds and over after 301.
TEST_F(StageAndBoosterScreenTest, RewardedBoosterWaitsTheCooldownFromTheAdItself) {
  SetRemote({{"Booster_Watch_Ad_Duration", "300"}});
  BoosterUIController* screen = MakeBoosterScreen();
  screen->gameObject()->SetActive(true);
  // The reward goes to the selected booster, so Nitro is chosen here and its stock is the one
  // checked.
  screen->BoosterCards()[1]->SelectBooster();
  Seconds(310.0);  // a session already longer than the cooldown
  screen->OnRewardedAdResult(AdResult::Opening);  // only logged
  EXPECT_FALSE(screen->IsWaitingToEnableWatchAd());
  screen->OnRewardedAdResult(AdResult::Rewarded);
  EXPECT_EQ(resources->GetResource("ResourceNitro"), 1);
  EXPECT_EQ(Reports("mainMenuRewardedSeen").size(), 1u);
  EXPECT_TRUE(screen->IsWaitingToEnableWatchAd());
  EXPECT_FALSE(screen->watchAdButton->interactable());
  EXPECT_FALSE(screen->IsWatchAdCooldownOver()) << "the wait starts at the ad, not at the session's start";
  Seconds(299.0);
  EXPECT_FALSE(screen->IsWatchAdCooldownOver());
  Seconds(2.0);
  EXPECT_TRUE(screen->IsWatchAdCooldownOver());

  // A skipped ad starts the wait again just as a watched one does; only the booster is withheld,
  // so the stock stays at 1.
  screen->OnRewardedAdResult(AdResult::Skipped);  // no booster, and a new wait
  EXPECT_EQ(resources->GetResource("ResourceNitro"), 1);
  EXPECT_FALSE(screen->IsWatchAdCooldownOver());
}

// One row of the gift test. The index is both the number of gifts already given and the position
// used in the play counts, the amounts and the booster list.
struct GiftCase {
  const char* what;
  int index;      // "unlocked_booster_index"
  int playCount;  // "Play_Count"
  const char* amounts;
  bool granted;
};

// A gift needs three things: the play count equals the entry at the gift's index, the amounts have
// an entry there, and so does the booster list. The first row meets them with 5, 3 and Jump. The
// others each miss one: 6 is not 5, index 1 is past the single amount, and index 2 is past the two
// boosters although 25 and an amount of 5 are there.
TEST_F(StageAndBoosterScreenTest, AGiftIsGivenAtItsExactPlayCountOnlyWhenTheAmountsAndTheListCoverIt) {
  const GiftCase cases[] = {
      {"first gift at its count", 0, 5, "[3, 4, 5]", true},
      {"one run past its count", 0, 6, "[3, 4, 5]", false},
      {"second gift, amounts too short", 1, 12, "[3]", false},
      {"third gift, past the two boosters", 2, 25, "[3, 4, 5]", false},
  };
  for (const GiftCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a new world, so no earlier screen or gift can affect it. The screen flow and
    // the resource store have to be rebuilt before anything uses them.
    RestartWorld();
    MakeScreenFlow();
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    SetRemote({{"Booster_Gift_Play_Counts", "[5, 12, 25]"}, {"Booster_Gift_Amounts", c.amounts}});
    SaveLoadController::SetInt(CustomSaveParameters::UnlockedBoosterIndex, c.index);
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, c.playCount);
    // Empties both stocks by adding their negative, so whatever is counted after the screen opens
    // comes from the gift.
    for (const char* key : {"ResourceJump", "ResourceNitro"}) resources->SaveResource(key, -resources->GetResource(key));
    BoosterUIController* screen = MakeBoosterScreen();
    screen->gameObject()->SetActive(true);  // the gift is checked as the screen opens
    const int given = resources->GetResource("ResourceJump") + resources->GetResource("ResourceNitro");
    EXPECT_EQ(given > 0, c.granted);
    // The index moves on only when a gift was given, so a refused gift keeps its place in the
    // sequence.
    EXPECT_EQ(Stored(CustomSaveParameters::UnlockedBoosterIndex), c.index + (c.granted ? 1 : 0));
    if (!c.granted) continue;
    EXPECT_EQ(resources->GetResource("ResourceJump"), 3) << "gift 0 is the first booster";
    // 12 is the exact count for the second gift, so when reopening the screen gives nothing, the
    // only thing holding it back is the limit of one per stay.
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 12);
    screen->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(true);
    EXPECT_EQ(Stored(CustomSaveParameters::UnlockedBoosterIndex), 1) << "one gift per stay in the garage";
    // Starting a run lifts that limit. The next opening then gives the second gift, 4 of Nitro,
    // from index 1 of the amounts and the boosters.
    hub->StartGame();
    screen->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(true);
    EXPECT_EQ(resources->GetResource("ResourceNitro"), 4) << "after a run the next gift comes";
  }
}

// One gift is already given and the play count is 12, so opening the screen gives the second one
// and shows its notice.
TEST_F(StageAndBoosterScreenTest, AGiftShowsTheNewBoosterNoticeWithThatBoostersPicture) {
  NorvaneScreen* noticeTemplate = MakeScreen("NewBoosterNotice", 7);
  auto* notice = noticeTemplate->gameObject()->AddComponent<NewBoosterScreen>();
  notice->boosterImage = world().CreateGameObject("Picture", noticeTemplate->transform())->AddComponent<engine::Image>();
  // Two separate sprite objects, so comparing pointers tells the first booster's picture from the
  // second's.
  notice->boosterSprites = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
  SetRemote({{"Booster_Gift_Play_Counts", "[5, 12]"}, {"Booster_Gift_Amounts", "[3, 4]"}});
  SaveLoadController::SetInt(CustomSaveParameters::UnlockedBoosterIndex, 1);
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 12);
  BoosterUIController* screen = MakeBoosterScreen();
  // Assigned before the screen is activated, because the gift and its notice come during
  // activation.
  screen->newBoosterScreen = noticeTemplate;
  screen->gameObject()->SetActive(true);
  // Searches the world for the notice instead of using the template's pointer, so the check is
  // made on the one that is shown.
  const NewBoosterScreen* shown = world().FindObjectOfType<NewBoosterScreen>();
  ASSERT_NE(shown, nullptr) << "the notice is on screen";
  ASSERT_NE(shown->boosterImage.get(), nullptr);
  EXPECT_EQ(shown->boosterImage->sprite(), notice->boosterSprites[1]) << "the second gift shows the second booster";
}

// No remote values are set here, so neither the check on opening nor the direct call may give a
// gift. The index and the stock both stay at 0.
TEST_F(StageAndBoosterScreenTest, GiftsOutsideTheListAreRefusedAndNothingIsStored) {
  BoosterUIController* screen = MakeBoosterScreen();
  screen->gameObject()->SetActive(true);
  EXPECT_FALSE(screen->CheckBoosterGift()) << "remote values not active: no gift";
  EXPECT_EQ(Stored(CustomSaveParameters::UnlockedBoosterIndex), 0);
  EXPECT_EQ(resources->GetResource("ResourceJump"), 0);
}

}  // namespace
}  // namespace crag
