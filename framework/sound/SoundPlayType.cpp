/*
 * Converts the play type between JSON and the enum. Reading takes an integer or a name. Writing
 * prefers the name and falls back to the number for a value without one, so a shuffle stored as 7
 * is written as 7 and reads back unchanged.
 */
#include "framework/sound/SoundPlayType.h"

#include "engine/log/Log.h"

namespace crag {

void from_json(const engine::Json& json, SoundPlayType& type) {
  if (json.is_number_integer()) {
    type = static_cast<SoundPlayType>(json.get<std::int32_t>());
    return;
  }
  const std::string name = json.get<std::string>();
  if (name == "Single") {
    type = SoundPlayType::Single;
  } else if (name == "AllOrdered") {
    type = SoundPlayType::AllOrdered;
  } else if (name == "AllShuffle") {
    type = SoundPlayType::AllShuffle;
  } else {
    engine::Log::Error("Unknown sound play type \"{}\"; playing a single sound", name);
    type = SoundPlayType::Single;
  }
}

void to_json(engine::Json& json, SoundPlayType type) {
  switch (type) {
    case SoundPlayType::Single:
      json = "Single";
      return;
    case SoundPlayType::AllOrdered:
      json = "AllOrdered";
      return;
    case SoundPlayType::AllShuffle:
      json = "AllShuffle";
      return;
  }
  json = static_cast<std::int32_t>(type);
}

}  // namespace crag
