// Pedal record files: a round trip, and one error line with nothing loaded for a file that is not a record.

#include <gtest/gtest.h>

#include "devtools/autoplayer/AutoPlayerRecordSO.h"
#include "engine/io/Files.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

using AutoPlayerRecordFileTest = crag::testing::EngineTest;

// The brake list is the opposite of the gas list at every entry, so a mix-up of the two would fail
// the comparison.
TEST_F(AutoPlayerRecordFileTest, ARecordComesBackAsSaved) {
  AutoPlayerRecordSO record;
  record.gasInput = {true, false, true};
  record.brakeInput = {false, true, false};
  ASSERT_TRUE(record.SaveFile(dataDir() / "AutoPlayerSO.json"));
  const auto loaded = AutoPlayerRecordSO::LoadFile(dataDir() / "AutoPlayerSO.json");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->gasInput, record.gasInput);
  EXPECT_EQ(loaded->brakeInput, record.brakeInput);
}

TEST_F(AutoPlayerRecordFileTest, AFileThatIsNotARecordIsOneErrorLine) {
  // In order: a syntax error, a root that isn't an object, a number among the booleans, a boolean
  // in place of a list, and a good gas list beside a bad brake entry. The last shows that one bad
  // part refuses the whole file.
  const char* const cases[] = {
      "not json",
      "[true, false]",
      R"({"gasInput": [true, 1]})",
      R"({"gasInput": true})",
      R"({"gasInput": [true], "brakeInput": "no"})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir() / "bad.json", std::string_view(text)));
    // Clearing the log ties the count of 1 to the load that follows.
    log().Clear();
    EXPECT_EQ(AutoPlayerRecordSO::LoadFile(dataDir() / "bad.json"), nullptr);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  }
  // Grows the file to one byte over the limit.
  std::filesystem::resize_file(dataDir() / "bad.json", AutoPlayerRecordSO::MaxFileBytes + 1);
  log().Clear();
  EXPECT_EQ(AutoPlayerRecordSO::LoadFile(dataDir() / "bad.json"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  log().Clear();
  EXPECT_EQ(AutoPlayerRecordSO::LoadFile(dataDir() / "missing.json"), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace crag::devtools
