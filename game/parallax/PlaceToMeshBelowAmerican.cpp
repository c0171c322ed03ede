#include "game/parallax/PlaceToMeshBelowAmerican.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace crag {

float PlaceToMeshBelowAmerican::PlacedY(float x) const {
  const float span = maxXPosition - minXPosition;
  // An empty range has no inside: everything at or past its end counts as the end.
  const float t = span != 0.f ? engine::Mathf::Clamp01((x - minXPosition) / span) : (x >= maxXPosition ? 1.f : 0.f);
  const float b = runtimePlacementCurve.Evaluate(1.f - t);
  return startPosition.y + (1.f - b) * yMultiplier;
}

void PlaceToMeshBelowAmerican::Update() {
  engine::Vector3 position = transform()->position();
  if (startPosition == engine::Vector3::zero()) startPosition = position;
  position.y = PlacedY(position.x);
  transform()->SetPosition(position);
}

}  // namespace crag
