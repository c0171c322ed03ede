/*
 * Exercises the file side of saving, where whole objects and lists are written as one file per
 * name in a folder under the data directory. Objects go in through Save or SaveList and come back
 * through Load, which gives an optional, or LoadList, which gives a plain vector that is empty on
 * failure. Failures are told apart by what they leave behind: log entries, and whether the file
 * stays in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/saveload/SaveLoadSerializer.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

struct Garage {
  int vehicle = 0;
  std::string name;
  std::vector<float> speeds;
  // Lets a test compare a loaded object with the saved one as a whole, across all three fields.
  friend bool operator==(const Garage&, const Garage&) = default;
};
// The macro writes and reads just the fields named here, so a new field of the struct has to be
// added to this list or it won't be saved. It must stand in the namespace of the type for the
// library to find the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Garage, vehicle, name, speeds)

class SaveLoadSerializerTest : public testing::EngineTest {
 protected:
  std::filesystem::path Folder() const { return dataDir() / "saveloadlocation"; }
};

TEST_F(SaveLoadSerializerTest, LoadBeforeAnySaveCreatesTheFolderAndYieldsTheDefault) {
  EXPECT_FALSE(SaveLoadController::Load<Garage>("garage").has_value());
  EXPECT_TRUE(std::filesystem::is_directory(Folder()));
  // A file that was never saved is a normal result, not an error.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(SaveLoadSerializerTest, ObjectsAndListsRoundTripAcrossANewProcess) {
  const Garage garage{3, "Desert", {1.5f, 2.25f}};
  ASSERT_TRUE(SaveLoadController::Save("garage", garage));
  ASSERT_TRUE(SaveLoadController::SaveList("garages", std::vector<Garage>{garage, Garage{1, "Road", {}}}));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "garage"));  // no extension added
  RestartWorld();
  // Load returns an optional, so this comparison also fails when nothing was loaded.
  EXPECT_EQ(SaveLoadController::Load<Garage>("garage"), garage);
  const std::vector<Garage> list = SaveLoadController::LoadList<Garage>("garages");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, "Road");
}

TEST_F(SaveLoadSerializerTest, LoadListYieldsANewEmptyListForEmptyAbsentOrForeignFiles) {
  ASSERT_TRUE(SaveLoadController::SaveList("empty", std::vector<int>{}));
  // A readable file holding a single number, which can't be taken as a list.
  ASSERT_TRUE(SaveLoadController::Save("notAList", 42));
  EXPECT_TRUE(SaveLoadController::LoadList<int>("empty").empty());
  EXPECT_TRUE(SaveLoadController::LoadList<int>("absent").empty());
  EXPECT_TRUE(SaveLoadController::LoadList<int>("notAList").empty());
  // The foreign file is an error of the caller, not damage: it stays where it is.
  EXPECT_TRUE(std::filesystem::exists(Folder() / "notAList"));
}

TEST_F(SaveLoadSerializerTest, NamesThatAreNotPlainFileNamesAreRefused) {
  // The names cover a parent step, both kinds of slash, a bare parent and no name at all.
  for (const char* name : {"../escape", "a/b", "..", "", "sub\\file"}) {
    SCOPED_TRACE(name);
    log().Clear();
    EXPECT_FALSE(SaveLoadController::Save(name, Garage{}));
    EXPECT_FALSE(SaveLoadController::Load<Garage>(name).has_value());
    // One entry for the refused save and one for the refused load; the log is cleared for each
    // name.
    EXPECT_EQ(log().Count(engine::LogLevel::Error, "not a plain file name"), 2);
  }
  // This is where the first name would have landed, one level above the save folder.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "escape"));
}

TEST_F(SaveLoadSerializerTest, DamagedFileReadsAsAbsentAndIsKeptAside) {
  // Nothing has been saved yet, so the folder has to be made before a file can be put in it.
  std::filesystem::create_directories(Folder());
  ASSERT_TRUE(engine::WriteFileAtomic(Folder() / "garage", std::string("\xc1\xc1\xc1", 3)));
  EXPECT_FALSE(SaveLoadController::Load<Garage>("garage").has_value());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "garage"));
  int aside = 0;
  // The comparison adds 1 for each entry under another name, so the total is the number of files
  // set aside.
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) aside += entry.path().filename() != "garage";
  EXPECT_EQ(aside, 1);
  // The next save starts a fresh file.
  ASSERT_TRUE(SaveLoadController::Save("garage", Garage{2, "Winter", {}}));
  EXPECT_EQ(SaveLoadController::Load<Garage>("garage")->name, "Winter");
}

TEST_F(SaveLoadSerializerTest, DeleteRemovesTheFile) {
  ASSERT_TRUE(SaveLoadController::Save("garage", Garage{}));
  SaveLoadSerializer::Delete("garage");
  EXPECT_FALSE(SaveLoadController::Load<Garage>("garage").has_value());
  SaveLoadSerializer::Delete("never-saved");  // harmless
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
