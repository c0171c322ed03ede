/*
 * Exercises the settings side of saving: typed values stored by key, their defaults, deletion, and
 * what happens when the database is damaged. Values are written through static calls into the
 * running world's store, and restarting the world stands in for a new process, so what is read
 * afterwards must have come from disk. Some tests also go around the static calls, opening or
 * overwriting the database file directly, to see what is really on disk.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "engine/store/SettingsStore.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class SaveLoadControllerTest : public testing::EngineTest {};

// The default counts only while the key is absent. Once an integer is stored it decides alone, so
// 2 and -1 read as false even with a default of true.
TEST_F(SaveLoadControllerTest, GetBoolIsTrueOnlyForTheStoredIntegerOne) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool defaultValue;
    bool expected;
  };
  const Case cases[] = {
      {"absent, default true", std::nullopt, true, true},
      {"absent, default false", std::nullopt, false, false},
      {"0", 0, true, false},
      {"1", 1, false, true},
      {"2", 2, true, false},
      {"-1", -1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the integer left by the case before, so that a case with nothing stored really meets
    // an absent key.
    SaveLoadController::DeleteKey("flag");
    if (c.stored) SaveLoadController::SetInt("flag", *c.stored);
    EXPECT_EQ(SaveLoadController::GetBool("flag", c.defaultValue), c.expected);
  }
}

TEST_F(SaveLoadControllerTest, SetBoolStoresOneOrZero) {
  SaveLoadController::SetBool(CustomSaveParameters::TutorialFinished, true);
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::TutorialFinished, 0), 1);
  SaveLoadController::SetBool(CustomSaveParameters::TutorialFinished, false);
  // The default of 7 tells a stored 0 from a missing key, which would give 7.
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::TutorialFinished, 7), 0);
}

TEST_F(SaveLoadControllerTest, ValuesOfEveryKindSurviveANewProcessExactly) {
  const float levelStart = 1234.5678f;
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 41);
  SaveLoadController::SetFloat(CustomSaveParameters::LevelStartPoint, levelStart);
  SaveLoadController::SetString(CustomSaveParameters::SelectedBoosterId, "Nitro");
  SaveLoadController::SetBool(CustomSaveParameters::PrivacyPolicyAccepted, true);
  RestartWorld();
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0), 41);
  // Comparing the bits demands an exact round trip. A value that went through text with too few
  // digits, such as 1234.57, would be close but would fail here.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(SaveLoadController::GetFloat(CustomSaveParameters::LevelStartPoint, 0.f)),
            std::bit_cast<std::uint32_t>(levelStart));
  // The defaults passed after the restart differ from the saved values, so a lost value can't pass
  // as a kept one.
  EXPECT_EQ(SaveLoadController::GetString(CustomSaveParameters::SelectedBoosterId, "Jump"), "Nitro");
  EXPECT_TRUE(SaveLoadController::GetBool(CustomSaveParameters::PrivacyPolicyAccepted, false));
  EXPECT_EQ(SaveLoadController::GetString("never_written", "Jump"), "Jump");
}

TEST_F(SaveLoadControllerTest, DeletesReachTheFileAtOnce) {
  SaveLoadController::SetInt("a", 1);
  SaveLoadController::SetInt("b", 2);
  // Both keys must be in the file before the deletes; otherwise finding "a" missing later would
  // prove nothing.
  ASSERT_TRUE(world().Settings().Save());

  // Another reader of the file sees each delete immediately, without waiting for the flush schedule.
  auto fileHas = [&](const char* key) {
    // A second store, opened anew at each call, knows only what is on disk and not what the
    // world's own store holds in memory.
    engine::SettingsStore reader;
    EXPECT_TRUE(reader.Open(dataDir() / "settings.db"));
    return reader.HasKey(key);
  };
  SaveLoadController::DeleteKey("a");
  EXPECT_FALSE(fileHas("a"));
  EXPECT_TRUE(fileHas("b"));
  SaveLoadController::DeleteAll();
  EXPECT_FALSE(fileHas("b"));
  EXPECT_FALSE(SaveLoadController::HasKey("b"));
}

TEST_F(SaveLoadControllerTest, DamagedSettingsDatabaseAtStartIsMovedAsideAndTheGameStartsFresh) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 9);
  // This restart puts the 9 on disk before the file is overwritten, so no unsaved change is left
  // to be written over the garbage at the next restart.
  RestartWorld();
  const std::filesystem::path file = dataDir() / "settings.db";
  const std::string garbage(4096, '\x5a');
  ASSERT_TRUE(engine::WriteFileAtomic(file, garbage));
  log().Clear();

  RestartWorld();
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);

  // The damaged bytes are kept beside the new file.
  int asideCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
    // The end of the name varies, so only the beginning is compared; rfind with position 0 can
    // match nowhere else.
    if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) != 0) continue;
    ++asideCount;
    EXPECT_EQ(engine::ReadFile(entry.path()), garbage);
  }
  EXPECT_EQ(asideCount, 1);

  // The replacement has to be a working database too, so a new value must survive one more
  // restart.
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
  RestartWorld();
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0), 1);
}

TEST_F(SaveLoadControllerTest, UniqueIdDefaultsToMinusTenAndIsStored) {
  // Asking for the id also writes the default, as the next check shows. The setting is an integer,
  // while the id is handed out as text.
  EXPECT_EQ(SaveLoadController::SaveLoadUniqueID(), "-10");
  EXPECT_TRUE(SaveLoadController::HasKey("SaveLoadUniqueID"));
  SaveLoadController::SetInt("SaveLoadUniqueID", 77);
  EXPECT_EQ(SaveLoadController::SaveLoadUniqueID(), "77");
}

}  // namespace
}  // namespace crag
