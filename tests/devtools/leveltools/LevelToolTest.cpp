/*
 * Drives the level tool through its command entry point inside the test process, with argument
 * lists in place of a shell. A test works in its own temporary folder, mostly on copies of a
 * shipped level, and judges a run by its exit code, its two output streams and the files left
 * behind. File contents are read before a run that might change them, so that they can be compared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "game/levels/LevelSegmentData.h"
#include "tests/testkit/TempDir.h"
#include "tools/leveltool/LevelTool.h"

namespace {

namespace fs = std::filesystem;

// The shipped asset itself: tests may pass it as an input but must never name it as an output.
const fs::path kLevel = fs::path(CRAG_ASSET_DIR) / "levels" / "Default_3_Bridges.json";

class LevelTool : public ::testing::Test {
 protected:
  // Empties both streams first, so out_ and err_ describe only the latest run. The arguments start
  // at the command, without a program name.
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    return leveltool::Run(args, out_, err_);
  }
  // copy_file throws when the target exists, so a name can be used once per test.
  fs::path Copy(const std::string& name) {
    const fs::path to = dir_.path() / name;
    fs::copy_file(kLevel, to);
    return to;
  }
  crag::testing::TempDir dir_;
  engine::LogCapture log_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Writing to a separate path must leave the input byte for byte the same and make no backup; the
// backup belongs to the in-place case.
TEST_F(LevelTool, ReduceWritesANewLevelAndLeavesItsInput) {
  const fs::path in = Copy("level.json");
  const std::string original = *engine::ReadFile(in);
  const fs::path outPath = dir_.path() / "reduced.json";
  ASSERT_EQ(Run({"reduce", in.string(), outPath.string(), "--tolerance", "0.05"}), 0) << err_.str();
  EXPECT_EQ(*engine::ReadFile(in), original);
  const auto reduced = engine::ReadJsonFile(outPath)->get<crag::LevelSegmentData>();
  const auto before = engine::ReadJsonFile(in)->get<crag::LevelSegmentData>();
  // An empty string from Validate means that no problem was found.
  EXPECT_EQ(reduced.Validate(), "");
  EXPECT_LT(reduced.profile.size(), before.profile.size());
  EXPECT_NE(out_.str().find("Profile: " + std::to_string(before.profile.size()) + " -> "), std::string::npos) << out_.str();
  EXPECT_FALSE(fs::exists(dir_.path() / "level.json.bak"));
}

TEST_F(LevelTool, ReduceInPlaceKeepsABackup) {
  const fs::path in = Copy("level.json");
  const std::string original = *engine::ReadFile(in);
  // Input and output are the same path, and no tolerance is given, so the default has to be enough
  // to change this level.
  ASSERT_EQ(Run({"reduce", in.string(), in.string()}), 0) << err_.str();
  EXPECT_EQ(*engine::ReadFile(dir_.path() / "level.json.bak"), original);
  EXPECT_NE(*engine::ReadFile(in), original);
}

TEST_F(LevelTool, RefusalsWriteNothing) {
  const fs::path in = Copy("level.json");
  const fs::path outPath = dir_.path() / "out.json";
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // Code 1 is for a well-formed command that cannot be carried out: a negative tolerance, a
  // missing input, a merge whose output is also its input. Code 2 is for a wrong command line: a
  // missing argument, a tolerance that is not a number, --from without --to, an unknown command or
  // none.
  const Case cases[] = {
      {{"reduce", in.string(), outPath.string(), "--tolerance", "-0.5"}, 1},
      {{"reduce", (dir_.path() / "missing.json").string(), outPath.string()}, 1},
      {{"merge", in.string(), in.string()}, 1},
      {{"reduce", in.string()}, 2},
      {{"reduce", in.string(), outPath.string(), "--tolerance", "lots"}, 2},
      {{"wave", in.string(), "--from", "0.1"}, 2},
      {{"polish", in.string()}, 2},
      {{}, 2},
  };
  const std::string original = *engine::ReadFile(in);
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(Run(c.args), c.code) << line;
    // Checked after each case, so a stray write is pinned to the command that made it.
    EXPECT_FALSE(fs::exists(outPath)) << line;
    EXPECT_EQ(*engine::ReadFile(in), original) << line;
  }
}

TEST_F(LevelTool, MergeAndWaveFromTheCommandLine) {
  const fs::path a = Copy("a.json");
  const fs::path stage = dir_.path() / "stage.json";
  ASSERT_EQ(Run({"merge", stage.string(), a.string(), kLevel.string()}), 0) << err_.str();
  const auto merged = engine::ReadJsonFile(stage);
  ASSERT_TRUE(merged);
  const auto level = engine::ReadJsonFile(a)->get<crag::LevelSegmentData>();
  // The level is merged with itself, and the point where the two meet is kept from both sides,
  // hence exactly twice the profile and not one less.
  EXPECT_EQ((*merged)["points"].size(), 2 * level.profile.size());
  EXPECT_EQ((*merged)["type"], "Linear");

  ASSERT_EQ(Run({"wave", a.string(), "--from", "0.2", "--to", "0.4"}), 0) << err_.str();
  // The whole output has to parse as one JSON value, so any extra text printed by the command
  // would fail here.
  const engine::Json wave = engine::Json::parse(out_.str());
  EXPECT_GT(wave["size"].get<float>(), 0.f);
  EXPECT_EQ(wave["spheres"].size(), 2u);
  EXPECT_FALSE(wave["lines"].empty());
}

TEST_F(LevelTool, HelpDescribesTheCommands) {
  // Asking for help counts as success and prints to the output stream, while an empty command line
  // ends with code 2.
  ASSERT_EQ(Run({"--help"}), 0);
  for (const char* word : {"reduce", "merge", "wave", "--tolerance", ".bak"}) {
    EXPECT_NE(out_.str().find(word), std::string::npos) << word;
  }
}

}  // namespace
