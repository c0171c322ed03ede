/*
 * Works out the carousel's sizes and reads a scroll offset back as a fractional card index, with
 * fallbacks for zero divisors.
 */
#include "menus/garage/VehicleCarouselLayout.h"

#include <cmath>

namespace crag {

VehicleCarouselLayout VehicleCarouselLayout::For(float viewportWidth, int vehicleCount, float widthMultiplier,
                                                 int vehiclesPerViewport) {
  VehicleCarouselLayout layout;
  const float w = viewportWidth;
  const auto n = static_cast<float>(vehicleCount);
  layout.spacing = widthMultiplier != 0.f ? (w * 0.5f) / widthMultiplier : 0.f;
  const float perCard = vehiclesPerViewport != 0 ? w / static_cast<float>(vehiclesPerViewport) : 0.f;
  layout.contentWidth = w * (n + 1.f) * 0.5f - (perCard - layout.spacing) * (n - 1.f);
  return layout;
}

float VehicleCarouselLayout::SelectionPosition(float scrollX, float contentWidth, float viewportWidth, int numPoints) {
  const float overhang = contentWidth - viewportWidth;
  // The negated test also catches a NaN overhang, which a plain "<= 0" would let through.
  if (numPoints <= 1 || !(std::abs(overhang) > 0.f)) return 0.f;
  const auto n = static_cast<float>(numPoints);
  // With 3 points and an overhang of 1000 a step is 500: scroll 500 gives 3 - 2 - 1 = 0, scroll 0
  // gives 1 and scroll -500 gives 2.
  const float position = n - (scrollX + overhang * 0.5f) / (overhang / (n - 1.f)) - 1.f;
  return std::isfinite(position) ? position : 0.f;
}

}  // namespace crag
