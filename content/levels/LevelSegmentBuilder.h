#pragma once
// Turns one segment's data (assets/levels/<name>.json) into a template: the Level root with its start and end
// markers, the driven ground (a static triangle mesh tagged "Road") with its low-poly look and a paler band
// behind it, bridge decks over the chasms, the end trigger, the pickups and the skip zones.
//
// Layout under the root (z along the track, y up, x toward the camera):
//   StartPosition, EndPosition        the markers
//   Terrain                           mesh, collider (tag "Road")
//   BackBand                          the band behind, no collider
//   Bridge_<i>                        deck mesh and collider, posts
//   EndTrigger                        box trigger + EndGameTrigger
//   Coins_<i>/Coin                    CoinHolder with its coins
//   Diamond, Fuel                     pickups
//   SkipZone_<i>                      box trigger and the SplineComputer of the path (in the zone's space);
//                                     its SkipFollower child holds a disabled SplineFollower on that spline

#include <cstddef>

#include "engine/core/GameObject.h"
#include "game/levels/LevelSegmentData.h"

namespace crag {

inline constexpr float kTrackHalfWidth = 3.f;  // the driven surface spans x in [-3, 3]

// The physics mesh tree numbers the triangles of one mesh in 21 bits; a segment whose ground or deck would need
// more breaks it, so segments are held well below that.
inline constexpr std::size_t kMaxCollisionTriangles = std::size_t{1} << 20;
// The triangles of the largest collision mesh the segment builds: two per step of its ground or of a deck.
[[nodiscard]] std::size_t LargestCollisionMesh(const LevelSegmentData& data);

void BuildLevelSegment(engine::GameObject& root, const LevelSegmentData& data);

}  // namespace crag
