/*
 * Tests saving typed objects and lists to files, the checks made on the bytes when they are read
 * back, and JSON that keeps its field order. Garage and Record are sample types that supply a type
 * name, a version and the JSON conversions; Garage adds an upgrade step for old payloads. File
 * tests write into a TempDir and load again, while the damage test works in memory through Encode
 * and Decode. LogCapture objects are created just before the calls whose messages are counted.
 */
#include "engine/io/ObjectFile.h"

#include <gtest/gtest.h>

#include "engine/io/OrderedJson.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

struct Garage {
  static constexpr std::string_view kObjectType = "Garage";
  static constexpr std::uint32_t kObjectVersion = 2;
  int coins = 0;
  std::string vehicle;
  friend bool operator==(const Garage&, const Garage&) = default;

  // Version 1 called the coins "money".
  static void UpgradeObject(Json& payload, std::uint32_t fromVersion) {
    // Runs before from_json sees the payload. The old key is copied, not removed, which does no
    // harm because from_json reads only the two current names.
    if (fromVersion < 2 && payload.contains("money")) payload["coins"] = payload["money"];
  }
};
void to_json(Json& j, const Garage& g) { j = Json{{"coins", g.coins}, {"vehicle", g.vehicle}}; }
void from_json(const Json& j, Garage& g) {
  // A missing field falls back to its default here, unlike Record, where at() throws.
  g.coins = j.value("coins", 0);
  g.vehicle = j.value("vehicle", std::string());
}

struct Record {
  static constexpr std::string_view kObjectType = "Record";
  static constexpr std::uint32_t kObjectVersion = 1;
  float time = 0;
  friend bool operator==(const Record&, const Record&) = default;
};
void to_json(Json& j, const Record& r) { j = Json{{"time", r.time}}; }
// Throws when the field is absent or is not a number; the wrong-shape test depends on this.
void from_json(const Json& j, Record& r) { j.at("time").get_to(r.time); }

// The span only views v, so the vector must outlive it and must not be resized meanwhile.
std::span<const std::uint8_t> Bytes(const std::vector<std::uint8_t>& v) { return v; }

TEST(ObjectFile, ObjectsRoundTripAndAbsentFilesAreMissing) {
  crag::testing::TempDir dir;
  const Garage saved{1250, "Jeep"};
  ASSERT_TRUE(ObjectFile::SaveObject(dir / "garage", saved));
  Garage loaded;
  EXPECT_EQ(ObjectFile::LoadObject(dir / "garage", loaded), ObjectLoad::Loaded);
  EXPECT_EQ(loaded, saved);

  LogCapture log;
  Garage untouched{7, "kept"};
  // An absent file is a normal outcome, such as a first run: the object keeps its values and
  // nothing is logged.
  EXPECT_EQ(ObjectFile::LoadObject(dir / "absent", untouched), ObjectLoad::Missing);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(untouched, (Garage{7, "kept"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ObjectFile, ListsRoundTrip) {
  crag::testing::TempDir dir;
  // Both times are exact in binary, so comparing the floats with == is sound.
  const std::vector<Record> records = {{1.5f}, {2.25f}};
  ASSERT_TRUE(ObjectFile::SaveObjectList(dir / "records", records));
  std::vector<Record> loaded;
  EXPECT_EQ(ObjectFile::LoadObjectList(dir / "records", loaded), ObjectLoad::Loaded);
  EXPECT_EQ(loaded, records);
  ASSERT_TRUE(ObjectFile::SaveObjectList(dir / "empty", std::vector<Record>{}));
  // Filled with two records first, so loading the empty list must replace the contents; an append
  // or a skipped write would leave them behind.
  loaded = records;
  EXPECT_EQ(ObjectFile::LoadObjectList(dir / "empty", loaded), ObjectLoad::Loaded);
  EXPECT_TRUE(loaded.empty());
  // A list of records is not a record.
  LogCapture log;
  Record one;
  EXPECT_EQ(ObjectFile::LoadObject(dir / "records", one), ObjectLoad::Failed);
  EXPECT_EQ(log.Count(LogLevel::Error, "holds a List<Record>, not a Record"), 1);
}

TEST(ObjectFile, OlderVersionsAreUpgradedOnLoad) {
  crag::testing::TempDir dir;
  // Save takes the type name and version as arguments, which lets the test write a version 1 file
  // although Garage is at version 2.
  ASSERT_TRUE(ObjectFile::Save(dir / "garage", "Garage", 1, Json{{"money", 40}, {"vehicle", "Bike"}}));
  Garage loaded;
  EXPECT_EQ(ObjectFile::LoadObject(dir / "garage", loaded), ObjectLoad::Loaded);
  EXPECT_EQ(loaded, (Garage{40, "Bike"}));
}

TEST(ObjectFile, DamagedBytesAreOneErrorNeverACrash) {
  const std::vector<std::uint8_t> good = ObjectFile::Encode("Garage", 2, Json{{"coins", 5}});
  ASSERT_FALSE(good.empty());
  // Works on a copy, so good stays intact for the later cases.
  const auto damaged = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> copy = good;
    copy[at] = value;
    return copy;
  };
  // Offsets follow the layout: byte 4 is the format, byte 5 the length of the type name, then the
  // six letters of Garage and four version bytes. 6 + 6 + 4 + 3 = 19 is thus the last byte of the
  // payload length, where 0xFF claims about 4 GB. The flipped payload byte uses ^ so that it is
  // sure to differ from the stored one.
  std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"wrong magic", damaged(0, 'X')},
      {"unknown format", damaged(4, 9)},
      {"type name longer than the file", damaged(5, 200)},
      {"another type", ObjectFile::Encode("Record", 1, Json{{"time", 1}})},
      {"newer version", ObjectFile::Encode("Garage", 3, Json{{"coins", 5}})},
      {"payload byte flipped", damaged(good.size() - 1, good.back() ^ 0x40)},
      {"length claims 4 GB", damaged(6 + 6 + 4 + 3, 0xFF)},
  };
  std::vector<std::uint8_t> trailing = good;
  trailing.push_back(0);
  cases.emplace_back("trailing byte", trailing);
  // Cuts the file at every length from 1 up to one byte short; length 0 is the "empty" case above.
  for (std::size_t n = 1; n < good.size(); ++n) {
    cases.emplace_back("truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)));
  }
  for (const auto& [what, bytes] : cases) {
    // A fresh capture per case, so the single error line is required of each input separately.
    LogCapture log;
    EXPECT_EQ(ObjectFile::Decode(Bytes(bytes), "Garage", 2, "garage"), std::nullopt) << what << " " << bytes.size();
    EXPECT_EQ(log.Lines().size(), 1u) << what << " " << bytes.size();
    EXPECT_EQ(log.Count(LogLevel::Error, "garage"), 1) << what;
  }
}

TEST(ObjectFile, UnusableFilesMoveAsideSoTheNextSaveCannotOverwriteThem) {
  crag::testing::TempDir dir;
  ASSERT_TRUE(ObjectFile::Save(dir / "garage", "Garage", 9, Json{{"coins", 99}}));  // from a newer build
  LogCapture log;
  Garage loaded{1, "default"};
  // Version 9 is above the 2 that Garage knows, so the load fails, keeps the defaults and renames
  // the file.
  EXPECT_EQ(ObjectFile::LoadObject(dir / "garage", loaded, OnCorrupt::MoveAside), ObjectLoad::Failed);
  EXPECT_EQ(loaded, (Garage{1, "default"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "garage"));
  ASSERT_TRUE(ObjectFile::SaveObject(dir / "garage", loaded));
  const std::vector<std::string> names = dir.Names();
  // The newly saved file and the one set aside.
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.find("garage.corrupt-") == 0; }),
            1);
}

