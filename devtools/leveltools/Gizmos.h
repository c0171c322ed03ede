#pragma once
// What an editor helper draws in the scene view, kept as a list of primitives: tests compare it, the level tool
// prints it.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace crag {

struct GizmoSphere {
  engine::Vector3 center{};
  float radius = 0.f;
  engine::Color color;
};

struct GizmoLine {
  engine::Vector3 from{};
  engine::Vector3 to{};
  engine::Color color;
};

class Gizmos {
 public:
  void SetColor(engine::Color color) { color_ = color; }
  void DrawSphere(engine::Vector3 center, float radius) { spheres.push_back({center, radius, color_}); }
  void DrawLine(engine::Vector3 from, engine::Vector3 to) { lines.push_back({from, to, color_}); }

  std::vector<GizmoSphere> spheres;
  std::vector<GizmoLine> lines;

 private:
  engine::Color color_ = engine::Color::white();
};

}  // namespace crag
