/*
 * Runs the garage's gift against a list of three boosters and checks what it pays, how it sizes
 * the picture and what it logs. The fixture supplies the resource counts and the booster list, and
 * each case builds a gift with its own index and amount. Counts carry over from case to case, so
 * payments are compared as differences.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/BoosterResourceData.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "menus/garage/BoosterRewardOnUI.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class BoosterRewardOnUITest : public testing::EngineTest {
 protected:
  BoosterRewardOnUITest() {
    resources = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>();
    auto data = std::make_unique<BoosterResourceData>();
    for (const char* name : {"JumpBooster", "NitroBooster", "ShieldBooster"}) {
      BoosterResourceVO booster;
      booster._resourceName = name;
      data->_boosterConfigs.push_back(booster);
    }
    // The asset database takes ownership of the list, and the fixture keeps just the plain pointer
    // it returns.
    boosters = engine::AssetDatabase::AddConfig("gift_test_boosters", std::move(data));
  }

  NorvaneResourceManager* resources = nullptr;
  BoosterResourceData* boosters = nullptr;
};

TEST_F(BoosterRewardOnUITest, TheGiftGoesToItsBoosterAndAnIndexOutsideTheListGivesNothing) {
  const engine::Vector2 jump{90.f, 60.f};
  const engine::Vector2 nitro{70.f, 110.f};
  const engine::Vector2 initial{50.f, 50.f};
  struct Case {
    int index;
    int amount;
    engine::Vector2 size;
    std::vector<int> deltas;  // per booster of the list
    int infoLines;
  };
  // Index 2 is a real booster and is paid, but has no picture size of its own, so the picture
  // stays at 50 by 50 and the info line is logged as for 5 and -1. An amount of 0 still resizes
  // the picture.
  const Case cases[] = {
      {0, 3, jump, {3, 0, 0}, 0},    {1, 3, nitro, {0, 3, 0}, 0},   {1, 0, nitro, {0, 0, 0}, 0},
      {2, 3, initial, {0, 0, 3}, 1}, {5, 3, initial, {0, 0, 0}, 1}, {-1, 3, initial, {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "index " << c.index << ", amount " << c.amount);
    engine::GameObject* root = world().CreateGameObject("Gift");
    // The gift stays inactive until its fields are filled in, so it doesn't become active with an
    // empty picture or list.
    root->SetActive(false);
    auto* gift = root->AddComponent<BoosterRewardOnUI>();
    engine::Image* image = world().CreateGameObject("Picture")->AddComponent<engine::Image>();
    image->GetComponent<engine::RectTransform>()->SetSizeDelta(initial);
    gift->rewardImage = image;
    gift->rewardBoosterResourceData = boosters;
    gift->rewardBoosterIndex = c.index;
    gift->giftedBoosterAmount = c.amount;
    gift->jumpWidthHeight = jump;
    gift->nitroWidthHeight = nitro;
    root->SetActive(true);
    std::vector<int> before;
    for (const auto& b : boosters->_boosterConfigs) before.push_back(resources->GetResource(b.ResourceKey()));
    // Cleared right before the call, so lines from the set-up or an earlier case aren't counted.
    log().Clear();

    gift->GiftBooster();

    EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta(), c.size);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(resources->GetResource(boosters->_boosterConfigs[i].ResourceKey()) - before[i], c.deltas[i]) << i;
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Info, BoosterRewardOnUI::NoSuchBoosterMessage), c.infoLines);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace crag
