#pragma once
// A pedal record: per recorded frame whether the gas and the brake pedal are down. The processor appends to both
// lists in step; the replay reads a missing brake entry as "up". Kept as JSON ({"gasInput": [...],
// "brakeInput": [...]}) in a file of its own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/asset/ScriptableObject.h"

namespace crag::devtools {

class AutoPlayerRecordSO : public engine::ScriptableObject {
 public:
  static constexpr const char* MenuName = "Game/AutoPlayerSO";
  static constexpr const char* DefaultFileName = "AutoPlayerSO";
  // More than a day of play at 60 entries per second is not a record but a damaged file.
  static constexpr std::size_t MaxEntries = 5'500'000;
  static constexpr std::uintmax_t MaxFileBytes = 64u * 1024u * 1024u;

  std::vector<bool> gasInput;
  std::vector<bool> brakeInput;

  // Null with one error line for a missing, malformed or oversized file.
  [[nodiscard]] static std::shared_ptr<AutoPlayerRecordSO> LoadFile(const std::filesystem::path& path);
  // Atomic replace; false with one error line.
  bool SaveFile(const std::filesystem::path& path) const;
};

}  // namespace crag::devtools
