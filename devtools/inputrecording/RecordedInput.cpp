/*
 * Converts a control sample to and from a JSON object with one key per field; both directions must
 * use the same keys.
 */
#include "devtools/inputrecording/RecordedInput.h"

namespace crag::devtools {

void to_json(engine::Json& json, const RecordedInput& input) {
  json = engine::Json{{"timestamp", input.timestamp},
                      {"gasPedal", input.gasPedal},
                      {"brakePedal", input.brakePedal},
                      {"boosterButton", input.boosterButton}};
}

void from_json(const engine::Json& json, RecordedInput& input) {
  // at throws on a missing key, so a sample lacking any field fails to load instead of getting a
  // default.
  json.at("timestamp").get_to(input.timestamp);
  json.at("gasPedal").get_to(input.gasPedal);
  json.at("brakePedal").get_to(input.brakePedal);
  json.at("boosterButton").get_to(input.boosterButton);
}

}  // namespace crag::devtools