TEST(ObjectFile, PayloadOfTheWrongShapeLeavesTheObjectUntouched) {
  crag::testing::TempDir dir;
  // A valid file as far as the header goes; only the conversion to float fails, since the time is
  // text.
  ASSERT_TRUE(ObjectFile::Save(dir / "record", "Record", 1, Json{{"time", "soon"}}));
  LogCapture log;
  Record loaded{3.f};
  EXPECT_EQ(ObjectFile::LoadObject(dir / "record", loaded), ObjectLoad::Failed);
  EXPECT_EQ(loaded, Record{3.f});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "record"));  // Keep leaves it
}

TEST(ObjectFile, TypeNamesAreChecked) {
  LogCapture log;
  EXPECT_TRUE(ObjectFile::Encode("", 1, Json::object()).empty());
  EXPECT_TRUE(ObjectFile::Encode("has space", 1, Json::object()).empty());
  // The length of a type name is stored in one byte, so 255 characters is the limit and 256 cannot
  // be written.
  EXPECT_TRUE(ObjectFile::Encode(std::string(256, 'a'), 1, Json::object()).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(ObjectFile, ChecksumIsTheStandardCrc32) {
  const std::string check = "123456789";
  // 0xCBF43926 is the published check value of CRC-32 for these nine digits. The cast views the
  // characters as unsigned bytes without copying them.
  EXPECT_EQ(ObjectFile::Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
}

TEST(OrderedJson, KeepsFieldOrderBothWays) {
  // The names are out of alphabetical order at both levels, so a parser that sorts its keys would
  // fail.
  const auto doc = ParseOrderedJson(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})", "body");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->begin().key(), "zeta");
  EXPECT_EQ(DumpOrderedJson(*doc, "body"), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})");
  OrderedJson built;
  built["title"] = "v1.2";
  built["body"] = "notes";
  built["space"] = OrderedJson{{"key", "DEV"}};
  EXPECT_EQ(DumpOrderedJson(built, "page"), R"({"title":"v1.2","body":"notes","space":{"key":"DEV"}})");
}

TEST(OrderedJson, BadInputIsOneErrorLine) {
  // Both strings hold 600 opening brackets, but only the first one nests them, so it alone may hit
  // the depth limit.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  const std::string brackets = R"({"text":")" + std::string(600, '[') + R"("})";
  // A cut-off object, nesting that is too deep, and a byte that is not valid UTF-8.
  for (const std::string& text : {std::string(R"({"a":)"), deep, std::string("\"\xff\"")}) {
    LogCapture log;
    EXPECT_EQ(ParseOrderedJson(text, "reply"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "reply"), 1);
  }
  EXPECT_TRUE(ParseOrderedJson(brackets, "reply"));  // brackets inside a string are text
  LogCapture log;
  // Storing the invalid byte succeeds; the failure comes only when the value is written out.
  OrderedJson bad = std::string("\xff");
  EXPECT_EQ(DumpOrderedJson(bad, "field"), std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error, "field"), 1);
}

}  // namespace
}  // namespace engine
