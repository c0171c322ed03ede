/*
 * Builds the output in memory, style by style, and writes nothing to disk. The names gathered
 * while making a style's segments become its level list, so the list follows the order in which
 * they were made.
 */
#include "tools/levelgen/LevelGenerator.h"

#include "tools/levelgen/LevelFileWriter.h"
#include "tools/levelgen/SegmentRecipes.h"
#include "tools/levelgen/StageStyle.h"

namespace levelgen {

std::vector<OutputFile> GenerateAll() {
  std::vector<OutputFile> files;
  const std::vector<StageStyle> styles = StageStyles();
  for (const StageStyle& style : styles) {
    std::vector<std::string> names;
    int index = 0;
    for (SegmentKind kind : AllKinds()) {
      const crag::LevelSegmentData data = MakeSegment(style, index++, kind);
      names.push_back(data.name);
      files.push_back({"levels/" + data.name + ".json", SegmentText(data)});
    }
    for (SegmentKind kind : HardKinds()) {
      // The index runs on from the loop above, so hard segments are numbered after the ordinary
      // ones.
      const crag::LevelSegmentData data = MakeHardSegment(style, index++, kind);
      names.push_back(data.name);
      files.push_back({"levels/" + data.name + ".json", SegmentText(data)});
    }
    files.push_back({"config/" + style.configName + ".json",
                     LevelListText(style.name, "levels/" + style.name, style.floorMultiplier, names)});
  }
  // Borrows the first style, so there must be at least one; its name goes into no level list.
  const crag::LevelSegmentData tutorial = MakeTutorialSegment(styles.front());
  files.push_back({"levels/" + tutorial.name + ".json", SegmentText(tutorial)});
  return files;
}

}  // namespace levelgen
