#pragma once
// Axis-aligned 2D rectangle: position (x, y) is the minimum corner, size may be negative (an inverted rect).

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
      : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  [[nodiscard]] static constexpr Rect zero() { return {}; }
  [[nodiscard]] static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  [[nodiscard]] constexpr float xMin() const { return x; }
  [[nodiscard]] constexpr float yMin() const { return y; }
  [[nodiscard]] constexpr float xMax() const { return x + width; }
  [[nodiscard]] constexpr float yMax() const { return y + height; }
  [[nodiscard]] constexpr Vector2 min() const { return {xMin(), yMin()}; }
  [[nodiscard]] constexpr Vector2 max() const { return {xMax(), yMax()}; }
  [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }
  [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
  [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

  // The edge setters move one edge and keep the opposite one.
  constexpr void SetXMin(float value) { const float keep = xMax(); x = value; width = keep - x; }
  constexpr void SetYMin(float value) { const float keep = yMax(); y = value; height = keep - y; }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMax(float value) { height = value - y; }
  constexpr void SetPosition(Vector2 value) { x = value.x; y = value.y; }
  constexpr void SetSize(Vector2 value) { width = value.x; height = value.y; }
  // Moves the rect, keeping its size.
  constexpr void SetCenter(Vector2 value) { x = value.x - width / 2.0f; y = value.y - height / 2.0f; }

  // Min edges inclusive, max edges exclusive. With allowInverse, a negative size counts as its mirror.
  [[nodiscard]] constexpr bool Contains(Vector2 point, bool allowInverse = false) const {
    float x0 = xMin(), x1 = xMax(), y0 = yMin(), y1 = yMax();
    if (allowInverse) {
      if (x1 < x0) { const float t = x0; x0 = x1; x1 = t; }
      if (y1 < y0) { const float t = y0; y0 = y1; y1 = t; }
    }
    return point.x >= x0 && point.x < x1 && point.y >= y0 && point.y < y1;
  }
  // True when the interiors intersect (touching edges do not overlap).
  [[nodiscard]] constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
    const Rect a = allowInverse ? Ordered() : *this;
    const Rect b = allowInverse ? other.Ordered() : other;
    return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() && b.yMin() < a.yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

 private:
  [[nodiscard]] constexpr Rect Ordered() const {
    Rect r = *this;
    if (r.width < 0.0f) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0.0f) { r.y += r.height; r.height = -r.height; }
    return r;
  }
};

}  // namespace engine
