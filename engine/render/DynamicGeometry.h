#pragma once
// CPU-side building of camera-facing geometry (particle billboards, line and trail ribbons) as quads of four
// vertices, into storage that is reused from frame to frame. Independent of GL so it can be tested headless.

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;
class LineRenderer;
class TrailRenderer;

struct DynamicVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

struct BillboardBasis {
  Vector3 cameraPosition;
  Vector3 right;   // camera right, unit
  Vector3 up;      // camera up, unit
};

class DynamicGeometry {
 public:
  // Appends one quad per live particle; returns the number of quads added.
  static int AppendParticles(const ParticleSystem& system, const BillboardBasis& basis, Color tint,
                             std::vector<DynamicVertex>& out);
  // A ribbon through `count` points given by `point(i)`, widths and colours lerped from start (i = 0) to end.
  template <class PointFn, class WidthFn, class ColorFn>
  static int AppendRibbon(int count, bool loop, PointFn&& point, WidthFn&& width, ColorFn&& color,
                          const BillboardBasis& basis, std::vector<DynamicVertex>& out);
  static int AppendLine(const LineRenderer& line, const BillboardBasis& basis, Color tint,
                        std::vector<DynamicVertex>& out);
  static int AppendTrail(const TrailRenderer& trail, const BillboardBasis& basis, Color tint,
                         std::vector<DynamicVertex>& out);
};

template <class PointFn, class WidthFn, class ColorFn>
int DynamicGeometry::AppendRibbon(int count, bool loop, PointFn&& point, WidthFn&& width, ColorFn&& color,
                                  const BillboardBasis& basis, std::vector<DynamicVertex>& out) {
  if (count < 2) return 0;
  const int segments = loop ? count : count - 1;
  // The offset at a point is perpendicular to both the ribbon's direction there and the view ray.
  auto side = [&](int i) {
    const int prev = loop ? (i - 1 + count) % count : (i > 0 ? i - 1 : i);
    const int next = loop ? (i + 1) % count : (i + 1 < count ? i + 1 : i);
    Vector3 tangent = point(next) - point(prev);
    if (tangent.sqrMagnitude() < 1e-12f) tangent = basis.right;
    const Vector3 toCamera = basis.cameraPosition - point(i);
    Vector3 s = Vector3::Cross(tangent, toCamera);
    if (s.sqrMagnitude() < 1e-12f) s = basis.up;
    return s.normalized() * (width(i) * 0.5f);
  };
  int quads = 0;
  Vector3 sideA = side(0);
  for (int seg = 0; seg < segments; ++seg) {
    const int a = seg;
    const int b = (seg + 1) % count;
    const Vector3 sideB = side(b);
    const Vector3 pa = point(a), pb = point(b);
    const Color32 ca = color(a), cb = color(b);
    const float ua = static_cast<float>(a) / static_cast<float>(segments);
    const float ub = static_cast<float>(seg + 1) / static_cast<float>(segments);
    out.push_back({pa - sideA, {ua, 0.f}, ca});
    out.push_back({pa + sideA, {ua, 1.f}, ca});
    out.push_back({pb + sideB, {ub, 1.f}, cb});
    out.push_back({pb - sideB, {ub, 0.f}, cb});
    sideA = sideB;
    ++quads;
  }
  return quads;
}

}  // namespace engine
