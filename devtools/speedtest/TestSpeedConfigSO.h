#pragma once
// The speed test's records: one session per showing of the overlay, with one part per level segment the run
// left behind. Kept in memory while the game runs and written as JSON (fields in declaration order) when the
// overlay is hidden, so a session outlives the process.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/OrderedJson.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag::devtools {

struct testPartData {
  std::string Name;
  int levelID = 0;
  float Distance = 0.f;
  float Duration = 0.f;
  float AverageSpeed = 0.f;
};

struct testSpeedVO {
  std::string sessionStartTime;
  std::string stageName;
  float totalDistance = 0.f;
  float totalDuration = 0.f;
  float averageSpeed = 0.f;
  int failedPartID = 0;
  float failedPartDistance = 0.f;
  int vehicleIndex = 0;
  std::vector<int> upgradeLevels;
  std::string failType;
  int collectedCoin = 0;
  int totalCoin = 0;
  int collectedGem = 0;
  int totalGems = 0;
  int levelBonusCoins = 0;
  int frontFlipCount = 0;
  int frontFlipCoins = 0;
  int backFlipCount = 0;
  int backFlipCoins = 0;
  int airTimeCount = 0;
  int airTimeCoins = 0;
  std::vector<testPartData> PartDatas;
};

class TestSpeedConfigSO : public DirtyScriptableObject {
 public:
  static constexpr const char* MenuName = "Game/TestSpeedConfigSO";
  static constexpr const char* DefaultFileName = "TestSpeedConfigSO";

  std::vector<testSpeedVO> sessionDatas;

  [[nodiscard]] engine::OrderedJson ToJson() const;
  // Atomic replace; false with one error line.
  bool SaveFile(const std::filesystem::path& path) const;
};

}  // namespace crag::devtools
