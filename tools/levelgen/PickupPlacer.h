#pragma once
// Puts the pickups on a shaped segment: fuel canisters at even spacing (moved to level ground nearby), rows of
// coins on the driven surface, one diamond at a spot worth the effort, a skip zone over the hardest stretch,
// and the end trigger.

#include "game/levels/LevelSegmentData.h"
#include "tools/levelgen/ProfileBuilder.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/StageStyle.h"

namespace levelgen {

struct PickupPlan {
  float canisterSpacing = 280.f;  // 0: no canisters
  bool skipZone = false;
  bool jumpArcs = false;  // coins in the air over each landing
};

void PlacePickups(crag::LevelSegmentData& data, const ProfileBuilder& builder, const StageStyle& style,
                  const PickupPlan& plan, Rng& rng);

}  // namespace levelgen
