#pragma once
// Where the game keeps what it writes: the persistent data path. One of the engine's documented singletons: the app
// sets it from --data-dir before anything is written, tests point it at a temporary folder. Main thread only.

#include <filesystem>

namespace engine {

class DataPaths {
 public:
  // Made absolute against the current directory now, so a later chdir does not move the data.
  static void SetPersistentDataPath(const std::filesystem::path& path);

  // The folder, created on first use after it was set (or defaulted). A folder that cannot be created is reported
  // once; writes under it then fail with their own error lines.
  [[nodiscard]] static const std::filesystem::path& PersistentDataPath();

  // $XDG_DATA_HOME/crag when that is an absolute path, else $HOME/.local/share/crag, else the passwd home, else
  // ./crag-data.
  [[nodiscard]] static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
