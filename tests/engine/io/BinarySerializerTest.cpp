/*
 * Checks that Json values survive the trip to MessagePack bytes and back, in memory and through
 * files. Damaged bytes must give nullopt and one error carrying the caller's label, and a damaged
 * file can be moved aside on loading.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/io/BinarySerializer.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

// Collects values that are easily lost on the way: the ends of the 64-bit ranges, a fraction, raw
// bytes, nesting and null. The text needs its explicit length of 6 bytes, since a plain C string
// would end at the embedded zero.
Json Sample() {
  return Json{{"savedList", {1, 2, 3}},
              {"max", std::numeric_limits<std::uint64_t>::max()},
              {"min", std::numeric_limits<std::int64_t>::min()},
              {"real", 0.1},
              {"text", std::string("a\0b é", 6)},
              {"blob", Json::binary({0, 255, 7})},
              {"nested", {{"deeper", {{"deepest", nullptr}}}}}};
}

TEST(BinarySerializer, RoundTripsEveryKindOfValue) {
  for (const Json& value : {Sample(), Json(), Json(true), Json(-1), Json("x"), Json::array(), Json::object()}) {
    EXPECT_EQ(FromBinary(ToBinary(value), "sample"), value) << value.dump();
  }
}

TEST(BinarySerializer, DamagedBytesAreNulloptWithOneError) {
  std::vector<std::uint8_t> whole = ToBinary(Sample());
  std::vector<std::uint8_t> truncated(whole.begin(), whole.end() - 1);
  std::vector<std::uint8_t> trailing = whole;
  // The value before this byte is complete, yet the input must still be refused: the bytes have to
  // be used up exactly.
  trailing.push_back(0x00);
  const std::vector<std::uint8_t> cases[] = {
      {},
      truncated,
      trailing,
      {0xc1},                                    // never used by MessagePack
      {0xdd, 0xff, 0xff, 0xff, 0xff},            // an array claiming 4 billion elements
      std::vector<std::uint8_t>(1000000, 0x91),  // a million nested one-element arrays
  };
  for (const auto& bytes : cases) {
    // A new capture for each case starts the counts at zero, so the two checks together mean one
    // line in total, and that line is the error.
    LogCapture log;
    EXPECT_EQ(FromBinary(bytes, "vehicle list"), std::nullopt) << bytes.size();
    EXPECT_EQ(log.Count(LogLevel::Error, "vehicle list"), 1) << bytes.size();
    EXPECT_EQ(log.Lines().size(), 1u) << bytes.size();
  }
}

TEST(BinarySerializer, FilesRoundTripAndDamagedOnesMoveAside) {
  crag::testing::TempDir dir;
  ASSERT_TRUE(SaveBinaryFile(dir / "garage", Sample()));
  EXPECT_EQ(LoadBinaryFile(dir / "garage"), Sample());

  LogCapture log;
  EXPECT_EQ(LoadBinaryFile(dir / "absent"), std::nullopt);
  EXPECT_TRUE(log.Lines().empty());

  // The first byte announces an array of three elements but one follows, so the file is truncated.
  ASSERT_TRUE(WriteFileAtomic(dir / "garage", std::string_view("\x93\x01", 2)));
  EXPECT_EQ(LoadBinaryFile(dir / "garage", OnCorrupt::MoveAside), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "garage.corrupt-"), 1);
  // After the move the original name is free, and a later load would find the file absent, which
  // is the quiet case.
  EXPECT_FALSE(std::filesystem::exists(dir / "garage"));
}

}  // namespace
}  // namespace engine
