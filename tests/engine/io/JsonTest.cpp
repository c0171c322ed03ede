/*
 * Checks the step from text to Json, from Json to a typed struct, and both directions through
 * files. Each failure gives nullopt or false and logs one error, which names the input where the
 * caller supplied a label. What was there before, a struct or a file, must survive a failed
 * conversion or write.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Json.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

struct SavedEvent {
  std::string name;
  int count = 0;
  // The macro generates the conversions both ways and requires both fields when reading, so a
  // missing "count" is an error and not a default of 0.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(SavedEvent, name, count)
};

// Depth 2 gives "[[]]". The tests use it on both sides of the nesting limit: 512 is accepted, 513
// refused.
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(ParseJson, ReadsValidDocuments) {
  LogCapture log;
  std::optional<Json> value =
      ParseJson(R"({"a":[1,-2,2.5,"x",true,null],"b":{"c":{}},"d":18446744073709551615})", "test");
  ASSERT_TRUE(value);
  // The last number is the largest unsigned 64-bit value, which has to stay an integer and not
  // turn into a rounded double.
  EXPECT_EQ(*value, Json::parse(R"({"a":[1,-2,2.5,"x",true,null],"b":{"c":{}},"d":18446744073709551615})"));
  EXPECT_EQ(ParseJson(" 42 ", "test"), Json(42));
  EXPECT_EQ(ParseJson(Nested(512), "test"), Json::parse(Nested(512)));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ParseJson, MalformedInputLogsOneErrorNamingTheInput) {
  const std::string cases[] = {
      "",
      "{",
      "[1,2",
      R"({"a":})",
      "nul",
      "{'a':1}",
      "[1,]",
      "1 2",
      "\"\xff\"",
      R"({"a" 1})",
      "// c\n1",
      Nested(513),
      std::string(200000, '['),
  };
  for (const std::string& text : cases) {
    LogCapture log;
    // Messages show the first 20 characters, as one case is 200000 brackets long.
    EXPECT_EQ(ParseJson(text, "remote config"), std::nullopt) << text.substr(0, 20);
    EXPECT_EQ(log.Count(LogLevel::Error, "remote config"), 1) << text.substr(0, 20);
    EXPECT_EQ(log.Lines().size(), 1u) << text.substr(0, 20);
  }
}

TEST(FromJson, MismatchLeavesTheTargetUnchanged) {
  SavedEvent event{"kept", 3};
  // In the first case the name converts and the count doesn't. Filling the struct in place would
  // leave "x" behind, so the target may change only after the whole conversion succeeds.
  for (const char* text : {R"({"name":"x","count":"seven"})", R"({"name":"x"})", R"([1,2])", "null"}) {
    LogCapture log;
    EXPECT_FALSE(FromJson(Json::parse(text), event, "saved event")) << text;
    EXPECT_EQ(log.Count(LogLevel::Error, "saved event"), 1) << text;
    EXPECT_EQ(event.name, "kept");
    EXPECT_EQ(event.count, 3);
  }
  EXPECT_TRUE(FromJson(Json::parse(R"({"name":"levelEnd","count":9})"), event, "saved event"));
  EXPECT_EQ(event.name, "levelEnd");
  EXPECT_EQ(event.count, 9);
}

TEST(JsonFiles, WriteThenReadRoundTrips) {
  crag::testing::TempDir dir;
  const Json value = {{"events", {{{"name", "a"}, {"parameters", {{"k", 1}}}}}}, {"text", "é ✓"}};
  ASSERT_TRUE(WriteJsonFileAtomic(dir / "SavedEvents.json", value));
  EXPECT_EQ(ReadJsonFile(dir / "SavedEvents.json"), value);
}

TEST(JsonFiles, InvalidUtf8FailsWithoutTouchingTheFile) {
  crag::testing::TempDir dir;
  ASSERT_TRUE(WriteJsonFileAtomic(dir / "data.json", Json{{"v", 1}}));
  LogCapture log;
  // The byte 0xff can't occur in UTF-8, so the value can't be written as JSON. The failure must
  // come before the old file is replaced, and leave no temporary beside it.
  EXPECT_FALSE(WriteJsonFileAtomic(dir / "data.json", Json{{"v", "bad \xff byte"}}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(ReadJsonFile(dir / "data.json"), (Json{{"v", 1}}));
  EXPECT_THAT(dir.Names(), ::testing::ElementsAre("data.json"));
}

TEST(JsonFiles, MissingIsQuietDamagedIsKeptOrMovedAside) {
  crag::testing::TempDir dir;
  LogCapture log;
  EXPECT_EQ(ReadJsonFile(dir / "absent.json"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  ASSERT_TRUE(WriteFileAtomic(dir / "asset.json", "{\"truncated\":"));
  // Keep reports the damage but leaves the file in place, which is why the same file can be read
  // again below.
  EXPECT_EQ(ReadJsonFile(dir / "asset.json", OnCorrupt::Keep), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error, "asset.json"), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "asset.json"));

  // Clears the error of the first read, so the counts below belong to the second alone.
  log.Clear();
  EXPECT_EQ(ReadJsonFile(dir / "asset.json", OnCorrupt::MoveAside), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "asset.json.corrupt-"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "asset.json"));
  // The one remaining entry is the copy that was moved aside.
  EXPECT_EQ(dir.Names().size(), 1u);
}

}  // namespace
}  // namespace engine
