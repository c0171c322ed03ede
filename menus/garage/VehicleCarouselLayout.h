#pragma once
// The vehicle carousel's geometry: the card spacing and content width for a viewport, and the continuous
// selection position (0 at the first card, n - 1 at the last) for a scroll position. The content sits at +D/2
// on the first card and at -D/2 on the last, D being the content's overhang beyond the viewport. A carousel of
// one card, or one without overhang, stands at 0.

namespace crag {

struct VehicleCarouselLayout {
  float spacing = 0.f;
  float contentWidth = 0.f;

  [[nodiscard]] static VehicleCarouselLayout For(float viewportWidth, int vehicleCount, float widthMultiplier,
                                                 int vehiclesPerViewport);
  [[nodiscard]] static float SelectionPosition(float scrollX, float contentWidth, float viewportWidth, int numPoints);
};

}  // namespace crag
