/*
 * Checks what each publisher sends or writes and how it reports the result. Raw servers record the
 * exact request text, while loopback servers play token, upload, comment and commit endpoints. The
 * HTTP publishers answer through a callback in a later frame, so those tests record an Outcome and
 * wait for it; the local file publisher answers within the call. The last two tests go through the
 * generator, which reads the commits first and publishes if that worked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "devtools/releasenotes/ReleaseFileToConfluence.h"
#include "devtools/releasenotes/ReleaseFileToGoogleDrive.h"
#include "devtools/releasenotes/ReleaseFileToLocal.h"
#include "devtools/releasenotes/ReleaseNotesGenerator.h"
#include "engine/io/Files.h"
#include "tests/devtools/releasenotes/RawRequestServer.h"
#include "tests/devtools/releasenotes/ReleaseNotesFixture.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/testkit/TempDir.h"

namespace crag {
namespace {

using testing::Outcome;

// The request's head up to the blank line, and its body.
std::pair<std::string, std::string> Split(const std::string& request) {
  // The head keeps the line end of its last header, which Headers relies on, and the body starts
  // after the blank line. "A: 1\r\n\r\nxy" gives "A: 1\r\n" and "xy".
  const std::size_t end = request.find("\r\n\r\n");
  return {request.substr(0, end + 2), request.substr(end + 4)};
}

// The header lines, in order, of the names given.
std::string Headers(const std::string& head, const std::vector<std::string>& names) {
  std::string out;
  // Skips the request line, which is not a header.
  std::size_t at = head.find("\r\n") + 2;
  while (at < head.size()) {
    // Needs a line end after each header. Without one, find returns npos, and adding 2 wraps the
    // position round to 1, so the loop would start over.
    const std::size_t end = head.find("\r\n", at);
    const std::string line = head.substr(at, end - at);
    // Output follows the order in the request, not the order of the names, so a comparison also
    // fixes the order of sending. A header that is absent leaves no line.
    for (const std::string& name : names) {
      if (line.starts_with(name + ": ")) out += line + "\n";
    }
    at = end + 2;
  }
  return out;
}

class Publishers : public testing::ReleaseNotesTest {};

TEST_F(Publishers, WikiCommentRequest) {
  testing::RawRequestServer raw("200 OK", R"({"id": "9"})");
  Outcome outcome;
  ReleaseFileToConfluence::PostReleaseNotesComment(Settings(raw.Base()), "## Release Notes\n\n- Keep <b> & co\n",
                                                   Record(outcome));
  EXPECT_EQ(outcome.calls, 0);  // never inside the call
  ASSERT_TRUE(WaitFor(outcome));
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.message, "Page updated successfully!");
  ASSERT_EQ(raw.Requests().size(), 1u);
  const auto [head, body] = Split(raw.Requests()[0]);
  EXPECT_TRUE(head.starts_with("POST /wiki/rest/api/content/12345/child/comment HTTP/1.1\r\n")) << head;
  // An exact match on these four names, so a missing, repeated or reordered one fails.
  EXPECT_EQ(Headers(head, {"Content-Type", "Authorization", "X-Atlassian-Token", "Origin"}),
            "Content-Type: application/json\nAuthorization: Basic " + testing::kBasicCredential +
                "\nX-Atlassian-Token: nocheck\nOrigin: http://localhost\n");
  // The notes are escaped twice: first as markup, so <b> and & become entities, then as JSON, so
  // each line break is a backslash and an n. This raw literal holds those two characters, not a
  // real line break.
  EXPECT_EQ(body, R"({"body":{"storage":{"value":"## Release Notes\n\n- Keep &lt;b&gt; &amp; co\n","representation":"storage"}}})");
}

TEST_F(Publishers, DriveUploadRequest) {
  struct Case {
    const char* notes;
  };
  // Empty notes are still uploaded, and the request then holds the metadata alone.
  for (const char* notes : {"abc", ""}) {
    testing::RawRequestServer raw("200 OK", R"({"id": "f1"})");
    Outcome outcome;
    ReleaseFileToGoogleDrive drive(Settings(raw.Base()));
    drive.UploadReleaseNotes(notes, Record(outcome));
    ASSERT_TRUE(WaitFor(outcome));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.message, "File uploaded successfully!");
    ASSERT_EQ(raw.Requests().size(), 1u);
    const auto [head, body] = Split(raw.Requests()[0]);
    EXPECT_TRUE(head.starts_with("POST /upload/drive/v3/files HTTP/1.1\r\n")) << head;
    EXPECT_EQ(Headers(head, {"Content-Type", "Authorization"}),
              "Content-Type: application/json\nAuthorization: Bearer " + testing::kDriveToken + "\n");
    // The notes follow the closing brace of the metadata directly, with no separator.
    EXPECT_EQ(body, std::string(R"({"name":"release_notes.txt","parents":["folder42"],"mimeType":"text/plain"})") + notes);
  }
}

TEST_F(Publishers, TokenExchangeRequest) {
  testing::RawRequestServer raw("200 OK", R"({"access_token": "fresh", "token_type": "Bearer", "expires_in": 3599})");
  std::optional<std::string> token;
  bool done = false;
  // The uploader is a temporary that is gone after this statement, while the answer may arrive
  // later, so the pending request must not depend on it. The flag is separate from the token
  // because a failure would also call back, with no token.
  ReleaseFileToGoogleDrive(Settings(raw.Base())).GetAccessToken([&](std::optional<std::string> t) {
    token = std::move(t);
    done = true;
  });
  ASSERT_TRUE(WaitUntil([&] { return done; }));
  EXPECT_EQ(token.value_or("?"), "fresh");
  ASSERT_EQ(raw.Requests().size(), 1u);
  const auto [head, body] = Split(raw.Requests()[0]);
  EXPECT_TRUE(head.starts_with("POST /token HTTP/1.1\r\n")) << head;
  // Authorization is asked for as well, so its absence here shows that the exchange sends no such
  // header.
  EXPECT_EQ(Headers(head, {"Content-Type", "Authorization"}), "Content-Type: application/x-www-form-urlencoded\n");
  // Form encoding writes a space as + and a real plus as %2B. The secret's &, = and % are escaped
  // too, so they cannot end a field or start another.
  EXPECT_EQ(body, "refresh_token=1%2F%2Frefresh-SECRET+token&client_id=client-id&client_secret=client-SECRET-%26%3D%2B%25"
                  "&grant_type=refresh_token");
}

TEST_F(Publishers, DriveTakesAFreshTokenWhenItHasNone) {
  testing::LoopbackServer server;
  std::string form;
  std::string bearer;
  server.server().Post("/token", [&](const httplib::Request& req, httplib::Response& res) {
    form = req.body;
    res.set_content(R"({"access_token": "fresh-access", "token_type": "Bearer", "expires_in": 3599})", "application/json");
  });
  server.server().Post("/upload/drive/v3/files", [&](const httplib::Request& req, httplib::Response& res) {
    bearer = req.get_header_value("Authorization");
    res.set_content("{}", "application/json");
  });
  server.Start();
  ReleaseNotesSettings settings = Settings("http://127.0.0.1:" + std::to_string(server.port()));
  // With no access token, publishing first trades the refresh token for one and then uploads.
  settings.accessToken.clear();
  Outcome outcome;
  ReleaseFileToGoogleDrive(settings).PublishReleaseNotes("notes", Record(outcome));
  ASSERT_TRUE(WaitFor(outcome));
  EXPECT_TRUE(outcome.success) << outcome.message;
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(form, "refresh_token=1%2F%2Frefresh-SECRET+token&client_id=client-id&client_secret=client-SECRET-%26%3D%2B%25"
                  "&grant_type=refresh_token");
  // The upload carries the token from the exchange's answer, which shows that the two steps are
  // chained.
  EXPECT_EQ(bearer, "Bearer fresh-access");
}

TEST_F(Publishers, ServiceFailuresCallBackOnceWithTheError) {
  testing::LoopbackServer server;
  // The same refusal is set up for the comment, upload and token endpoints, so one host setting
  // makes all three operations fail alike.
  for (int status : {401, 404, 500}) {
    const std::string prefix = "/" + std::to_string(status);
    const auto fail = [status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(R"({"message": "denied"})", "application/json");
    };
    server.server().Post(prefix + "/wiki/rest/api/content/12345/child/comment", fail);
    server.server().Post(prefix + "/upload/drive/v3/files", fail);
    server.server().Post(prefix + "/token", fail);
  }
  // The pattern catches any path under /hang, and the handler holds the request until the client's
  // timeout of half a second fires.
  server.server().Post(R"(/hang/.*)", [&](const httplib::Request&, httplib::Response&) { server.Stall(); });
  server.Start();
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
  struct Case {
    std::string host;
    const char* errorPart;
  };
  const Case cases[] = {{base + "/401", "401"},
                        {base + "/404", "404"},
                        {base + "/500", "500"},
                        {base + "/hang", "timeout"},
                        {"http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort()), "onnect"},
                        {"http://wiki.example", "plain http"}};
  for (const Case& c : cases) {
    ReleaseNotesSettings settings = Settings(c.host);
    settings.requestTimeoutSeconds = 0.5f;
    Outcome wiki;
    Outcome drive;
    Outcome refreshed;
    ReleaseFileToConfluence::PostReleaseNotesComment(settings, "notes", Record(wiki));
    ReleaseFileToGoogleDrive(settings).UploadReleaseNotes("notes", Record(drive));
    // Clearing the token moves the failure of the third operation to the token exchange, which
    // logs its own message.
    settings.accessToken.clear();
    ReleaseFileToGoogleDrive(settings).PublishReleaseNotes("notes", Record(refreshed));
    // Each operation has to report exactly once, even though the three run at the same time.
    for (Outcome* o : {&wiki, &drive, &refreshed}) {
      ASSERT_TRUE(WaitFor(*o)) << c.host;
      EXPECT_EQ(o->calls, 1) << c.host;
      EXPECT_FALSE(o->success) << c.host;
    }
    EXPECT_NE(wiki.message.find(c.errorPart), std::string::npos) << c.host << ": " << wiki.message;
    EXPECT_NE(drive.message.find(c.errorPart), std::string::npos) << c.host << ": " << drive.message;
    EXPECT_TRUE(log().Contains("Failed to get access token using refresh token: ")) << c.host;
  }
}

TEST_F(Publishers, BadSettingsAreRefusedUnasked) {
  testing::RawRequestServer raw;
  // The settings are rebuilt before each call, so each refusal comes from one bad value: a page id
  // with slashes, no token of either kind, or a credential with a line break that would begin a
  // new header.
  ReleaseNotesSettings settings = Settings(raw.Base());
  settings.pageId = "1/../../admin";
  Outcome wiki;
  ReleaseFileToConfluence::PostReleaseNotesComment(settings, "notes", Record(wiki));
  settings = Settings(raw.Base());
  settings.accessToken.clear();
  settings.refreshToken.clear();
  Outcome drive;
  ReleaseFileToGoogleDrive(settings).PublishReleaseNotes("notes", Record(drive));
  settings = Settings(raw.Base());
  settings.basicCredential = "abc\r\nX-Injected: 1";
  Outcome header;
  ReleaseFileToConfluence::PostReleaseNotesComment(settings, "notes", Record(header));
  // A refusal is still reported through the callback, so the caller need not tell it from a failed
  // request.
  for (Outcome* o : {&wiki, &drive, &header}) {
    ASSERT_TRUE(WaitFor(*o));
    EXPECT_EQ(o->calls, 1);
    EXPECT_FALSE(o->success);
  }
  EXPECT_TRUE(raw.Requests().empty());
}

TEST_F(Publishers, DefaultCallbackLogsTheOutcome) {
  testing::RawRequestServer raw;
  // Without a callback the outcome goes to the log. The comment publisher also logs the words
  // "File uploaded successfully!", not those passed to a callback in the comment test.
  ReleaseFileToConfluence(Settings(raw.Base())).PublishReleaseNotes("notes");
  ASSERT_TRUE(WaitUntil([&] { return log().Contains("File uploaded successfully!"); }));
  ReleaseNotesSettings refused = Settings("http://wiki.example");
  ReleaseFileToGoogleDrive(refused).PublishReleaseNotes("notes");
  ASSERT_TRUE(WaitUntil([&] { return log().Count(engine::LogLevel::Error) == 1; }));
  // The log is not cleared in between, so a count of 1 shows that the refused upload added no
  // success line.
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "File uploaded successfully!"), 1);
}

TEST_F(Publishers, LocalFile) {
  crag::testing::TempDir dir;
  ReleaseNotesSettings settings = Settings("https://unused.example");
  settings.localFolder = dir.path().string();
  ReleaseFileToLocal local(settings);
  EXPECT_EQ(local.filePath, dir.path() / "ReleaseNotes.md");
  // The same publisher writes three times: each text replaces the one before, and the empty one
  // leaves an empty file.
  for (const char* notes : {"## Release Notes\n\n- first\n", "## Release Notes\n\n- second\n", ""}) {
    log().Clear();
    local.PublishReleaseNotes(notes);
    // The "?" stands for a file that could not be read, which keeps it apart from an empty one.
    EXPECT_EQ(engine::ReadFile(local.filePath).value_or("?"), notes);
    EXPECT_EQ(log().Count(engine::LogLevel::Info, "Release notes saved to local file"), 1);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }

  // The folder does not exist, and publishing reports failure instead of creating it.
  settings.localFolder = (dir.path() / "missing").string();
  ReleaseFileToLocal nowhere(settings);
  log().Clear();
  Outcome outcome;
  nowhere.PublishReleaseNotes("notes", Record(outcome));
  // No wait is needed, because the callback has run by the time the call returns.
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.success);
  EXPECT_FALSE(log().Contains("Release notes saved to local file"));
}

TEST_F(Publishers, NothingIsPublishedWhenTheCommitsCannotBeRead) {
  testing::LoopbackServer server;
  std::atomic<int> comments{0};
  server.server().Get(R"(/2.0/.*)", [](const httplib::Request&, httplib::Response& res) { res.status = 401; });
  server.server().Post(R"(/wiki/.*)", [&](const httplib::Request&, httplib::Response& res) {
    ++comments;
    res.set_content("{}", "application/json");
  });
  server.Start();
  crag::testing::TempDir dir;
  engine::GameObject* go = world().CreateGameObject("ReleaseNotes");
  // The object is never activated, so the requests come from the two explicit calls below and not
  // from the component starting.
  go->SetActive(false);
  auto* generator = go->AddComponent<ReleaseNotesGenerator>();
  generator->settings = Settings("http://127.0.0.1:" + std::to_string(server.port()));
  generator->settings.localFolder = dir.path().string();
  Outcome wiki;
  Outcome local;
  // The second call is made without waiting for the first, and each still has to reach its own
  // callback.
  generator->ReleaseFileToConfluence(Record(wiki));
  generator->ReleaseFileToLocal(Record(local));
  ASSERT_TRUE(WaitFor(wiki));
  ASSERT_TRUE(WaitFor(local));
  EXPECT_FALSE(wiki.success);
  EXPECT_FALSE(local.success);
  // The refused commit request stops both publishers early: no comment is posted and no file is
  // written, although the generator keeps the bare heading.
  EXPECT_EQ(comments.load(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ReleaseNotes.md"));
  EXPECT_EQ(generator->releaseNotes, "## Release Notes\n\n");
}

TEST_F(Publishers, TheGeneratorPublishesFreshNotes) {
  testing::LoopbackServer server;
  std::string comment;
  server.server().Get(R"(/2.0/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"values": [{"message": "Spline tools"}]})", "application/json");
  });
  server.server().Post(R"(/wiki/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    comment = req.body;
    res.set_content("{}", "application/json");
  });
  server.Start();
  engine::GameObject* go = world().CreateGameObject("ReleaseNotes");
  go->SetActive(false);
  auto* generator = go->AddComponent<ReleaseNotesGenerator>();
  generator->settings = Settings("http://127.0.0.1:" + std::to_string(server.port()));
  Outcome wiki;
  // One call does both steps: it fetches the commits, stores the notes in the component, then
  // posts them.
  generator->ReleaseFileToConfluence(Record(wiki));
  ASSERT_TRUE(WaitFor(wiki));
  EXPECT_TRUE(wiki.success) << wiki.message;
  EXPECT_EQ(generator->releaseNotes, "## Release Notes\n\n- Spline tools\n");
  // Matches the JSON as sent, with line breaks in escaped form, so the posted text is the one just
  // fetched.
  EXPECT_NE(comment.find(R"("value":"## Release Notes\n\n- Spline tools\n")"), std::string::npos) << comment;
}

}  // namespace
}  // namespace crag
