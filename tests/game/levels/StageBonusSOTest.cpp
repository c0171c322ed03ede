/*
 * Checks the checkpoint bonus table from three sides: rows set in code, the four shipped stage
 * configs, and rows parsed from JSON text. Row builds a record whose fields are all text, so a
 * test that compares distances or coins as numbers converts them with std::stoi first. The fixture
 * adds nothing of its own; the log it inherits lets a test assert how many errors or warnings a
 * load left behind.
 */
#include "game/levels/StageBonusSO.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class StageBonusSOTest : public testing::EngineTest {};

StageBonusVO Row(const char* level, const char* distance, const char* coins) {
  StageBonusVO row;
  row.SetLevel(level);
  row.SetDistance(distance);
  row.SetCoinAmount(coins);
  return row;
}

TEST_F(StageBonusSOTest, RowsAreFoundByIndexAndNothingOutsideTheTable) {
  StageBonusSO table;
  table.SetSheetData({Row("1", "100", "25"), Row("2", "250", "50")});
  struct Case {
    int index;
    const char* distance;  // null: no row
  };
  // With two rows the valid indexes are 0 and 1, so 2 is the first one past the end, and -1 covers
  // the other side.
  for (const Case c : {Case{0, "100"}, Case{1, "250"}, Case{2, nullptr}, Case{-1, nullptr}, Case{99, nullptr}}) {
    SCOPED_TRACE(c.index);
    const StageBonusVO* row = table.GetBonus(c.index);
    if (!c.distance) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Distance(), c.distance);
  }
  EXPECT_EQ(table.BonusCount(), 2);

  StageBonusSO empty;
  EXPECT_EQ(empty.BonusCount(), 0);
  EXPECT_EQ(empty.GetBonus(0), nullptr);
}

TEST_F(StageBonusSOTest, ImportedRowsAreACopyOfTheGivenList) {
  std::vector<StageBonusVO> rows = {Row("1", "100", "25")};
  StageBonusSO table;
  table.SetSheetData(rows);
  // A table that only referred to the caller's vector would answer "999" below.
  rows[0].SetCoinAmount("999");
  EXPECT_EQ(table.GetBonus(0)->CoinAmount(), "25");
}

TEST_F(StageBonusSOTest, EveryShippedStageHasCheckpointsFurtherOutEachTime) {
  for (const char* stage : {"stage_bonus_default", "stage_bonus_desert", "stage_bonus_winter", "stage_bonus_road"}) {
    SCOPED_TRACE(stage);
    const StageBonusSO* table = engine::AssetDatabase::LoadConfig<StageBonusSO>(stage);
    ASSERT_GT(table->BonusCount(), 0);
    // Starting at 0 makes the first checkpoint prove a positive distance, and the strict
    // comparison rejects two checkpoints at the same distance.
    int previous = 0;
    for (int i = 0; i < table->BonusCount(); ++i) {
      const StageBonusVO& row = *table->GetBonus(i);
      EXPECT_EQ(row.Level(), std::to_string(i + 1));
      const int distance = std::stoi(row.Distance());
      EXPECT_GT(distance, previous);
      EXPECT_GT(std::stoi(row.CoinAmount()), 0);
      previous = distance;
    }
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// A checkpoint that would pay more than one award may give pays nothing, so the run's coin counter cannot
// overflow; a text that is no number is left to the meter, as before.
TEST_F(StageBonusSOTest, CheckpointCoinsBeyondOneAwardPayNothingWithOneWarning) {
  StageBonusSO table;
  table.SetName("stage_bonus_test");
  from_json(engine::Json::parse(R"({"sheetData": [
      {"level": "1", "distance": "100", "coinAmount": "25"},
      {"level": "2", "distance": "200", "coinAmount": "2147483647"},
      {"level": "3", "distance": "300", "coinAmount": -40},
      {"level": "4", "distance": "400", "coinAmount": "1e12"},
      {"level": "5", "distance": "500", "coinAmount": "many"}]})"),
            table);
  // The too large, the negative and the 1e12 amounts all become "0", yet these three rows share
  // one warning.
  const std::vector<std::string> expected = {"25", "0", "0", "0", "many"};
  for (int i = 0; i < table.BonusCount(); ++i) EXPECT_EQ(table.GetBonus(i)->CoinAmount(), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace crag
