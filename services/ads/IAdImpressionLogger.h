#pragma once
// What the ad-network adapter tells the game's analytics logger about each paid impression: its value in the
// currency unit, and the stored level and unique level the player was at. The analytics logger implements it.

namespace crag {

class IAdImpressionLogger {
 public:
  virtual ~IAdImpressionLogger() = default;
  virtual void InterstitialSeen(double adValue, int levelId, int uniqueLevelId) = 0;
  virtual void RewardedSeen(double adValue, int levelId, int uniqueLevelId) = 0;

 protected:
  IAdImpressionLogger() = default;
  IAdImpressionLogger(const IAdImpressionLogger&) = default;
  IAdImpressionLogger& operator=(const IAdImpressionLogger&) = default;
};

}  // namespace crag
