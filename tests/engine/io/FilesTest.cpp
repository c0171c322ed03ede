/*
 * Covers the file helpers that other storage code builds on: atomic writing, reading, moving
 * damaged files aside and checking plain file names. The tests work on real files in a temporary
 * folder and compare its full listing, so a forgotten temporary file shows up as a failure. A
 * LogCapture beside them checks how loud each outcome is: success and a missing file on reading
 * are silent, while other failures log one error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <random>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

using crag::testing::TempDir;
using ::testing::ElementsAre;

// NAME.corrupt-YYYYMMDD-HHMMSS, optionally followed by "-N".
bool IsAsideName(const std::string& name, const std::string& original) {
  const std::string prefix = original + ".corrupt-";
  if (name.rfind(prefix, 0) != 0) return false;
  const std::string stamp = name.substr(prefix.size());
  auto digits = [&](std::size_t from, std::size_t count) {
    // The length is compared first, so the iterators can't run past the end of a short stamp.
    return stamp.size() >= from + count && std::all_of(stamp.begin() + static_cast<std::ptrdiff_t>(from),
                                                       stamp.begin() + static_cast<std::ptrdiff_t>(from + count),
                                                       [](char c) { return c >= '0' && c <= '9'; });
  };
  // Fifteen characters are 8 digits, a dash and 6 digits.
  if (stamp.size() < 15 || !digits(0, 8) || stamp[8] != '-' || !digits(9, 6)) return false;
  if (stamp.size() == 15) return true;
  // A suffix "-2" makes 17 characters and leaves one digit to check; a bare trailing dash makes 16
  // and is refused.
  return stamp[15] == '-' && stamp.size() > 16 && digits(16, stamp.size() - 16);
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  // The mask drops the file type and keeps the permission bits, along with setuid, setgid and
  // sticky. info starts zeroed, so a failed stat reads as mode 0.
  return info.st_mode & 07777;
}

TEST(WriteFileAtomic, CreatesThenReplacesWithoutLeavingTemporaries) {
  TempDir dir;
  const auto target = dir / "records.json";
  std::string binary(1 << 20, '\0');
  // The fixed seed gives the same megabyte of bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (char& c : binary) c = static_cast<char>(random());

  LogCapture log;
  for (const std::string& content :
       {std::string("first version, longer than the second"), std::string("second"), std::string(), binary}) {
    // The order of the contents matters: a shorter text after a longer one would reveal an old
    // tail left behind, and the empty one must replace the file instead of being skipped.
    ASSERT_TRUE(WriteFileAtomic(target, content));
    EXPECT_EQ(ReadFile(target), content);
    EXPECT_THAT(dir.Names(), ElementsAre("records.json"));
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST(WriteFileAtomic, KeepsTheModeOfAReplacedFileAndUsesTheUmaskForANewOne) {
  TempDir dir;
  // The umask belongs to the whole process, so the old one is kept to be put back at the end. With
  // 022 a new file gets 0666 less the write bits for group and others, which is 0644.
  const mode_t previous = ::umask(022);
  ASSERT_TRUE(WriteFileAtomic(dir / "fresh", "x"));
  EXPECT_EQ(ModeOf(dir / "fresh"), 0644u);

  ASSERT_TRUE(WriteFileAtomic(dir / "secret", "token-1"));
  ::chmod((dir / "secret").c_str(), 0600);
  // If the replacement were treated as a new file it would come out as 0644 and open a private
  // file to other users; 0600 has to carry over.
  ASSERT_TRUE(WriteFileAtomic(dir / "secret", "token-2"));
  EXPECT_EQ(ModeOf(dir / "secret"), 0600u);
  ::umask(previous);
}

TEST(WriteFileAtomic, FailureLogsOnceAndLeavesEverythingAsItWas) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::path missingFolder = dir / "missing" / "file.json";

  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic(missingFolder, "data"));
  EXPECT_EQ(log.Count(LogLevel::Error, missingFolder.string()), 1);
  // The target is an existing directory, which a file can't replace. The count of 2 includes the
  // error from the missing folder above.
  EXPECT_FALSE(WriteFileAtomic(dir / "folder", "data"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  EXPECT_THAT(dir.Names(), ElementsAre("folder"));
}

TEST(ReadFile, MissingIsQuietOtherFailuresAreLogged) {
  TempDir dir;
  LogCapture log;
  EXPECT_EQ(ReadFile(dir / "absent"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());
  // A directory exists but can't be read as a file, so this is a real failure and is logged.
  EXPECT_EQ(ReadFile(dir.path()), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(MoveAsideCorrupt, RenamesBesideWithATimestampAndLogsOneLineNamingBoth) {
  TempDir dir;
  const auto damaged = dir / "SavedEvents.json";
  ASSERT_TRUE(WriteFileAtomic(damaged, "{broken"));

  LogCapture log;
  std::filesystem::path aside = MoveAsideCorrupt(damaged, "unexpected end of input");
  EXPECT_FALSE(std::filesystem::exists(damaged));
  EXPECT_EQ(aside.parent_path(), dir.path());
  EXPECT_TRUE(IsAsideName(aside.filename(), "SavedEvents.json")) << aside;
  EXPECT_EQ(ReadFile(aside), "{broken");
  // With one line in total, the three counts below must all refer to it: it names the old path,
  // the new path and the reason.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Error, damaged.string()), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, aside.string()), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "unexpected end of input"), 1);
}

TEST(MoveAsideCorrupt, NeverOverwritesAnEarlierDamagedCopy) {
  TempDir dir;
  const auto damaged = dir / "settings.db";
  std::vector<std::filesystem::path> asides;
  for (const char* content : {"one", "two", "three"}) {
    ASSERT_TRUE(WriteFileAtomic(damaged, content));
    // The move frees the name, so the next round writes a fresh file there and has to find another
    // name for it.
    asides.push_back(MoveAsideCorrupt(damaged));
  }
  // Same second: the later copies get "-2", "-3"; either way all three survive.
  EXPECT_EQ(ReadFile(asides[0]), "one");
  EXPECT_EQ(ReadFile(asides[1]), "two");
  EXPECT_EQ(ReadFile(asides[2]), "three");
  // Three entries are the three copies; the original name is no longer among them.
  EXPECT_EQ(dir.Names().size(), 3u);
  for (const auto& aside : asides) {
    EXPECT_TRUE(IsAsideName(aside.filename(), "settings.db")) << aside;
  }
}

TEST(MoveAsideCorrupt, MissingFileGivesEmptyPathAndOneError) {
  TempDir dir;
  LogCapture log;
  // Unlike reading, moving a missing file is an error, and the empty path tells the caller that
  // nothing was moved.
  EXPECT_TRUE(MoveAsideCorrupt(dir / "absent").empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(IsPlainFileName, AcceptsOnlyNamesThatStayInTheirFolder) {
  struct Case {
    // A std::string and not a C string, so that the name with an embedded zero keeps its 8 bytes.
    std::string name;
    bool plain;
  };
  const Case cases[] = {
      {"SavedEvents.json", true},
      {"vehicle list", true},
      {".hidden", true},
      {"a.b.c", true},
      {"naïve-é", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a..b", false},
      {"../up", false},
      {"dir/file", false},
      {"/absolute", false},
      {"dir\\file", false},
      {std::string("nul\0byte", 8), false},
      {"tab\there", false},
      {"line\n", false},
      {"del\x7f", false},
  };
  // Both kinds of slash, control characters and ".." are refused, the last even inside "a..b",
  // where it is no path step. Spaces, a leading dot and non-ASCII letters are fine.
  for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << '"' << c.name << '"';
}

}  // namespace
}  // namespace engine
