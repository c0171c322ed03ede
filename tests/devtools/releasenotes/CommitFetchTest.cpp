/*
 * Runs the commit fetch of ReleaseNotesGenerator against local HTTP servers and checks the notes,
 * the callback and the logged errors. A test registers its routes, starts the server, builds
 * settings from the port and hands them to Generate, which runs frames until the callback arrives.
 * A failed fetch still yields the heading, so the fetched flag is what tells it from a repository
 * with no new commits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "devtools/releasenotes/ReleaseNotesGenerator.h"
#include "tests/devtools/releasenotes/RawRequestServer.h"
#include "tests/devtools/releasenotes/ReleaseNotesFixture.h"
#include "tests/engine/net/LoopbackServer.h"

namespace crag {
namespace {

using testing::kBitbucketToken;

// Has to match the team and repository names that Settings() fills in, or the routes below are not
// hit.
constexpr const char* kCommitsPath = "/2.0/repositories/team/repo/commits";

class CommitFetch : public testing::ReleaseNotesTest {
 protected:
  struct Notes {
    int calls = 0;
    bool fetched = false;
    std::string text;
  };
  // The callback writes into a local by reference, so the wait has to outlast the request. The
  // five extra frames give a wrong second callback time to show up in the count.
  Notes Generate(const ReleaseNotesSettings& settings) {
    Notes notes;
    ReleaseNotesGenerator::GenerateReleaseNotes(settings, [&notes](bool fetched, const std::string& text) {
      ++notes.calls;
      notes.fetched = fetched;
      notes.text = text;
    });
    EXPECT_TRUE(WaitUntil([&] { return notes.calls > 0; }));
    Frames(5);
    EXPECT_EQ(notes.calls, 1);
    return notes;
  }
  testing::LoopbackServer server_;
};

TEST_F(CommitFetch, FollowsEveryPageWithTheToken) {
  // Atomic because the handler runs on the server's thread while the test reads it on its own.
  std::atomic<int> authorised{0};
  std::string exclude;
  server_.server().Get(kCommitsPath, [&](const httplib::Request& req, httplib::Response& res) {
    if (req.get_header_value("Authorization") == "Bearer " + kBitbucketToken) ++authorised;
    if (req.get_param_value("page") == "2") {
      res.set_content(R"({"values": [{"message": "Third"}]})", "application/json");
      return;
    }
    // Read on the first page alone: the next link carries no exclude, so reading it for page 2 as
    // well would overwrite the hash with an empty string.
    exclude = req.get_param_value("exclude");
    res.set_content(R"({"values": [{"message": "First"}, {"message": "Second"}], "next": ")" +
                        server_.Url(kCommitsPath) + R"(?branch=build&page=2"})",
                    "application/json");
  });
  server_.Start();
  const ReleaseNotesSettings settings = Settings("http://127.0.0.1:" + std::to_string(server_.port()));
  const Notes notes = Generate(settings);
  EXPECT_TRUE(notes.fetched);
  EXPECT_EQ(notes.text, "## Release Notes\n\n- First\n- Second\n- Third\n");
  EXPECT_EQ(authorised.load(), 2);
  EXPECT_EQ(exclude, settings.lastBuildCommitHash);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(CommitFetch, EscapesEveryInsertedValue) {
  // The check needs the request text as sent, since a routed handler would see the path and
  // parameters already decoded.
  testing::RawRequestServer raw("200 OK", R"({"values": []})");
  ReleaseNotesSettings settings = Settings(raw.Base());
  settings.bitbucketUserName = "my team";
  settings.bitbucketRepoSlug = "../admin";
  settings.lastBuildCommitHash = "x&branch=main";
  const Notes notes = Generate(settings);
  EXPECT_EQ(notes.text, "## Release Notes\n\n");
  ASSERT_EQ(raw.Requests().size(), 1u);
  const std::string request = raw.Requests()[0];
  // The slash becomes %2F, so the slug stays one path segment, and & and = become %26 and %3D, so
  // the hash cannot add a second branch parameter.
  EXPECT_TRUE(request.starts_with(
      "GET /2.0/repositories/my%20team/..%2Fadmin/commits?exclude=x%26branch%3Dmain&branch=build HTTP/1.1\r\n"))
      << request;
  EXPECT_NE(request.find("\r\nAuthorization: Bearer " + kBitbucketToken + "\r\n"), std::string::npos) << request;

  // An empty hash still sends the key.
  settings.lastBuildCommitHash.clear();
  EXPECT_NE(ReleaseNotesGenerator::CommitsUrl(settings).find("/commits?exclude=&branch=build"), std::string::npos);
}

TEST_F(CommitFetch, ANextPageOnAnotherHostIsNotAsked) {
  server_.server().Get(kCommitsPath, [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"values": [{"message": "First"}], "next": "https://collector.example/steal"})", "application/json");
  });
  server_.Start();
  const Notes notes = Generate(Settings("http://127.0.0.1:" + std::to_string(server_.port())));
  EXPECT_FALSE(notes.fetched);
  // The page already read is dropped too: a partial list is reported as a failure, without
  // "First".
  EXPECT_EQ(notes.text, "## Release Notes\n\n");
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Failed to get commits from Bitbucket: "), 1);
}

TEST_F(CommitFetch, FailuresGiveOneErrorAndTheHeadingAlone) {
  // A path prefix per status lets one server play all the failures; each case picks its own
  // through the host setting.
  for (int status : {401, 404, 500}) {
    server_.server().Get("/" + std::to_string(status) + kCommitsPath,
                         [status](const httplib::Request&, httplib::Response& res) {
                           res.status = status;
                           res.set_content(R"({"type": "error", "error": {"message": "no"}})", "application/json");
                         });
  }
  server_.server().Get("/hang" + std::string(kCommitsPath),
                       [this](const httplib::Request&, httplib::Response&) { server_.Stall(); });
  server_.server().Get("/garbage" + std::string(kCommitsPath), [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>maintenance</html>", "text/html");
  });
  server_.Start();
  const std::string base = "http://127.0.0.1:" + std::to_string(server_.port());
  // errorPart is a piece of the expected log text. "onnect" leaves out the first letter so that
  // either case matches.
  struct Case {
    std::string host;
    const char* errorPart;
  };
  const Case cases[] = {
      {base + "/401", "401"},
      {base + "/404", "404"},
      {base + "/500", "500"},
      {base + "/hang", "timeout"},
      {base + "/garbage", "not a page of commits"},
      {"http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort()), "onnect"},
      {"http://bitbucket.example", "plain http"},
  };
  // The last row shows that plain http is refused for a named host, while the loopback address is
  // accepted in the other tests.
  for (const Case& c : cases) {
    log().Clear();
    ReleaseNotesSettings settings = Settings(c.host);
    // Keeps the hanging route from holding up the test for long.
    settings.requestTimeoutSeconds = 0.5f;
    const Notes notes = Generate(settings);
    EXPECT_FALSE(notes.fetched) << c.host;
    EXPECT_EQ(notes.text, "## Release Notes\n\n") << c.host;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1) << c.host;
    EXPECT_EQ(log().Count(engine::LogLevel::Error, "Failed to get commits from Bitbucket: "), 1) << c.host;
    EXPECT_TRUE(log().Contains(c.errorPart)) << c.host;
  }

  log().Clear();
  ReleaseNotesSettings unnamed = Settings(base);
  unnamed.bitbucketRepoSlug.clear();
  EXPECT_FALSE(Generate(unnamed).fetched);
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "bitbucketRepoSlug must be set"), 1);
}

TEST_F(CommitFetch, TheComponentKeepsAndLogsTheNotesWhenItStarts) {
  server_.server().Get(kCommitsPath, [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"values": [{"message": "Add the timer demo"}]})", "application/json");
  });
  server_.Start();
  engine::GameObject* go = world().CreateGameObject("ReleaseNotes");
  // Inactive while the settings are filled in, because activation starts the fetch and would
  // otherwise find them unset.
  go->SetActive(false);
  auto* generator = go->AddComponent<ReleaseNotesGenerator>();
  generator->settings = Settings("http://127.0.0.1:" + std::to_string(server_.port()));
  go->SetActive(true);
  // The text stays empty until the fetch ends, so it doubles as the finished signal.
  ASSERT_TRUE(WaitUntil([&] { return !generator->releaseNotes.empty(); }));
  EXPECT_EQ(generator->releaseNotes, "## Release Notes\n\n- Add the timer demo\n");
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "- Add the timer demo"), 1);
}

}  // namespace
}  // namespace crag
