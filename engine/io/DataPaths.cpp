/*
 * Keeps one process-wide data folder path and creates the folder lazily. SetPersistentDataPath
 * only stores the path; the first PersistentDataPath call after it fills in the default if the
 * path is empty and creates the folder.
 */
#include "engine/io/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct DataPathState {
  std::filesystem::path path;
  bool ready = false;
};

DataPathState& State() {
  static DataPathState state;
  return state;
}

std::filesystem::path PasswdHome() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when there is no fixed limit, hence the fallback size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r returns 0 with a null result when the user has no entry, so both are checked.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
      result->pw_dir == nullptr) {
    return {};
  }
  // The returned path copies the text, which lives in buffer and ends with this function.
  return result->pw_dir;
}

}  // namespace

void DataPaths::SetPersistentDataPath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  DataPathState& state = State();
  state.path = error ? path : absolute;
  state.ready = false;
}

const std::filesystem::path& DataPaths::PersistentDataPath() {
  DataPathState& state = State();
  if (state.ready) return state.path;
  if (state.path.empty()) state.path = DefaultPersistentDataPath();
  // Set before the attempt, so a failure is logged once and not retried until a path is set again.
  state.ready = true;
  std::error_code error;
  std::filesystem::create_directories(state.path, error);
  if (error) Log::Error("Cannot create the persistent data folder '{}': {}", state.path.string(), error.message());
  return state.path;
}

std::filesystem::path DataPaths::DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and ignored.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "crag";
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home != nullptr && home[0] != '\0') ? std::filesystem::path(home) : PasswdHome();
  if (base.empty()) {
    std::error_code error;
    return std::filesystem::absolute("crag-data", error);
  }
  return base / ".local" / "share" / "crag";
}

}  // namespace engine
