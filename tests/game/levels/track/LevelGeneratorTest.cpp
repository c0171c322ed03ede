// The level generator is deterministic, its committed outputs are exactly what it makes, and what it makes keeps
// the promises the run relies on.

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/io/Json.h"
#include "game/levels/LevelSegmentData.h"
#include "tools/levelgen/LevelFileWriter.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/StageStyle.h"

namespace crag {
namespace {

// A tank of 1000 at the vehicles' 0.4 per 0.02 s step lasts 50 s; driven carefully at 7 units/s that is 350
// units. The tank is refilled at every segment start, so no stretch of a segment may be longer without fuel.
constexpr float kLongestStretchWithoutFuel = 350.f;

std::string Committed(const std::string& path) {
  std::ifstream in(engine::AssetDatabase::AssetRoot() / path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LevelSegmentData Parse(const std::string& text) {
  LevelSegmentData data;
  from_json(engine::Json::parse(text), data);
  return data;
}

TEST(LevelGeneratorTest, TheCommittedFilesAreWhatTheGeneratorMakesEveryTime) {
  const auto first = levelgen::GenerateAll();
  const auto second = levelgen::GenerateAll();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    SCOPED_TRACE(first[i].path);
    EXPECT_EQ(first[i].text, second[i].text);
    EXPECT_EQ(Committed(first[i].path), first[i].text) << "run tools/levelgen and commit its outputs";
  }
}

TEST(LevelGeneratorTest, NumbersAreWrittenShortAndTheSameEverywhere) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0.0, "0"}, {-0.0004, "0"}, {12.5, "12.5"}, {-3.14159, "-3.142"}, {440.0, "440"},
                        {0.0005, "0.001"}};
  for (const Case& c : cases) EXPECT_EQ(levelgen::FormatNumber(c.value), c.text) << c.value;
}

TEST(LevelGeneratorTest, EveryStageHasSegmentsOfItsOwnThatARunCanFinishAndAHardTierThatEndsIt) {
  std::set<std::string> stagesSeen;
  for (const levelgen::OutputFile& file : levelgen::GenerateAll()) {
    if (file.path.rfind("levels/", 0) != 0) continue;
    SCOPED_TRACE(file.path);
    const LevelSegmentData data = Parse(file.text);
    EXPECT_EQ(data.Validate(), "");
    stagesSeen.insert(data.stage);

    // Level ground at both ends, so any segment can follow any other without a kink.
    EXPECT_EQ(data.profile[1].y, data.start.y);
    EXPECT_EQ(data.profile[data.profile.size() - 2].y, data.end.y);

    // The hard tier is dry: a run that reaches it ends on the fuel it carries in.
    if (data.kind.rfind("Hard", 0) == 0) {
      EXPECT_TRUE(data.fuel.empty());
      EXPECT_FALSE(data.coins.empty());
      continue;
    }
    ASSERT_FALSE(data.fuel.empty());
    float last = data.start.x;
    for (const auto& canister : data.fuel) {
      EXPECT_LE(canister.position.x - last, kLongestStretchWithoutFuel);
      EXPECT_GT(canister.position.y, data.SurfaceHeight(canister.position.x)) << "above the ground";
      last = canister.position.x;
    }
    EXPECT_LE(data.end.x - last, kLongestStretchWithoutFuel);
    EXPECT_FALSE(data.coins.empty());
    for (const auto& row : data.coins) {
      for (const auto& p : row.points) EXPECT_GT(p.y, data.SurfaceHeight(p.x)) << "a coin in the ground at " << p.x;
    }
    EXPECT_GE(data.endTrigger.center.x, data.end.x - 2.f);
  }
  EXPECT_EQ(stagesSeen, (std::set<std::string>{"Default", "Desert", "Winter", "Road"}));
}

TEST(LevelGeneratorTest, EachStagesLevelListNamesItsSixKindsAndItsHardTierInOrder) {
  const char* kinds[] = {"RollingHills", "SteepClimbs", "Jumps",        "Bridges",   "LongFlat",
                         "Mixed",        "HardRollingHills", "HardSteepClimbs", "HardJumps", "HardMixed"};
  for (const levelgen::StageStyle& style : levelgen::StageStyles()) {
    SCOPED_TRACE(style.name);
    const engine::Json list = engine::Json::parse(Committed("config/" + style.configName + ".json"));
    EXPECT_EQ(list.at("theme"), style.name);
    const auto names = list.at("levelList").get<std::vector<std::string>>();
    ASSERT_EQ(names.size(), std::size(kinds));
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(names[i], style.name + "_" + std::to_string(i) + "_" + kinds[i]);
    }
  }
}

}  // namespace
}  // namespace crag

namespace crag {
namespace {

// The default stage sequences: every stage opens on its fuelled segments and loops over its dry hard tier only,
// so a run that keeps going reaches ground with no fuel and ends there.
TEST(LevelGeneratorTest, EveryStagesDefaultSequenceLoopsOverItsDryTier) {
  const engine::Json remote = engine::Json::parse(Committed("config/remote.json"));
  engine::Json sequences, loopStarts;
  for (const engine::Json& row : remote.at("sheetData")) {
    if (row.at("keys") == "Stage_Level_JSON") sequences = row.at("default_Value");
    if (row.at("keys") == "Stage_Loop_Start_Indexes") loopStarts = row.at("default_Value");
  }
  const std::vector<levelgen::StageStyle> styles = levelgen::StageStyles();
  ASSERT_EQ(sequences.size(), styles.size());
  ASSERT_EQ(loopStarts.size(), styles.size());
  for (std::size_t stage = 0; stage < styles.size(); ++stage) {
    SCOPED_TRACE(styles[stage].name);
    const auto names = engine::Json::parse(Committed("config/" + styles[stage].configName + ".json"))
                           .at("levelList")
                           .get<std::vector<std::string>>();
    const auto sequence = sequences[stage].get<std::vector<int>>();
    const int loopStart = std::stoi(loopStarts[stage].get<std::string>());
    ASSERT_LT(loopStart, static_cast<int>(sequence.size()));
    for (int position = 0; position < static_cast<int>(sequence.size()); ++position) {
      const int t = sequence[static_cast<std::size_t>(position)];
      ASSERT_LT(t, static_cast<int>(names.size()));
      const LevelSegmentData data = Parse(Committed("levels/" + names[static_cast<std::size_t>(t)] + ".json"));
      if (position < loopStart) {
        EXPECT_FALSE(data.fuel.empty()) << "position " << position << " opens the run with fuel";
      } else {
        EXPECT_TRUE(data.fuel.empty()) << "position " << position << " loops: " << data.name;
      }
    }
  }
}

}  // namespace
}  // namespace crag
