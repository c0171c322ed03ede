#pragma once
// Every file the level generator owns, as relative paths under assets/ with their full text: each stage's six
// segments and its level list, and the tutorial segment.

#include <string>
#include <vector>

namespace levelgen {

struct OutputFile {
  std::string path;  // relative to assets/, e.g. "levels/Desert_2_Jumps.json"
  std::string text;
};

[[nodiscard]] std::vector<OutputFile> GenerateAll();

}  // namespace levelgen
