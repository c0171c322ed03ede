/*
 * Logs each pickup and, for coins and diamonds, raises a stored total and refreshes the vehicle's
 * label. Start reads the total once; after that the pickup counts in its own field and writes the
 * result to the store on each collect.
 */
#include "samples/vehicles/SamplePickups.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "framework/saveload/SaveLoadController.h"
#include "samples/vehicles/Vehicle.h"

namespace crag::samples {
namespace {

// A vehicle without this label still collects: the count is stored before the call, and only the
// display is skipped.
void Show(engine::Text* label, std::int32_t count) {
  if (label) label->SetText(std::to_string(count));
}

}  // namespace

void Booster::Collect(Vehicle& /*vehicle*/) { engine::Log::Info("Booster collected"); }
void Booster::PlayPickupSound() { engine::Log::Info("Booster sound"); }

// With nothing stored yet the count begins at 0.
void SampleCoin::Start() { coinCount = SaveLoadController::GetInt(Vehicle::kCoinsKey, 0); }

void SampleCoin::Collect(Vehicle& vehicle) {
  engine::Log::Info("SampleCoin collected");
  ++coinCount;
  SaveLoadController::SetInt(Vehicle::kCoinsKey, coinCount);
  Show(vehicle.coinText.get(), coinCount);
}

void SampleCoin::PlayPickupSound() { engine::Log::Info("SampleCoin sound"); }

void SampleDiamond::Start() { diamondCount = SaveLoadController::GetInt(Vehicle::kDiamondsKey, 0); }

void SampleDiamond::Collect(Vehicle& vehicle) {
  engine::Log::Info("SampleDiamond collected");
  ++diamondCount;
  SaveLoadController::SetInt(Vehicle::kDiamondsKey, diamondCount);
  Show(vehicle.diamondText.get(), diamondCount);
  PlayCollectAnimation();
}

void SampleDiamond::PlayCollectAnimation() { engine::Log::Info("SampleDiamond animation"); }
void SampleDiamond::PlayPickupSound() { engine::Log::Info("SampleDiamond sound"); }

}  // namespace crag::samples
