// The device scoring: device profiles to quality levels, the halving tests, and what bad remote data does.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "services/quality/GameQualityConfigSO.h"
#include "tests/services/quality/QualityFixture.h"

namespace crag {
namespace {

using engine::LogLevel;
using engine::QualitySettings;
using engine::SystemInfoFacts;

struct DeviceProfile {
  const char* name;
  // A frequency of 0 means that the device did not report one, and it is scored as if it were at
  // the maximum.
  int frequency, count, memory, graphicsMemory;
  const char* graphicsDevice;
  const char* operatingSystem;
  const char* weights;  // remote weights; null: the default 0.25 each
  float score;
  int level;
};

// The highest of the default quality levels, which are numbered from 0.
constexpr int kTop = 5;

// Each value is placed between the minimum and maximum of its range, held to 0 to 1, and
// multiplied by its weight. Half-way frequency: (2000 - 1000) / (3000 - 1000) = 0.5, times 0.25 is
// 0.125, plus 0.75 for the other three is 0.875. That is below 0.9, so the level is 0. A sum of
// 0.9 gives the top level and a score of 1, while 0.89 stays as it is. Halving turns a full score
// into 0.5.
const DeviceProfile kProfiles[] = {
    {"every value at its max", 3000, 8, 8000, 4000, "Adreno (TM) 740", "Debian GNU/Linux 12", nullptr, 1.f, kTop},
    {"every value above its max", 4200, 16, 24000, 8000, "Adreno (TM) 740", "Linux", nullptr, 1.f, kTop},
    {"every value at its min", 1000, 2, 2000, 500, "Adreno (TM) 740", "Linux", nullptr, 0.f, 0},
    {"every value below its min", 600, 1, 1000, 0, "Adreno (TM) 740", "Linux", nullptr, 0.f, 0},
    {"half-way frequency", 2000, 8, 8000, 4000, "Adreno (TM) 740", "Linux", nullptr, 0.875f, 0},
    {"an unknown frequency counts as the top", 0, 8, 8000, 4000, "Adreno (TM) 740", "Linux", nullptr, 1.f, kTop},
    {"exactly 0.9 is the top", 3000, 2, 2000, 500, "Adreno (TM) 740", "Linux", R"(["0.9","0","0","0"])", 1.f, kTop},
    {"0.89 is the lowest", 3000, 2, 2000, 500, "Adreno (TM) 740", "Linux", R"(["0.89","0","0","0"])", 0.89f, 0},
    {"Android 11 is halved", 3000, 8, 8000, 4000, "Adreno (TM) 740", "Android OS 11 / API-30", nullptr, 0.5f, 0},
    {"Android 10 is halved", 3000, 8, 8000, 4000, "Adreno (TM) 740", "Android OS 10 / API-29", nullptr, 0.5f, 0},
    {"Android 12 is not halved", 3000, 8, 8000, 4000, "Adreno (TM) 740", "Android OS 12 / API-31", nullptr, 1.f, kTop},
    {"a one-digit Android is not halved", 3000, 8, 8000, 4000, "Adreno (TM) 740", "Android OS 9 / API-28", nullptr,
     1.f, kTop},
    {"a listed graphics device is halved", 3000, 8, 8000, 4000, "Mali-400 MP", "Linux", nullptr, 0.5f, 0},
    {"a listed name in another case is not", 3000, 8, 8000, 4000, "MALI-400 MP", "Linux", nullptr, 1.f, kTop},
    {"a listed name must match in full", 3000, 8, 8000, 4000, "Mali-400 MP2", "Linux", nullptr, 1.f, kTop},
    {"a device matching a listed pattern is halved", 3000, 8, 8000, 4000, "PowerVR SGX 544MP", "Linux", nullptr, 0.5f,
     0},
    {"a pattern must match the whole name", 3000, 8, 8000, 4000, "PowerVR SGX 544MP3", "Linux", nullptr, 1.f, kTop},
};

class GameQualityScoringTest : public testing::QualityFixture {};

TEST_F(GameQualityScoringTest, DeviceProfilesGetTheirLevels) {
  for (const DeviceProfile& p : kProfiles) {
    SCOPED_TRACE(p.name);
    SystemInfoFacts facts;
    facts.processorFrequency = p.frequency;
    facts.processorCount = p.count;
    facts.systemMemorySize = p.memory;
    facts.graphicsMemorySize = p.graphicsMemory;
    facts.graphicsDeviceName = p.graphicsDevice;
    facts.operatingSystem = p.operatingSystem;
    SetDevice(facts);
    Remote remote = DefaultRemote();
    // Only the weights are replaced; the ranges and the list of graphics devices stay at their
    // defaults.
    if (p.weights) remote["Quality_Selection_Weight"] = p.weights;
    SetRemote(remote);
    // No profile expects level 3, so a scoring that forgot to set the level would be noticed in
    // both directions.
    QualitySettings::SetQualityLevel(3);

    // A new asset for each profile, so no range, weight or score is carried over from the one
    // before.
    GameQualityConfigSO config;
    EXPECT_NEAR(config.CalculateDevicesScore(), p.score, 1e-5f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), p.level);
    EXPECT_EQ(config._quality, QualitySettings::level(p.level).name);
    EXPECT_TRUE(config.ScoreCalculated());
  }
  // Checked once after the loop: well-formed remote data must not cause a warning for a single
  // profile.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(GameQualityScoringTest, ComponentScoresAreWeightedAndAnEmptyRangeScoresNothing) {
  // The processor count gets the range 4 to 4. Dividing by its width would be a division by zero,
  // so an empty range has to be caught and scored as 0. The four weights differ, so a weight
  // applied to the wrong component would show.
  SetRemote({{"Quality_MinMax_Specs", R"(["1","3","4","4","2","8","0.5","4"])"},
             {"Quality_Selection_Weight", R"(["0.1","0.2","0.3","0.4"])"},
             {"Quality_GPU_Exceptions", "[]"}});
  GameQualityConfigSO config;
  config.CalculateDevicesScore();
  // The device is the fixture's top one, at its maximum everywhere, so each component equals its
  // weight. The sum is 0.1 + 0 + 0.3 + 0.4 = 0.8.
  EXPECT_FLOAT_EQ(config._processorFrequencyScore, 0.1f);
  EXPECT_FLOAT_EQ(config._processorCountScore, 0.f);  // min == max, whatever the device has
  EXPECT_FLOAT_EQ(config._systemMemorySizeScore, 0.3f);
  EXPECT_FLOAT_EQ(config._graphicsMemorySizeScore, 0.4f);
  EXPECT_FLOAT_EQ(config._overallScore, 0.8f);
}

// One set of remote texts with the values the asset should hold after scoring, whether taken from
// the texts or kept from the asset.
struct RemoteCase {
  const char* name;
  std::optional<std::string> specs, weights, exceptions;  // nullopt: the key is absent
  MinMax frequency, memory, graphicsMemory;                 // the ranges scored on
  float frequencyWeight;
  // Warnings added by this case alone.
  int warnings;
};

// The designer values of a fresh asset, which a missing or refused remote value leaves in place.
const MinMax kAssetFrequency(1000.f, 3000.f), kAssetMemory(2000.f, 8000.f), kAssetGraphicsMemory(500.f, 4000.f);
// Differs from the 0.4 used in the remote lists, so it is clear whether a weight was taken over or
// refused.
constexpr float kAssetWeight = 0.25f;

// The range list holds pairs in the order frequency, processor count, memory, graphics memory. All
// but the count are multiplied by 1000, so "1.5","2.8" becomes 1500 to 2800. Pairs are judged one
// by one: a list of five entries has two full pairs, and its lone "2" leaves memory and graphics
// memory at the asset's values. An inverted pair likewise affects only itself. Each of the two bad
// patterns gives its own warning.
const RemoteCase kRemoteCases[] = {
    {"every list absent", std::nullopt, std::nullopt, std::nullopt, kAssetFrequency,
     kAssetMemory, kAssetGraphicsMemory, kAssetWeight, 3},
    {"numbers instead of numeric texts", "[1.5, 2.8, 4, 8, 2, 6, 0.5, 2]", "[0.4, 0.2, 0.2, 0.2]", "[]",
     MinMax(1500.f, 2800.f), MinMax(2000.f, 6000.f), MinMax(500.f, 2000.f), 0.4f, 0},
    {"a short range list keeps the pairs it holds", R"(["1.5","2.8","4","8","2"])", R"(["0.4","0.2","0.2","0.2"])",
     "[]", MinMax(1500.f, 2800.f), kAssetMemory, kAssetGraphicsMemory, 0.4f, 1},
    {"an inverted range is refused", R"(["2.8","1.5","4","8","2","6","0.5","2"])", R"(["0.4","0.2","0.2","0.2"])",
     "[]", kAssetFrequency, MinMax(2000.f, 6000.f), MinMax(500.f, 2000.f), 0.4f, 1},
    {"a negative weight is refused", R"(["1.5","2.8","4","8","2","6","0.5","2"])", R"(["-1","0.2","0.2","0.2"])",
     "[]", MinMax(1500.f, 2800.f), MinMax(2000.f, 6000.f), MinMax(500.f, 2000.f),
     kAssetWeight, 1},
    {"a bad pattern is refused, not thrown", R"(["1.5","2.8","4","8","2","6","0.5","2"])",
     R"(["0.4","0.2","0.2","0.2"])", R"(["re:([unclosed","re:*"])", MinMax(1500.f, 2800.f), MinMax(2000.f, 6000.f),
     MinMax(500.f, 2000.f), 0.4f, 2},
};

TEST_F(GameQualityScoringTest, BadRemoteDataFallsBackToTheDesignerValuesAndTheScoreIsStillCalculated) {
  for (const RemoteCase& c : kRemoteCases) {
    SCOPED_TRACE(c.name);
    Remote remote;
    // An absent text is left out of the map instead of being passed as an empty one, so the case
    // of a missing key is really what runs.
    if (c.specs) remote["Quality_MinMax_Specs"] = *c.specs;
    if (c.weights) remote["Quality_Selection_Weight"] = *c.weights;
    if (c.exceptions) remote["Quality_GPU_Exceptions"] = *c.exceptions;
    SetRemote(remote);
    // The log is not cleared between cases, so the expected number is compared with the increase.
    const int warningsBefore = log().Count(LogLevel::Warning);

    GameQualityConfigSO config;
    const float score = config.CalculateDevicesScore();
    // Refused data must not keep the asset from finishing, nor let a NaN or infinity into the
    // score.
    EXPECT_TRUE(config.ScoreCalculated());
    EXPECT_TRUE(std::isfinite(score));
    // Compared without tolerance, so a scaled 2.8 has to come out as exactly 2800.
    EXPECT_EQ(config._processorFrequency.min, c.frequency.min);
    EXPECT_EQ(config._processorFrequency.max, c.frequency.max);
    EXPECT_EQ(config._systemMemorySize.min, c.memory.min);
    EXPECT_EQ(config._systemMemorySize.max, c.memory.max);
    EXPECT_EQ(config._graphicsMemorySize.max, c.graphicsMemory.max);
    EXPECT_FLOAT_EQ(config._processorFrequencyWeight, c.frequencyWeight);
    EXPECT_EQ(log().Count(LogLevel::Warning) - warningsBefore, c.warnings);
  }
}

TEST_F(GameQualityScoringTest, RemoteValuesThatAreNotReadyStillFinishTheScoring) {
  // SetUp has already marked the values as ready, so this has to be undone before scoring.
  RemoteConfigController::SetReady(false);
  GameQualityConfigSO config;
  config.CalculateDevicesScore();
  EXPECT_TRUE(config.ScoreCalculated());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), kTop);  // the top device on the designer ranges
}

}  // namespace
}  // namespace crag
