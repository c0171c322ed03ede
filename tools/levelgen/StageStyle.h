#pragma once
// What gives each stage its own character: the size and steepness of its features, its chasms and bridges, and
// how far apart its fuel canisters lie. Lengths in world units (about a metre each), angles in degrees.

#include <string>
#include <vector>

namespace levelgen {

struct StageStyle {
  std::string name;           // the stage's theme name ("Default", "Desert", "Winter", "Road")
  std::string configName;     // its level list asset (assets/config/<configName>.json)
  float floorMultiplier = 1.f;
  float length = 440.f;       // a segment's length (the long flat runs 1.5 times as far)

  // Rolling ground.
  float hillWidthMin = 30.f, hillWidthMax = 60.f;
  float hillHeightMin = 2.f, hillHeightMax = 5.f;
  float hillMaxDegrees = 18.f;  // a hill too tall for its width is flattened to this slope
  // Small bumps on flats (moguls, speed bumps).
  float bumpWidth = 6.f, bumpHeight = 0.4f;

  // Climbs: the steepest slope and the height of one climb.
  float maxClimbDegrees = 24.f;
  float climbRiseMin = 6.f, climbRiseMax = 12.f;
  bool straightRamps = false;  // ramps with short rounded ends instead of smooth S-curves

  // Jumps: kicker height and ramp length, and the landing slope after the lip.
  float kickerHeight = 2.5f, kickerRamp = 9.f;
  float kickerMaxDegrees = 30.f;  // the ramp's slope at the lip
  float landingLength = 26.f, landingDrop = 5.f;

  // Chasms and their bridges.
  float chasmWidthMin = 18.f, chasmWidthMax = 26.f;
  float chasmDepth = 16.f;
  float deckSag = 0.6f;

  // Pickups.
  float canisterSpacing = 280.f;
  float canisterAmount = 1000.f;
  float coinRowGapMin = 38.f, coinRowGapMax = 60.f;
};

// The four stages in stage order.
[[nodiscard]] std::vector<StageStyle> StageStyles();

// The stage's hard tier: taller hills and kickers, steeper climbs, wider chasms.
[[nodiscard]] StageStyle HardStyleOf(const StageStyle& style);

}  // namespace levelgen
