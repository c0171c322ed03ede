/*
 * Guards access to a line's points, converts them to world space on request and registers the
 * renderer while it is enabled.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
  // An index out of range is ignored and never grows the line; SetPositionCount or SetPositions
  // must make room first.
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(int index) const {
  const Vector3 p = GetPosition(index);
  return useWorldSpace ? p : transform()->TransformPoint(p);
}

void LineRenderer::OnEnable() { World::Current().System<RenderSystem>().Register(this); }

void LineRenderer::OnDisable() {
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

}  // namespace engine
