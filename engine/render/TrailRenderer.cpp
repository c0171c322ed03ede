/*
 * Keeps a trail of timed positions in a circular buffer, where head_ is the oldest slot and count_
 * the live length. Sample first expires points, then appends; GetPoint reads them by age; OnEnable
 * and OnDisable join and leave the RenderSystem.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Behaviour(other),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      emitting(other.emitting),
      maxPoints(other.maxPoints),
      material(other.material) {}

void TrailRenderer::Clear() {
  head_ = 0;
  count_ = 0;
}

const TrailRenderer::Point& TrailRenderer::GetPoint(int index) const {
  static const Point none;
  if (index < 0 || index >= count_ || ring_.empty()) return none;
  return ring_[static_cast<std::size_t>((head_ + index) % static_cast<int>(ring_.size()))];
}

void TrailRenderer::Sample(float gameTime) {
  now_ = gameTime;
  const int capacity = std::clamp(maxPoints, 2, 65536);
  // A change in the clamped maxPoints restarts the trail, since slot numbers depend on the ring
  // size.
  if (static_cast<int>(ring_.size()) != capacity) {
    ring_.assign(static_cast<std::size_t>(capacity), Point{});
    Clear();
  }
  // Runs before the emitting check, so a trail that stopped emitting still shortens.
  while (count_ > 0 && gameTime - GetPoint(0).birthTime > time) {
    head_ = (head_ + 1) % capacity;
    --count_;
  }
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (count_ > 0 && (here - GetPoint(count_ - 1).position).sqrMagnitude() < minVertexDistance * minVertexDistance) {
    return;
  }
  if (count_ == capacity) {
    head_ = (head_ + 1) % capacity;
    --count_;
  }
  // With capacity 4, head_ 3 and count_ 2, the new point goes to slot (3 + 2) % 4 = 1.
  ring_[static_cast<std::size_t>((head_ + count_) % capacity)] = Point{here, gameTime};
  ++count_;
}

void TrailRenderer::OnEnable() { World::Current().System<RenderSystem>().Register(this); }

void TrailRenderer::OnDisable() {
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

}  // namespace engine
