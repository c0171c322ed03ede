/*
 * Turns a pedal record into JSON text and back. Loading narrows step by step, from regular file to
 * size, valid JSON, object root and the two lists, and the caller gets a record only when each
 * step has passed. Saving writes both lists under the same two keys that loading looks up.
 */
#include "devtools/autoplayer/AutoPlayerRecordSO.h"

#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace crag::devtools {
namespace {

bool ReadList(const engine::Json& json, const char* key, std::vector<bool>& out, const std::string& file) {
  const auto it = json.find(key);
  if (it == json.end()) return true;  // absent: empty
  // The size is tested before the reserve below, so a damaged file cannot ask for more than
  // MaxEntries.
  if (!it->is_array() || it->size() > AutoPlayerRecordSO::MaxEntries) {
    engine::Log::Error("The pedal record {} has a {} that is not a list of at most {} booleans", file, key,
                       AutoPlayerRecordSO::MaxEntries);
    return false;
  }
  out.reserve(it->size());
  for (const engine::Json& entry : *it) {
    if (!entry.is_boolean()) {
      engine::Log::Error("The pedal record {} has a {} entry that is not true or false", file, key);
      // `out` keeps the entries read so far; LoadFile then drops the whole record.
      return false;
    }
    out.push_back(entry.get<bool>());
  }
  return true;
}

}  // namespace

std::shared_ptr<AutoPlayerRecordSO> AutoPlayerRecordSO::LoadFile(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    engine::Log::Error("No pedal record at {}", file);
    return nullptr;
  }
  // On failure file_size sets `error` and returns the largest possible value; `error` is tested
  // second because the call has to run first.
  if (std::filesystem::file_size(path, error) > MaxFileBytes || error) {
    engine::Log::Error("The pedal record {} is larger than {} bytes or unreadable; refused", file, MaxFileBytes);
    return nullptr;
  }
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) return nullptr;
  const std::optional<engine::Json> json = engine::ParseJson(*text, file);
  if (!json) return nullptr;
  if (!json->is_object()) {
    engine::Log::Error("The pedal record {} is not a JSON object", file);
    return nullptr;
  }
  auto record = std::make_shared<AutoPlayerRecordSO>();
  if (!ReadList(*json, "gasInput", record->gasInput, file) || !ReadList(*json, "brakeInput", record->brakeInput, file)) {
    return nullptr;
  }
  return record;
}

bool AutoPlayerRecordSO::SaveFile(const std::filesystem::path& path) const {
  engine::Json json = engine::Json::object();
  json["gasInput"] = gasInput;
  json["brakeInput"] = brakeInput;
  return engine::WriteFileAtomic(path, json.dump() + "\n");
}

}  // namespace crag::devtools
