#pragma once
// A world with the release-notes settings pointed at loopback servers, secrets that must never show up, and a
// scan of every captured log line for them when the test ends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devtools/releasenotes/Base64.h"
#include "devtools/releasenotes/ReleaseNotesSettings.h"
#include "devtools/releasenotes/ServiceRequest.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

inline const std::string kBitbucketToken = "bb-SECRET-0123456789abcdef";
inline const std::string kWikiApiToken = "wiki-SECRET-api-token";
inline const std::string kBasicCredential = EncodeBase64("dev@example.com:" + kWikiApiToken);
inline const std::string kDriveToken = "ya29.drive-SECRET-access";
inline const std::string kClientSecret = "client-SECRET-&=+%";
inline const std::string kRefreshToken = "1//refresh-SECRET token";

// Every form in which a secret could leak.
inline std::vector<std::string> SecretForms() {
  std::vector<std::string> forms;
  for (const std::string& s : {kBitbucketToken, kBasicCredential, kDriveToken, kClientSecret, kRefreshToken}) {
    forms.push_back(s);
    forms.push_back(PercentEncode(s));
    forms.push_back(EncodeBase64(s));
  }
  forms.push_back(kWikiApiToken);
  forms.push_back("dev@example.com:" + kWikiApiToken);
  return forms;
}

inline void ExpectNoSecret(const std::string& text, const std::string& where) {
  for (const std::string& secret : SecretForms()) {
    EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds a secret: " << text;
  }
}

struct Outcome {
  int calls = 0;
  bool success = false;
  std::string message;
};

class ReleaseNotesTest : public EngineTest {
 protected:
  void TearDown() override {
    for (const engine::LogLine& line : log().Lines()) ExpectNoSecret(line.text, "a log line");
    for (const std::string& message : messages_) ExpectNoSecret(message, "a callback message");
    EngineTest::TearDown();
  }

  // Every host at `base` (a loopback server).
  static ReleaseNotesSettings Settings(const std::string& base) {
    ReleaseNotesSettings s;
    s.bitbucketApiHost = base;
    s.bitbucketUserName = "team";
    s.bitbucketRepoSlug = "repo";
    s.bitbucketAccessToken = kBitbucketToken;
    s.lastBuildCommitHash = "0123456789abcdef0123456789abcdef01234567";
    s.wikiSiteAddress = base;
    s.pageId = "12345";
    s.basicCredential = kBasicCredential;
    s.driveApiHost = base;
    s.tokenHost = base;
    s.accessToken = kDriveToken;
    s.folderId = "folder42";
    s.clientId = "client-id";
    s.clientSecret = kClientSecret;
    s.refreshToken = kRefreshToken;
    s.requestTimeoutSeconds = 2.f;
    return s;
  }

  PublishCallback Record(Outcome& outcome) {
    return [this, &outcome](bool success, const std::string& message) {
      messages_.push_back(message);
      ++outcome.calls;
      outcome.success = success;
      outcome.message = message;
    };
  }
  // Runs frames until the outcome arrives, then a few more so that a second call would show.
  bool WaitFor(const Outcome& outcome) {
    const bool arrived = PumpUntil(world(), [&] { return outcome.calls > 0; });
    Frames(5);
    return arrived;
  }
  bool WaitUntil(const std::function<bool()>& done) { return PumpUntil(world(), done); }

 private:
  std::vector<std::string> messages_;  // every callback message, scanned at the end
};

}  // namespace crag::testing
