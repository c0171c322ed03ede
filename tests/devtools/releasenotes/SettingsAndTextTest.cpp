#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "devtools/releasenotes/Base64.h"
#include "devtools/releasenotes/CommitMessages.h"
#include "devtools/releasenotes/ReleaseNotesSettings.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "tests/testkit/TempDir.h"

namespace crag {
namespace {

TEST(ReleaseNotesSettings, ServiceAddresses) {
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"https://api.bitbucket.org", true},
      {"https://example.atlassian.net:8443", true},
      {"http://127.0.0.1:8080", true},
      {"http://localhost:1234", true},
      {"http://[::1]:99", true},
      {"http://api.bitbucket.org", false},
      {"http://127.0.0.1.evil.example", false},
      {"https://user:pass@example.com", false},
      {"https://example.com/?q=1", false},
      {"ftp://example.com", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckServiceAddress(c.address).empty(), c.allowed) << c.address;
}

TEST(ReleaseNotesSettings, ScrubRemovesEverySecretForm) {
  const std::string credential = EncodeBase64("me@example.com:api-token-123");
  const std::vector<std::string> secrets{"tok&en+1", credential};
  const std::string text = "a tok&en+1 b " + PercentEncode("tok&en+1") + " c " + EncodeBase64("tok&en+1") + " d " +
                           credential + " e me@example.com:api-token-123 f api-token-123";
  EXPECT_EQ(Scrub(text, secrets), "a *** b *** c *** d *** e *** f ***");
  EXPECT_EQ(Scrub("nothing here", secrets), "nothing here");
}

TEST(ReleaseNotesSettings, TextHelpers) {
  EXPECT_EQ(PercentEncode("a b/c&d=e~f.g_h-i"), "a%20b%2Fc%26d%3De~f.g_h-i");
  for (const char* text : {"", "f", "fo", "foo", "foob", "fooba", "foobar"}) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(text)).value_or("?"), text) << text;
  }
  EXPECT_EQ(EncodeBase64("foobar"), "Zm9vYmFy");
  EXPECT_FALSE(DecodeBase64("Zm9v!mFy"));
  EXPECT_FALSE(DecodeBase64("Zm9"));
}

TEST(ReleaseNotesSettings, FileThenEnvironment) {
  crag::testing::TempDir dir;
  engine::LogCapture log;
  const auto file = dir.path() / "releasenotes.json";
  ASSERT_TRUE(engine::WriteFileAtomic(
      file, R"({"bitbucketUserName": "team", "bitbucketAccessToken": "from-file", "maxCommitPages": 3})"));
  ::chmod(file.c_str(), 0600);
  ::setenv("CRAG_RELEASENOTES_BITBUCKET_ACCESS_TOKEN", "from-env", 1);
  const auto settings = ReleaseNotesSettings::Load(file);
  ::unsetenv("CRAG_RELEASENOTES_BITBUCKET_ACCESS_TOKEN");
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->bitbucketUserName, "team");
  EXPECT_EQ(settings->bitbucketAccessToken, "from-env");
  EXPECT_EQ(settings->maxCommitPages, 3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  // Readable by others: used, with a warning. A wrongly typed value: refused without quoting it.
  ::chmod(file.c_str(), 0644);
  EXPECT_TRUE(ReleaseNotesSettings::Load(file));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  ASSERT_TRUE(engine::WriteFileAtomic(file, R"({"clientSecret": ["secret-in-a-list"]})"));
  EXPECT_FALSE(ReleaseNotesSettings::Load(file));
  EXPECT_FALSE(log.Contains("secret-in-a-list"));
  EXPECT_TRUE(ReleaseNotesSettings::Load(dir.path() / "none.json"));  // no file: defaults and environment
}

TEST(CommitMessages, PagesAndBullets) {
  struct Case {
    const char* body;
    bool isPage;
    const char* bullets;
    const char* next;
  };
  const Case cases[] = {
      {R"({"values": [{"message": "Add fuel"}, {"message": "Fix \"jump\" boost"}], "next": "https://h/p2"})", true,
       "- Add fuel\n- Fix \"jump\" boost\n", "https://h/p2"},
      {R"({"values":[{"message":"Line one\nLine two"}]})", true, "- Line one\\nLine two\n", ""},
      {R"({"values": [{"message": "a\\b"}, {"hash": "x"}, 7, {"message": 3}]})", true, "- a\\b\n", ""},
      {R"({"values": []})", true, "", ""},
      {R"({"type": "error", "error": {"message": "Bad token"}})", false, "", ""},
      {"not json", false, "", ""},
  };
  for (const Case& c : cases) {
    const std::optional<CommitPage> page = ReadCommitPage(c.body);
    ASSERT_EQ(page.has_value(), c.isPage) << c.body;
    if (!page) continue;
    EXPECT_EQ(CommitBullets(page->messages), c.bullets) << c.body;
    EXPECT_EQ(page->next, c.next) << c.body;
  }
}

}  // namespace
}  // namespace crag
