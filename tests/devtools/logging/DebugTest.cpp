/*
 * Checks which Debug calls get past one process-wide threshold, and with what level, text and
 * context they arrive in the engine log. The fixture captures that log for each test and sets the
 * threshold back to Warning afterwards. A table covers the thresholds, and the plain tests cover
 * the rest.
 */
#include "devtools/logging/Debug.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace crag::devtools {
namespace {

using Level = Debug::LogLevel;

// Restores the process-wide threshold so test order never matters.
class DebugLoggerTest : public ::testing::Test {
 protected:
  void TearDown() override { Debug::SetLogLevel(Level::Warning); }
  engine::LogCapture capture;
};

// The five calls open up one by one as the threshold rises, in the order of the array: threshold 3
// lets Log, LogVital and LogError through and holds back the other two.
struct ThresholdRow {
  int threshold;
  // Whether Log, LogVital, LogError, LogWarning, LogVerbose reach the engine log.
  bool writes[5];
};

class DebugThresholdTest : public DebugLoggerTest, public ::testing::WithParamInterface<ThresholdRow> {};

TEST_P(DebugThresholdTest, EachOperationWritesOnlyAtOrAboveItsLevel) {
  // The cast lets the table try numbers beyond both ends: -3 silences everything just as 0 does,
  // and 9 writes everything just as 5 does.
  Debug::SetLogLevel(static_cast<Level>(GetParam().threshold));
  Debug::Log("log");
  Debug::LogVital("vital");
  Debug::LogError("error");
  Debug::LogWarning("warning");
  Debug::LogVerbose("verbose");
  const char* texts[] = {"log", "vital", "error", "warning", "verbose"};
  // No text is part of another, so a match cannot come from a different call.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(capture.Contains(texts[i]), GetParam().writes[i]) << texts[i];
}

INSTANTIATE_TEST_SUITE_P(Table, DebugThresholdTest,
                         ::testing::Values(ThresholdRow{-3, {false, false, false, false, false}},
                                           ThresholdRow{0, {false, false, false, false, false}},
                                           ThresholdRow{1, {true, false, false, false, false}},
                                           ThresholdRow{2, {true, true, false, false, false}},
                                           ThresholdRow{3, {true, true, true, false, false}},
                                           ThresholdRow{4, {true, true, true, true, false}},
                                           ThresholdRow{5, {true, true, true, true, true}},
                                           ThresholdRow{9, {true, true, true, true, true}}));

TEST_F(DebugLoggerTest, TheDefaultThresholdWritesTheMessageUnchangedToTheInformationChannel) {
  // TearDown restores this same value; if the default changes, both have to change together.
  EXPECT_EQ(Debug::GetLogLevel(), Level::Warning);
  Debug::Log("<color=red>stage</color> 3");
  Debug::LogVerbose("quiet");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(capture.Lines()[0].text, "<color=red>stage</color> 3");
  EXPECT_TRUE(capture.Lines()[0].context.empty());
}

TEST_F(DebugLoggerTest, EachOperationKeepsItsChannelAndCarriesItsContext) {
  // At the default threshold LogVerbose would stay silent and the count of five would fail.
  Debug::SetLogLevel(Level::Verbose);
  engine::Object holder("Holder");
  Debug::Log("a", &holder);
  Debug::LogVital("b", &holder);
  Debug::LogError("c", &holder);
  Debug::LogWarning("d", &holder);
  Debug::LogVerbose("e", &holder);
  // Log, LogVital and LogVerbose share the Info channel, so the level of a line does not tell them
  // apart.
  const engine::LogLevel channels[] = {engine::LogLevel::Info, engine::LogLevel::Info, engine::LogLevel::Error,
                                       engine::LogLevel::Warning, engine::LogLevel::Info};
  ASSERT_EQ(capture.Lines().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(capture.Lines()[i].level, channels[i]);
    EXPECT_EQ(capture.Lines()[i].context, "Holder");
  }
}

TEST_F(DebugLoggerTest, AMessageThatIsNotTextIsWrittenAsItsText) {
  Debug::Log(42);
  Debug::LogWarning(2.5);
  Debug::LogVerbose(7);  // silent at the default threshold
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].text, "42");
  EXPECT_EQ(capture.Lines()[1].text, "2.5");
  EXPECT_EQ(capture.Lines()[1].level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace crag::devtools
