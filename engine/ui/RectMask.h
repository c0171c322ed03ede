#pragma once
// Clips everything below it to its rect (less padding): drawing is cut at the edge, graphics wholly outside are
// skipped, and pointers outside the rect miss what is inside. Masks nest by intersection. A scroll view's
// viewport carries one.

#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask final : public UIBehaviour {
 public:
  RectMask() = default;
  RectMask(const RectMask& other) = default;

  // Inset from the left, bottom, right and top edges (x, y, z, w).
  Vector4 padding{0.f, 0.f, 0.f, 0.f};

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
