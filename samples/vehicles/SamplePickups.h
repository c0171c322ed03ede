#pragma once
// The three kinds of sample pickup. A coin or a diamond counts from the number it read from the settings store
// when it started, stores the new count and shows it on the vehicle's label.

#include <cstdint>

#include "samples/vehicles/CollectibleBase.h"

namespace crag::samples {

class Booster final : public CollectibleBase {
 public:
  void Collect(Vehicle& vehicle) override;
  void PlayPickupSound() override;
};

class SampleCoin final : public CollectibleBase {
 public:
  std::int32_t coinCount = 0;

  void Start() override;
  void Collect(Vehicle& vehicle) override;
  void PlayPickupSound() override;
};

class SampleDiamond final : public CollectibleBase {
 public:
  std::int32_t diamondCount = 0;

  void Start() override;
  void Collect(Vehicle& vehicle) override;
  void PlayPickupSound() override;
  void PlayCollectAnimation();
};

}  // namespace crag::samples
