/*
 * Measures and places children in a grid of equal cells. CalculateLayout turns the child count and
 * the constraint into column or row counts and reports the totals for one axis; SetLayout derives
 * the counts again from the actual rect and positions each child. In flexible mode the row count
 * depends on the rect's current width, so the width must be settled before the vertical axis is
 * calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up for a positive b: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

int CellsAcross(float space, float cell, float gap) {
  if (cell + gap <= 0.f) return INT_MAX;
  // n cells need only n - 1 gaps, hence the extra gap on top: space 320, cell 100 and gap 10 give
  // 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell that fits exactly, and a
  // space too small for one cell still yields 1.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CalculateLayout(int axis) {
  CollectChildren();
  const int count = static_cast<int>(rectChildren_.size());
  const int fixed = std::max(1, constraintCount);
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
      minColumns = 1;
      // Prefers a nearly square grid: 10 children ask for ceil(3.16) = 4 columns, while the
      // minimum stays at one.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto pad = static_cast<float>(padding.horizontal());
    // The last cell has no gap after it, so one spacing comes off again.
    SetTotals(0, pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
              pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, 0.f);
    return;
  }
  int minRows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = fixed;
  } else {
    const float width = rectTransform()->rect().width;
    const int across = CellsAcross(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    minRows = CeilDiv(count, across);
  }
  const float space =
      static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  SetTotals(1, space, space, 0.f);
}

void GridLayoutGroup::SetLayout() {
  CollectChildren();
  const int count = static_cast<int>(rectChildren_.size());
  if (count == 0) return;
  const Rect rect = rectTransform()->rect();
  const int fixed = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = fixed;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = fixed;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsAcross(rect.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    cellsY = CellsAcross(rect.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }
  // The corner's number holds two flags: odd values are on the right, 2 and 3 are at the bottom.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis = 1, actualX = 1, actualY = 1;
  if (startAxis == StartAxis::Horizontal) {
    perMainAxis = cellsX;
    // Counts only the cells in use, so a partly filled grid is aligned by its real size: 3
    // children with room for 5 columns give actualX = 3 and actualY = 1.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    if (startAxis == StartAxis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the index within the used cells: with 3 columns in use, column 0 becomes column 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

}  // namespace engine
