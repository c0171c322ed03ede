/*
 * Puts the settings store in front of files it can't use, a write lock it can't get and a path it
 * can't create, and checks what the caller then sees. The damage test makes each bad file, opens a
 * store on it and follows three things: the file moved aside, the log and a second open of the
 * fresh file. The lock test sets two connections against each other, with RawDatabase holding the
 * lock while the store goes on ticking. In each situation the store logs one error, however often
 * it fails, and goes on serving values.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

using crag::testing::TempDir;

// Runs SQL on a file with a connection of its own (a damaged file made by hand, or another process).
class RawDatabase {
 public:
  // sqlite3_open creates a missing file, which is how MakeDatabase gets a new one.
  explicit RawDatabase(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  // A copy would close the same handle a second time in its destructor.
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;
  // sqlite3_exec runs all statements in the string and stops at the first that fails, so one call
  // can create a table, fill it and set the version.
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
};

constexpr const char* ourSchema =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

// The connection closes on return, before a store opens the file. A failed ASSERT leaves only this
// function; the calling test runs on with the failure recorded.
void MakeDatabase(const std::filesystem::path& path, const std::string& sql) {
  RawDatabase db(path);
  ASSERT_TRUE(db.Exec(sql.c_str())) << sql;
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

void MakeTruncatedStore(const std::filesystem::path& path) {
  {
    // The inner scope destroys the store before the file is read, so its values are written and
    // its connection is closed by then. 500 values of 200 characters make about 100 KB, so the cut
    // falls well inside the data.
    SettingsStore store;
    ASSERT_TRUE(store.Open(path));
    for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = *ReadFile(path);
  // The first half keeps the SQLite header, so unlike the random bytes this file still starts like
  // a real database.
  ASSERT_TRUE(WriteFileAtomic(path, std::string_view(bytes).substr(0, bytes.size() / 2)));
}

TEST(SettingsStoreDamage, DamagedFileIsMovedAsideWithOneErrorAndTheStoreStartsFresh) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path&);
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Case. 4294967296
  // is 2^32, which doesn't fit in 32 bits and would turn into 0 if it were simply cut down.
  const Case cases[] = {
      {"random bytes", [](const auto& p) { ASSERT_TRUE(WriteFileAtomic(p, RandomBytes(4096))); }},
      {"text file", [](const auto& p) { ASSERT_TRUE(WriteFileAtomic(p, "Play_Count=3\nstage_index=1\n")); }},
      {"foreign database",
       [](const auto& p) { MakeDatabase(p, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1);"); }},
      {"newer schema", [](const auto& p) { MakeDatabase(p, std::string(ourSchema) + "PRAGMA user_version = 2;"); }},
      {"missing column",
       [](const auto& p) {
         MakeDatabase(p, "CREATE TABLE settings (key TEXT, type INTEGER); PRAGMA user_version = 1;");
       }},
      {"unknown type",
       [](const auto& p) { MakeDatabase(p, std::string(ourSchema) + "INSERT INTO settings VALUES ('a', 7, 1);"); }},
      {"int stored as text",
       [](const auto& p) {
         MakeDatabase(p, std::string(ourSchema) + "INSERT INTO settings VALUES ('a', 0, 'seven');");
       }},
      {"int out of range",
       [](const auto& p) {
         MakeDatabase(p, std::string(ourSchema) + "INSERT INTO settings VALUES ('a', 0, 4294967296);");
       }},
      {"truncated", MakeTruncatedStore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto file = dir / "settings.db";
    c.make(file);
    // Read before Open, which moves the file to another name.
    const std::string original = *ReadFile(file);

    SettingsStore store;
    LogCapture log;
    EXPECT_TRUE(store.Open(file));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "settings.db.corrupt-"), 1);
    // "a" is the key in the hand-made rows and "key0" the first one in the truncated store;
    // neither may be salvaged.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("key0"));

    std::vector<std::string> names = dir.Names();
    auto aside = std::find_if(names.begin(), names.end(),
                              [](const std::string& n) { return n.find(".corrupt-") != std::string::npos; });
    ASSERT_NE(aside, names.end());
    EXPECT_EQ(ReadFile(dir / *aside), original) << "the damaged file is kept as it was";

    store.SetInt("after", 5);
    store.Close();
    // Cleared so that the check below sees only the second open, which must find nothing wrong
    // with the fresh file.
    log.Clear();
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("after"), 5);
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST(SettingsStoreDamage, FailedWritesKeepValuesLogOnceAndRetry) {
  TempDir dir;
  const auto file = dir / "settings.db";
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("coins", 10);
  ASSERT_TRUE(store.Save());

  RawDatabase otherProcess(file);
  // A plain BEGIN would take no lock until its first write; IMMEDIATE takes it now and still lets
  // others read.
  ASSERT_TRUE(otherProcess.Exec("BEGIN IMMEDIATE"));  // holds the write lock
  LogCapture log;
  store.SetInt("coins", 20);
  store.SetString("vehicle", "jeep");
  // The ticks from 1.0 on are a full second apart, so the write is tried more than once, yet only
  // one error may be logged.
  for (double time : {0.0, 0.5, 1.0, 2.0, 3.0}) store.Tick(time);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
  EXPECT_TRUE(store.IsDirty());
  EXPECT_EQ(store.GetInt("coins"), 20);
  EXPECT_FALSE(store.Save());  // counts as an attempt at the next tick, 3.5
  {
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(file));
    EXPECT_EQ(reader.GetInt("coins"), 10) << "the last committed state is intact";
    EXPECT_FALSE(reader.HasKey("vehicle"));
  }

  ASSERT_TRUE(otherProcess.Exec("ROLLBACK"));
  // The failed Save is booked at 3.5, so 4.0 is only 0.5 s later and must wait, while 4.5 is a
  // full second later and writes.
  store.Tick(3.5);
  store.Tick(4.0);
  EXPECT_TRUE(store.IsDirty()) << "retries keep the 1 s schedule";
  store.Tick(4.5);
  EXPECT_FALSE(store.IsDirty());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("coins"), 20);
  EXPECT_EQ(store.GetString("vehicle"), "jeep");
}

TEST(SettingsStoreDamage, WithoutAFileTheStoreRunsFromMemory) {
  TempDir dir;
  // A plain file stands where the folder should be, so the database can't be created whatever
  // rights the user has.
  ASSERT_TRUE(WriteFileAtomic(dir / "not-a-folder", "x"));
  SettingsStore store;
  LogCapture log;
  EXPECT_FALSE(store.Open(dir / "not-a-folder" / "settings.db"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_FALSE(store.IsOpen());
  store.SetInt("k", 3);
  store.Tick(0.0);
  // Five seconds after the first tick, so a store that tried again would have had its chance to
  // log a second error.
  store.Tick(5.0);
  EXPECT_EQ(store.GetInt("k"), 3);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
