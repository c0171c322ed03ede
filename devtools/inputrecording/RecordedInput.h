#pragma once
// One sample of the driving controls at a moment of a run.

#include "engine/io/Json.h"

namespace crag::devtools {

struct RecordedInput {
  RecordedInput() = default;
  RecordedInput(float timestampValue, bool gas, bool brake, bool booster)
      : timestamp(timestampValue), gasPedal(gas), brakePedal(brake), boosterButton(booster) {}

  float timestamp = 0.f;  // seconds
  bool gasPedal = false;
  bool brakePedal = false;
  bool boosterButton = false;

  friend bool operator==(const RecordedInput&, const RecordedInput&) = default;
};

void to_json(engine::Json& json, const RecordedInput& input);
void from_json(const engine::Json& json, RecordedInput& input);

}  // namespace crag::devtools
