/*
 * Checks how the default data folder is chosen from the environment, and that a folder set by hand
 * is created when first asked for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/DataPaths.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied into a string because setenv may invalidate the pointer from getenv. A
  // null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An empty old_ means the variable didn't exist, so it is removed again instead of being set to
  // "".
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataPaths, DefaultFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/player", "/data/xdg/crag"},
      {nullptr, "/home/player", "/home/player/.local/share/crag"},
      {"", "/home/player", "/home/player/.local/share/crag"},
      {"relative/dir", "/home/player", "/home/player/.local/share/crag"},
  };
  for (const Case& c : cases) {
    // Both guards end with the iteration, so no case sees another's environment. An unset, empty
    // or relative XDG value falls back to HOME.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(DataPaths, SetPathIsCreatedOnFirstUse) {
  crag::testing::TempDir dir;
  const auto data = dir / "nested/data";
  DataPaths::SetPersistentDataPath(data);
  // Setting the path creates nothing; asking for it makes the folder and its missing parent.
  EXPECT_FALSE(std::filesystem::exists(data));
  LogCapture log;
  EXPECT_EQ(DataPaths::PersistentDataPath(), data);
  EXPECT_TRUE(std::filesystem::is_directory(data));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine
