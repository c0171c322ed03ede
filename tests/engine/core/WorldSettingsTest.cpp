// The world's settings store follows the engine's flush schedule: pause, focus loss and quit save at once.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "tests/testkit/EngineTest.h"

namespace {

class WorldSettingsTest : public crag::testing::EngineTest {};

TEST_F(WorldSettingsTest, ValuesSurviveANewWorldAfterQuit) {
  world().Settings().SetInt("Play_Count", 3);
  world().Quit();
  // The value is read through a new world, so the 3 has to come from what Quit saved.
  RestartWorld();
  EXPECT_EQ(world().Settings().GetInt("Play_Count"), 3);
}

TEST_F(WorldSettingsTest, FocusLossFlushesBeforeTheScheduleWould) {
  world().Settings().SetString("vehicle_index", "2");
  // No frame runs between the edit and the loss of focus, so only the focus change can have
  // cleared the dirty flag.
  world().SetApplicationFocus(false);
  EXPECT_FALSE(world().Settings().IsDirty());
}

TEST_F(WorldSettingsTest, GarbageDatabaseIsMovedAsideAndTheGameStartsFresh) {
  world().Settings().SetInt("coins", 5);
  world().Quit();
  RestartWorld();  // closes the store
  {
    // The inner scope closes the stream, so the damaged bytes are written out before the next
    // world opens the file.
    std::ofstream garbage(dataDir() / "settings.db", std::ios::binary | std::ios::trunc);
    garbage << "this is not a database, just a damaged file";
  }
  RestartWorld();
  // Cleared after the restart, so the single error counted below comes from the first use of the
  // settings.
  log().Clear();
  EXPECT_EQ(world().Settings().GetInt("coins", -1), -1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  world().Settings().SetInt("coins", 7);
  world().Quit();
  RestartWorld();
  EXPECT_EQ(world().Settings().GetInt("coins"), 7);
  int corruptCopies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
    corruptCopies += entry.path().filename().string().find("settings.db.corrupt-") == 0 ? 1 : 0;
  }
  // Exactly one: the later restart must accept the fresh database and not move it aside as well.
  EXPECT_EQ(corruptCopies, 1);
}

}  // namespace
