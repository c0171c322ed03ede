// soundgen: writes the game's sounds into assets/sounds/ (or --out DIR), or with --check compares what it
// would write with the files there and fails on any difference, so the committed sounds never drift from
// their source.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tools/soundgen/SoundCatalog.h"
#include "tools/soundgen/WavWriter.h"

namespace {

constexpr const char* kUsage =
    "usage: soundgen [--out DIR] [--check] [--list] [NAME...]\n"
    "  writes NAME.wav (default: every sound) into DIR (default: the source tree's assets/sounds)\n"
    "  --check  write nothing; exit 1 if a file differs from what would be written\n"
    "  --list   print the sounds and exit\n";

// The bytes go to a sibling file ending in `.tmp`, which then takes the final name by a rename, so
// the target is not rewritten in place. Keeping both in one folder spares the rename from crossing
// file systems.
bool WriteAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    // The inner block ends the stream's life before the rename, so the file is closed by the time
    // it is moved.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) std::filesystem::remove(temp, error);
  return !error;
}

// A file that can't be opened gives an empty vector. That never equals an encoded sound, which has
// at least its 44 header bytes, so --check reports a missing file as a difference.
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = std::filesystem::path(CRAG_ASSET_DIR) / "sounds";
  bool check = false;
  std::vector<std::string> wanted;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // As the last argument, `--out` has no folder to take; it then falls through to the
    // unknown-option branch and exits with 2.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--list") {
      for (const auto& sound : soundgen::Catalog()) {
        std::printf("%-14s %s%s\n", std::string(sound.name).c_str(), std::string(sound.description).c_str(),
                    sound.loop ? " (loop)" : "");
      }
      return 0;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "soundgen: unknown option %s\n%s", arg.c_str(), kUsage);
      return 2;
    } else {
      wanted.push_back(arg);
    }
  }
  // Names are checked before anything is rendered or written, so one misspelt name stops the whole
  // run with the output folder untouched.
  for (const std::string& name : wanted) {
    bool known = false;
    for (const auto& sound : soundgen::Catalog()) known = known || sound.name == name;
    if (!known) {
      std::fprintf(stderr, "soundgen: no sound named '%s' (see --list)\n", name.c_str());
      return 2;
    }
  }

  std::error_code error;
  // The error is not examined here: if the folder can't be created, each write into it fails below
  // and is counted there.
  if (!check) std::filesystem::create_directories(out, error);
  int failures = 0;
  std::size_t total = 0;
  // Walking the catalog rather than `wanted` keeps its order and makes a sound once even if its
  // name was given twice.
  for (const auto& sound : soundgen::Catalog()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), sound.name) == wanted.end()) continue;
    // Rendered in check mode too, since the comparison is byte for byte. A maker must therefore
    // give the same samples on every run, which is why noise takes fixed seeds.
    const std::vector<std::uint8_t> bytes = soundgen::EncodeWav16(sound.make());
    total += bytes.size();
    const std::filesystem::path path = out / (std::string(sound.name) + ".wav");
    if (check) {
      if (ReadAll(path) != bytes) {
        std::fprintf(stderr, "soundgen: %s is missing or out of date\n", path.string().c_str());
        // A difference is counted and the loop goes on, so one run names every stale file before
        // exiting with 1.
        ++failures;
      }
    } else if (!WriteAtomically(path, bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.string().c_str());
      ++failures;
    } else {
      std::printf("%-14s %7zu bytes\n", std::string(sound.name).c_str(), bytes.size());
    }
  }
  std::printf("%s %zu bytes in total\n", check ? "checked" : "wrote", total);
  return failures == 0 ? 0 : 1;
}
