/*
 * Checks the settings store through its public calls, on real files in a temporary folder per
 * test. Setters change values in memory and mark the store dirty; Save, Tick, Close, a delete or
 * the destructor then carries them to the file. The tests tell these paths apart by opening the
 * file again, with the same store, a new one or a second reader beside the first. Tick takes the
 * time as an argument, so the flush schedule is tested without waiting.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/io/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

using crag::testing::TempDir;

// Comparing with == would call 0.0 and -0.0 equal and a NaN different from itself, so the bytes
// are compared.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SettingsStore, ReadsOnlyWithTheTypeAKeyWasSetWith) {
  TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir / "settings.db"));
  store.SetInt("int", 42);
  store.SetFloat("float", 2.5f);
  store.SetString("string", "text");
  store.SetInt("replaced", 1);
  // The second set replaces the type along with the value, so GetInt on this key must give its
  // default and not the old 1.
  store.SetString("replaced", "now a string");

  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    const char* asString;
  };
  // Defaults: 7, -1.5f, "default".
  const Case cases[] = {
      {"int", 42, -1.5f, "default"},          {"float", 7, 2.5f, "default"},    {"string", 7, -1.5f, "text"},
      {"replaced", 7, -1.5f, "now a string"}, {"missing", 7, -1.5f, "default"},
  };
  // Every key is read with all three getters. The defaults differ from every value stored above,
  // so a fallback can't pass for a hit.
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetInt(c.key, 7), c.asInt) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
    EXPECT_EQ(store.GetString(c.key, "default"), c.asString) << c.key;
    // The string_view makes this compare the text; two const char* would compare addresses.
    EXPECT_EQ(store.HasKey(c.key), std::string_view(c.key) != "missing") << c.key;
  }
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.f);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST(SettingsStore, EveryValueSurvivesCloseAndReopen) {
  TempDir dir;
  // The explicit length (3 + 1 + 8 = 12) keeps the constructor from stopping at the NUL byte.
  const std::string nulKey("key\0with nul", 12);
  const std::string nulText("a\0b", 3);
  const std::string longText(100000, 'z');
  // Values that a conversion on the way to the file could lose: a sign on zero, the smallest
  // denormal, infinities and NaN. SQLite stores a NaN bound as a real as NULL, so that one needs
  // care from the store.
  const float floats[] = {0.1f,
                          -0.0f,
                          FLT_MAX,
                          -FLT_MAX,
                          std::numeric_limits<float>::denorm_min(),
                          INFINITY,
                          -INFINITY,
                          std::numeric_limits<float>::quiet_NaN()};
  const std::int32_t ints[] = {0, -1, 1, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  const std::string strings[] = {"", "héllo ✓", nulText, longText};
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(dir / "settings.db"));
    for (std::size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) store.SetString("string" + std::to_string(i), strings[i]);
    store.SetInt("", 5);
    store.SetInt(nulKey, 6);
    store.SetInt("ключ", 7);
    // No Save comes before this, so Close itself has to write the pending values.
    store.Close();
  }
  SettingsStore store;
  LogCapture log;
  ASSERT_TRUE(store.Open(dir / "settings.db"));
  EXPECT_TRUE(log.Lines().empty());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // 123 is not among the test values, so a key that failed to load shows up as a mismatch.
    EXPECT_TRUE(SameBits(store.GetFloat("float" + std::to_string(i), 123.f), floats[i])) << floats[i];
  }
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 123), ints[i]);
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(store.GetString("string" + std::to_string(i), "?"), strings[i]) << i;
  }
  EXPECT_EQ(store.GetInt(""), 5);
  EXPECT_EQ(store.GetInt(nulKey), 6);
  // A key cut off at its NUL byte would have been stored as "key".
  EXPECT_FALSE(store.HasKey("key"));
  EXPECT_EQ(store.GetInt("ключ"), 7);
  // Loading values from the file must not count as changing them.
  EXPECT_FALSE(store.IsDirty());
}

TEST(SettingsStore, OpenWithoutPathUsesThePersistentDataPath) {
  TempDir dir;
  // The test doesn't make the "data" folder itself; it has to be there by the time Open has
  // succeeded.
  DataPaths::SetPersistentDataPath(dir / "data");
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.Path(), dir / "data" / "settings.db");
    // Neither Save nor Close follows, so the value reaches the file through the destructor alone.
    store.SetInt("Play_Count", 2);
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.db"));
  SettingsStore store;
  ASSERT_TRUE(store.Open());
  EXPECT_EQ(store.GetInt("Play_Count"), 2);
}

TEST(SettingsStore, SavedValuesSurviveAProcessThatDiesWithoutClosing) {
  TempDir dir;
  const auto file = dir / "settings.db";
  pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // The child reports through its exit code. A failed ASSERT here would return from the test body
  // and leave a second process running the rest of the test program.
  if (child == 0) {
    SettingsStore store;
    bool ok = store.Open(file);
    store.SetInt("Play_Count", 3);
    store.SetFloat("MusicAudioMixerVolume", -80.f);
    store.SetString("selected", "truck");
    ok = ok && store.Save();
    // Set after Save and never written: _exit runs no destructors, so the store gets no chance to
    // flush it.
    store.SetInt("after_save", 1);
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status means something only if the child ended by exiting, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  SettingsStore store;
  LogCapture log;
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(store.GetInt("Play_Count"), 3);
  EXPECT_EQ(store.GetFloat("MusicAudioMixerVolume"), -80.f);
  EXPECT_EQ(store.GetString("selected"), "truck");
  EXPECT_FALSE(store.HasKey("after_save"));
}

TEST(SettingsStore, DeletesReachTheFileAtOnce) {
  TempDir dir;
  const auto file = dir / "settings.db";
  SettingsStore store;
  ASSERT_TRUE(store.Open(file));
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  ASSERT_TRUE(store.Save());
  // Left unsaved on purpose. The delete below writes all pending changes with it, so the reader
  // finds c = 3 and the store is clean.
  store.SetInt("c", 3);

  store.DeleteKey("a");
  EXPECT_FALSE(store.IsDirty());
  {
    // A second store on the same file sees only what has really been written, while the first
    // stays open.
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(file));
    EXPECT_FALSE(reader.HasKey("a"));
    EXPECT_EQ(reader.GetInt("b"), 2);
    EXPECT_EQ(reader.GetInt("c"), 3);
  }
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.IsDirty());
  {
    SettingsStore reader;
    ASSERT_TRUE(reader.Open(file));
    EXPECT_FALSE(reader.HasKey("b"));
    EXPECT_FALSE(reader.HasKey("c"));
  }
  store.SetInt("a", 4);  // re-set after a delete
  store.Close();
  ASSERT_TRUE(store.Open(file));
  EXPECT_EQ(store.GetInt("a"), 4);
}

TEST(SettingsStore, TickFlushesAtMostOnceASecond) {
  TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir / "settings.db"));

  struct Step {
    double time;
    bool setBefore;
    bool saveBefore;
    bool dirtyAfter;
  };
  // For each step the set comes first, then the save, then the tick, and only then is the dirty
  // flag checked. The Save at 20.4 moves the next flush to 21.4, so 21.39 still waits. In doubles
  // 21.4 - 20.4 is exactly 1, so the last step of the wait doesn't hang on rounding.
  const Step steps[] = {
      {10.0, true, false, false},                                 // nothing flushed yet: at once
      {10.5, true, false, true},                                  // 0.5 s after the last flush
      {10.999, false, false, true}, {11.0, false, false, false},  // 1 s
      {11.2, true, false, true},    {12.0, false, false, false}, {12.5, false, false, false},  // clean stays clean
      {20.0, true, false, false},                                                              // long idle: at once
      {20.4, true, true, false},  // Save() between ticks counts as a flush at this tick
      {20.6, true, false, true},    {21.39, false, false, true}, {21.4, false, false, false},
      {5.0, true, false, false},  // the clock went back: flush rather than wait for it
  };
  int value = 0;
  for (const Step& step : steps) {
    // Counts up because setting an equal value is not a change and would leave the store clean.
    if (step.setBefore) store.SetInt("counter", ++value);
    if (step.saveBefore) {
      ASSERT_TRUE(store.Save());
    }
    store.Tick(step.time);
    EXPECT_EQ(store.IsDirty(), step.dirtyAfter) << "at " << step.time;
  }
}

TEST(SettingsStore, SettingTheSameValueAgainIsNotAChange) {
  TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir / "settings.db"));
  store.SetInt("i", 1);
  store.SetFloat("f", 0.f);
  store.SetString("s", "x");
  // The store must be clean first, or the check after the repeated sets would prove nothing.
  ASSERT_TRUE(store.Save());
  store.SetInt("i", 1);
  store.SetString("s", "x");
  EXPECT_FALSE(store.IsDirty());
  store.SetFloat("f", -0.f);  // a different value, even though it compares equal
  EXPECT_TRUE(store.IsDirty());
}

TEST(SettingsStore, MovedStoreKeepsItsFileAndValues) {
  TempDir dir;
  SettingsStore first;
  ASSERT_TRUE(first.Open(dir / "settings.db"));
  first.SetInt("k", 1);
  // The value is still unsaved here, so the move has to carry pending changes as well as the open
  // file.
  SettingsStore second = std::move(first);
  EXPECT_EQ(second.GetInt("k"), 1);
  second.SetInt("k", 2);
  SettingsStore third;
  // Move assignment into a store that was never opened, as against the move construction above.
  third = std::move(second);
  third.Close();
  ASSERT_TRUE(third.Open(dir / "settings.db"));
  EXPECT_EQ(third.GetInt("k"), 2);
}

}  // namespace
}  // namespace engine
