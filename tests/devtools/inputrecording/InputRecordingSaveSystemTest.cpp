// The input recording store: round trips with every field, replacement, refusals of names, types and files.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "devtools/inputrecording/InputRecordingSaveSystem.h"
#include "engine/io/Files.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

using Store = InputRecordingSaveSystem;
using Samples = std::vector<RecordedInput>;
using InputRecordingTest = crag::testing::EngineTest;

TEST_F(InputRecordingTest, ARecordingComesBackWithEveryFieldAndASecondSaveReplacesIt) {
  // The timestamps include a negative zero, a tiny value and the largest float, so a store that
  // rounds to a few decimals would not pass.
  const Samples run = {{0.f, true, false, false}, {-0.f, false, true, true}, {1e-7f, true, true, false},
                       {std::numeric_limits<float>::max(), false, false, true}};
  ASSERT_TRUE(Store::Save("run1", run));
  EXPECT_EQ(Store::Load<Samples>("run1"), run);
  ASSERT_TRUE(Store::Save("run1", Samples{}));
  // An empty recording is still a recording: the load returns a filled optional with no samples,
  // unlike the nullopt for a name never saved.
  EXPECT_EQ(Store::Load<Samples>("run1"), Samples{});
  ASSERT_TRUE(Store::Save("one", RecordedInput(2.5f, false, true, false)));
  EXPECT_EQ(Store::Load<RecordedInput>("one"), RecordedInput(2.5f, false, true, false));
  // NaN is unequal to itself, so this sample cannot be checked by comparing whole recordings and
  // is tested with isnan instead.
  ASSERT_TRUE(Store::Save("nan", Samples{{std::nanf(""), true, false, false}}));
  const std::optional<Samples> nan = Store::Load<Samples>("nan");
  ASSERT_TRUE(nan && nan->size() == 1);
  EXPECT_TRUE(std::isnan(nan->front().timestamp));
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "recordedInputs" / "run1"));  // no extension added
}

// Absence is a normal answer and logs no error. No Save runs in this test, yet the folder must
// exist after the load.
TEST_F(InputRecordingTest, ANameNeverSavedIsAbsentAndTheFolderIsMade) {
  EXPECT_EQ(Store::Load<Samples>("never"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "recordedInputs"));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(InputRecordingTest, NamesThatAreNotPlainFileNamesAreRefused) {
  // One character over the limit; the last check of the test shows that a name of exactly
  // MaxNameLength is accepted.
  const std::string longName(Store::MaxNameLength + 1, 'a');
  for (const std::string& name : {std::string("../escape"), std::string("/tmp/abs"), std::string("a/b"),
                                  std::string(""), std::string(".."), std::string("a\\b"), longName}) {
    SCOPED_TRACE(name);
    log().Clear();
    EXPECT_FALSE(Store::Save(name, Samples{}));
    EXPECT_EQ(Store::Load<Samples>(name), std::nullopt);
    // One line from the refused Save and one from the refused Load.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 2);
  }
  // From inside recordedInputs, "../escape" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "escape"));
  EXPECT_TRUE(Store::Save(std::string(Store::MaxNameLength, 'a'), 1));
}

TEST_F(InputRecordingTest, AFileOfAnotherTypeOrDamagedOrOversizedIsRefusedWithOneLine) {
  ASSERT_TRUE(Store::Save("count", 7));
  EXPECT_EQ(Store::Load<int>("count"), 7);
  log().Clear();
  // The file is intact and loads as an int just above; only the requested type differs.
  EXPECT_EQ(Store::Load<Samples>("count"), std::nullopt);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);

  const std::filesystem::path folder = dataDir() / "recordedInputs";
  // The length of 10 is given because the bytes contain a zero; without it the view would end
  // after two bytes.
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "garbage", std::string_view("\xc1\xff\x00garbage", 10)));
  log().Clear();
  EXPECT_EQ(Store::Load<Samples>("garbage"), std::nullopt);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);

  // Grows the file to one byte past the limit. It is read as the int it was saved as, so this is
  // not a repeat of the type mismatch above.
  std::filesystem::resize_file(folder / "count", Store::MaxFileBytes + 1);
  log().Clear();
  EXPECT_EQ(Store::Load<int>("count"), std::nullopt);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace crag::devtools
