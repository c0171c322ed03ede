/*
 * Turns particles, lines and trails into camera-facing quads, four vertices each and no indices.
 * Particle quads are built here from the camera's right and up axes, while lines and trails pass
 * functions for point, width and colour to AppendRibbon. Results are appended to the caller's
 * vector, which is not cleared here, and the return value is the number of quads added.
 */
#include "engine/render/DynamicGeometry.h"

#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

int DynamicGeometry::AppendParticles(const ParticleSystem& system, const BillboardBasis& basis, Color tint,
                                     std::vector<DynamicVertex>& out) {
  const int n = system.particleCount();
  const Particle* particles = system.particles();
  for (int i = 0; i < n; ++i) {
    const Particle& p = particles[i];
    const Vector3 centre = system.WorldPosition(p);
    const float half = p.size * 0.5f;
    Vector3 r = basis.right * half;
    Vector3 u = basis.up * half;
    if (p.rotation != 0.f) {
      const float c = Mathf::Cos(p.rotation * Mathf::Deg2Rad), s = Mathf::Sin(p.rotation * Mathf::Deg2Rad);
      // Rotates both half axes in the camera plane; at 90 degrees r becomes the old u and u the
      // old -r. r2 is kept apart because the next line still needs the old r.
      const Vector3 r2 = r * c + u * s;
      u = u * c - r * s;
      r = r2;
    }
    const Color32 col(p.color * tint);
    // The corners go bottom-left, top-left, top-right, bottom-right, the same order AppendRibbon
    // uses.
    out.push_back({centre - r - u, {0.f, 0.f}, col});
    out.push_back({centre - r + u, {0.f, 1.f}, col});
    out.push_back({centre + r + u, {1.f, 1.f}, col});
    out.push_back({centre + r - u, {1.f, 0.f}, col});
  }
  return n;
}

int DynamicGeometry::AppendLine(const LineRenderer& line, const BillboardBasis& basis, Color tint,
                                std::vector<DynamicVertex>& out) {
  const int count = line.positionCount();
  // At least 1, so the fractions below never divide by zero. Five points get 0, 0.25, 0.5, 0.75
  // and 1; in a loop the closing segment runs from the end values back to the start ones.
  const float last = static_cast<float>(count > 1 ? count - 1 : 1);
  return AppendRibbon(
      count, line.loop, [&](int i) { return line.WorldPoint(i); },
      [&](int i) { return Mathf::Lerp(line.startWidth, line.endWidth, static_cast<float>(i) / last); },
      [&](int i) { return Color32(Color::Lerp(line.startColor, line.endColor, static_cast<float>(i) / last) * tint); },
      basis, out);
}

int DynamicGeometry::AppendTrail(const TrailRenderer& trail, const BillboardBasis& basis, Color tint,
                                 std::vector<DynamicVertex>& out) {
  const int count = trail.positionCount();
  // A lifetime of zero or less is replaced by 1 to keep the division valid. With time = 2, a point
  // born 0.5 seconds ago has age 0.25, however many points the trail has.
  const float life = trail.time > 0.f ? trail.time : 1.f;
  // Age 0 (the newest point) takes the start width and colour, points `time` old the end ones.
  auto ageOf = [&](int i) { return Mathf::Clamp01((trail.now() - trail.GetPoint(i).birthTime) / life); };
  return AppendRibbon(
      count, false, [&](int i) { return trail.GetPoint(i).position; },
      [&](int i) { return Mathf::Lerp(trail.startWidth, trail.endWidth, ageOf(i)); },
      [&](int i) { return Color32(Color::Lerp(trail.startColor, trail.endColor, ageOf(i)) * tint); }, basis, out);
}

}  // namespace engine
