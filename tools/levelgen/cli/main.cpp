// levelgen: writes the game's level segments and level lists under the asset directory.
//
//   levelgen [--assets DIR] [--check]
//
// --check writes nothing and exits 1 when a committed file differs from what the generator makes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/levelgen/LevelGenerator.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = CRAG_ASSET_DIR;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      std::fprintf(stderr, "usage: levelgen [--assets DIR] [--check]\n");
      return 2;
    }
  }
  int differing = 0;
  for (const levelgen::OutputFile& file : levelgen::GenerateAll()) {
    const std::filesystem::path path = assets / file.path;
    if (check) {
      if (ReadAll(path) != file.text) {
        std::fprintf(stderr, "differs: %s\n", path.string().c_str());
        ++differing;
      }
      continue;
    }
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << file.text;
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", temporary.string().c_str());
        return 1;
      }
    }
    std::filesystem::rename(temporary, path);
    std::printf("wrote %s\n", path.string().c_str());
  }
  return differing == 0 ? 0 : 1;
}
