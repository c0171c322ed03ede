#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner. The number of
// columns or rows can be fixed; otherwise as many cells fit across the rect as its width allows.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis : std::uint8_t { Horizontal, Vertical };
  enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  GridLayoutGroup() = default;
  GridLayoutGroup(const GridLayoutGroup& other) = default;

  Vector2 cellSize{100.f, 100.f};
  Vector2 spacing{0.f, 0.f};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayout(int axis) override;
  void SetLayout() override;
};

}  // namespace engine
