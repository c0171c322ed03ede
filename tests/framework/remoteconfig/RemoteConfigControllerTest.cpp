/*
 * Checks the typed readers of the remote configuration before the values are ready, under a
 * foreign locale, and over the shipped default sheet. Readiness comes from the step: MakeStep
 * alone leaves the readers at their not-ready values, and offline the first IsFinished puts the
 * defaults in force without a server. The later tests therefore change `defaults`, go offline and
 * poll once before they read.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/remoteconfig/RemoteConfigParameters.h"
#include "tests/framework/remoteconfig/RemoteConfigFixture.h"

namespace crag {
namespace {

class RemoteConfigControllerTest : public testing::RemoteConfigFixture {};

// A locale that writes and reads numbers with a decimal comma.
struct CommaDecimal : std::numpunct<char> {
  // A text such as 1.5 contains this locale's thousands separator, so a conversion that follows
  // the global locale would not read it as one and a half.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The byte with value 3, not the digit: groups of three, so 15000 would be written 15.000.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(RemoteConfigControllerTest, EveryReadGivesItsNotReadyValueBeforeTheValuesAreReady) {
  // The step is awake, but neither Run nor IsFinished has been called, so nothing is in force
  // although the sheet has a row of 60 for the duration.
  MakeStep("");
  EXPECT_EQ(RemoteConfigController::GetInt(RemoteConfigParameters::InterstitialAdDuration), -1);
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StagePrices), std::nullopt);
  EXPECT_EQ(RemoteConfigController::GetFloatArray(RemoteConfigParameters::StageFloorMultipliers), std::nullopt);
  EXPECT_EQ(RemoteConfigController::GetStringArray(RemoteConfigParameters::QualityGpuExceptions), std::nullopt);
  EXPECT_EQ(RemoteConfigController::GetJson<std::vector<std::vector<int>>>(RemoteConfigParameters::StageLevelJson),
            std::nullopt);
  EXPECT_FALSE(RemoteConfigController::GetBool(RemoteConfigParameters::InterstitialAdDuration));
  EXPECT_EQ(RemoteConfigController::GetFloat(RemoteConfigParameters::InterstitialAdDuration), -1.f);
  EXPECT_EQ(RemoteConfigController::GetDouble(RemoteConfigParameters::InterstitialAdDuration), -1.0);
  // Unlike the other numbers, a long gives 0, which a caller cannot tell from a real zero.
  EXPECT_EQ(RemoteConfigController::GetLong(RemoteConfigParameters::InterstitialAdDuration), 0);
  EXPECT_EQ(RemoteConfigController::GetString(RemoteConfigParameters::InterstitialAdDuration), std::nullopt);
  EXPECT_EQ(RemoteConfigController::GetValue(RemoteConfigParameters::InterstitialAdDuration).Source(),
            engine::ConfigValueSource::StaticValue);
}

TEST_F(RemoteConfigControllerTest, ArraysOfTextsAreReadTheSameWhateverTheLocale) {
  defaults.sheetData.push_back(Row("Ints", R"(["1","2"])"));
  defaults.sheetData.push_back(Row("Floats", R"(["1.5","-0.25","3"])"));
  SetOnline(false);
  // std::locale takes ownership of the facet. The step also wakes and settles under the new
  // locale, so that path is covered along with the reads.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // An ASSERT would return here on failure and leave the locale changed for the tests that follow.
  EXPECT_TRUE(MakeStep("")->IsFinished());
  const auto ints = RemoteConfigController::GetIntArray("Ints");
  const auto floats = RemoteConfigController::GetFloatArray("Floats");
  // Restored before the comparisons, so that failure messages are written under the old locale.
  std::locale::global(previous);
  EXPECT_EQ(ints, (std::vector<int>{1, 2}));
  EXPECT_EQ(floats, (std::vector<float>{1.5f, -0.25f, 3.f}));
}

// The shipped defaults: every key has a row, and every row reads as the kind its readers expect.
TEST_F(RemoteConfigControllerTest, TheShippedDefaultsHoldEveryKeyInItsKind) {
  RemoteConfigSO* shipped = engine::AssetDatabase::LoadConfig<RemoteConfigSO>("remote");
  // Stops on an error from loading the sheet, so that the count at the end is about the reads.
  ASSERT_EQ(log().Count(engine::LogLevel::Error), 0);
  // Replaces the fixture's five rows, so none of them can stand in for a missing shipped row.
  defaults.sheetData = shipped->sheetData;
  SetOnline(false);
  EXPECT_TRUE(MakeStep("")->IsFinished());

  for (std::string_view key :
       {RemoteConfigParameters::InterstitialAdDuration, RemoteConfigParameters::InterstitialRequestDelayDuration,
        RemoteConfigParameters::InterstitialStartSession, RemoteConfigParameters::RewardedAdDuration,
        RemoteConfigParameters::RewardedRequestDelayDuration, RemoteConfigParameters::BoosterWatchAdDuration,
        RemoteConfigParameters::MaxRewardedCoinLimit, RemoteConfigParameters::NumberOfAvailableBoosters,
        RemoteConfigParameters::Version, RemoteConfigParameters::RestartButtonUnlockCount,
        RemoteConfigParameters::UpgradeUnlockProgress, RemoteConfigParameters::BoosterUnlockProgress,
        RemoteConfigParameters::DailyRewardStartSession, RemoteConfigParameters::TutorialEnabled,
        RemoteConfigParameters::TutorialSkipGarageScreen}) {
    SCOPED_TRACE(std::string(key));
    // Zero is allowed; -1 is the not-ready value.
    EXPECT_GE(RemoteConfigController::GetInt(key), 0);
  }
  for (std::string_view key : {RemoteConfigParameters::BoosterGiftAmounts, RemoteConfigParameters::BoosterGiftPlayCounts,
                               RemoteConfigParameters::ShowRateUsSessions, RemoteConfigParameters::StageLoopStartIndexes,
                               RemoteConfigParameters::StagePrices}) {
    SCOPED_TRACE(std::string(key));
    auto values = RemoteConfigController::GetIntArray(key);
    // Leaves the test if there is no list, since reading through an empty optional is undefined;
    // the size checks on these same keys below rely on it.
    ASSERT_TRUE(values.has_value());
    EXPECT_FALSE(values->empty());
  }
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StagePrices)->size(), 4u);  // four stages
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::StageLoopStartIndexes)->size(), 4u);
  // The two lists must be equally long, whatever that length is.
  EXPECT_EQ(RemoteConfigController::GetIntArray(RemoteConfigParameters::BoosterGiftAmounts)->size(),
            RemoteConfigController::GetIntArray(RemoteConfigParameters::BoosterGiftPlayCounts)->size());
  EXPECT_EQ(RemoteConfigController::GetFloatArray(RemoteConfigParameters::StageFloorMultipliers)->size(), 4u);
  EXPECT_EQ(RemoteConfigController::GetFloatArray(RemoteConfigParameters::QualityMinMaxSpecs)->size(), 8u);
  EXPECT_EQ(RemoteConfigController::GetFloatArray(RemoteConfigParameters::QualitySelectionWeight)->size(), 4u);
  // An empty list passes here.
  EXPECT_TRUE(RemoteConfigController::GetStringArray(RemoteConfigParameters::QualityGpuExceptions).has_value());

  const auto levels =
      RemoteConfigController::GetJson<std::vector<std::vector<int>>>(RemoteConfigParameters::StageLevelJson);
  ASSERT_TRUE(levels.has_value());
  EXPECT_EQ(levels->size(), 4u);
  // Three levels of nested lists: the shape must convert, while the sizes are left open.
  const auto prices =
      RemoteConfigController::GetJson<std::vector<std::vector<std::vector<int>>>>(RemoteConfigParameters::VehicleUpgradePrices);
  ASSERT_TRUE(prices.has_value());
  for (std::string_view key : {RemoteConfigParameters::InAppPurchaseData, RemoteConfigParameters::VehicleUpgradeConfigs,
                               RemoteConfigParameters::DailyRewardData}) {
    SCOPED_TRACE(std::string(key));
    // Read as plain JSON: the outer array must have entries, but their fields are not looked at.
    const auto records = RemoteConfigController::GetJson<engine::Json>(key);
    ASSERT_TRUE(records.has_value());
    EXPECT_TRUE(records->is_array());
    EXPECT_FALSE(records->empty());
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
