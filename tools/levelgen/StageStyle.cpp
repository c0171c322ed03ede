/*
 * Supplies the numbers that the segment recipes draw from and cap their features with. A stage
 * starts as a default StageStyle and sets only what differs, so changing a default in the header
 * also changes the stages that leave that field alone. HardStyleOf works on a copy of a finished
 * stage and scales it up.
 */
#include "tools/levelgen/StageStyle.h"

namespace levelgen {

std::vector<StageStyle> StageStyles() {
  std::vector<StageStyle> styles;

  // Green meadows: moderate hills, friendly climbs.
  StageStyle meadow;
  // This stage is the header's defaults under a name, so tuning it means changing those, which
  // other stages share in part.
  meadow.name = "Default";
  meadow.configName = "level_list_default";
  styles.push_back(meadow);

  // Dunes: long, high swells and long sandy faces; wide dry canyons.
  StageStyle desert;
  desert.name = "Desert";
  desert.configName = "level_list_desert";
  desert.floorMultiplier = 0.95f;
  desert.length = 520.f;
  desert.hillWidthMin = 70.f;
  desert.hillWidthMax = 120.f;
  desert.hillHeightMin = 5.f;
  desert.hillHeightMax = 10.f;
  // At this angle a hill has to be about 110 wide to reach the full height of 10; one 70 wide
  // stops near 6.4.
  desert.hillMaxDegrees = 16.f;
  desert.bumpWidth = 10.f;
  desert.bumpHeight = 0.6f;
  desert.maxClimbDegrees = 22.f;
  desert.climbRiseMin = 10.f;
  desert.climbRiseMax = 18.f;
  desert.kickerHeight = 3.f;
  desert.kickerRamp = 11.f;
  desert.landingLength = 32.f;
  desert.landingDrop = 6.f;
  desert.chasmWidthMin = 24.f;
  desert.chasmWidthMax = 32.f;
  desert.chasmDepth = 20.f;
  desert.deckSag = 0.8f;
  desert.canisterSpacing = 320.f;
  styles.push_back(desert);

  // Snowy peaks: short steep moguls, the steepest climbs, narrow icy gorges.
  StageStyle winter;
  winter.name = "Winter";
  winter.configName = "level_list_winter";
  winter.floorMultiplier = 0.85f;
  winter.length = 460.f;
  winter.hillWidthMin = 22.f;
  winter.hillWidthMax = 42.f;
  winter.hillHeightMin = 2.5f;
  winter.hillHeightMax = 6.f;
  winter.hillMaxDegrees = 24.f;
  winter.bumpWidth = 5.f;
  winter.bumpHeight = 0.7f;
  winter.maxClimbDegrees = 27.f;
  winter.climbRiseMin = 8.f;
  winter.climbRiseMax = 14.f;
  winter.kickerHeight = 3.5f;
  winter.kickerRamp = 10.f;
  // Caps the height at 10 * tan(33) / 2, about 3.25, which is below kickerHeight, so the angle
  // decides for all but the lower draws.
  winter.kickerMaxDegrees = 33.f;
  winter.landingLength = 28.f;
  winter.landingDrop = 7.f;
  winter.chasmWidthMin = 14.f;
  winter.chasmWidthMax = 22.f;
  winter.chasmDepth = 24.f;
  winter.deckSag = 0.4f;
  winter.canisterSpacing = 300.f;
  styles.push_back(winter);

  // City: level roads with speed bumps, straight overpass ramps and flat bridges.
  StageStyle road;
  road.name = "Road";
  road.configName = "level_list_road";
  road.length = 500.f;
  road.hillWidthMin = 40.f;
  road.hillWidthMax = 80.f;
  road.hillHeightMin = 1.f;
  road.hillHeightMax = 2.5f;
  road.hillMaxDegrees = 12.f;
  road.bumpWidth = 3.f;
  road.bumpHeight = 0.3f;
  road.maxClimbDegrees = 20.f;
  road.climbRiseMin = 6.f;
  road.climbRiseMax = 10.f;
  // Straight ramps are also shorter for the same steepest slope: a rise of 10 at 20 degrees takes
  // about 34 instead of 41.
  road.straightRamps = true;
  road.kickerHeight = 3.f;
  road.kickerRamp = 12.f;
  road.kickerMaxDegrees = 26.f;
  road.landingLength = 30.f;
  road.landingDrop = 4.f;
  road.chasmWidthMin = 26.f;
  road.chasmWidthMax = 36.f;
  road.chasmDepth = 14.f;
  road.deckSag = 0.f;
  road.canisterSpacing = 340.f;
  styles.push_back(road);

  return styles;
}

StageStyle HardStyleOf(const StageStyle& style) {
  StageStyle hard = style;
  hard.hillHeightMin *= 1.3f;
  hard.hillHeightMax *= 1.3f;
  // Goes up together with the heights, because the slope cap would otherwise flatten the taller
  // hills again: at a width of 30 the limit moves from about 3.1 to 3.9.
  hard.hillMaxDegrees += 4.f;
  hard.bumpHeight *= 1.3f;
  hard.maxClimbDegrees += 3.f;
  hard.climbRiseMin *= 1.2f;
  hard.climbRiseMax *= 1.2f;
  // kickerMaxDegrees stays as it was, so a short ramp may not reach the new height: the default's
  // 3.0 is still capped near 2.6.
  hard.kickerHeight *= 1.2f;
  hard.landingDrop *= 1.2f;
  hard.chasmWidthMin *= 1.15f;
  hard.chasmWidthMax *= 1.15f;
  return hard;
}

}  // namespace levelgen
