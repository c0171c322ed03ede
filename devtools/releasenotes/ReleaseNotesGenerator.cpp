/*
 * Turns commit pages into release notes and hands them to a publisher. FetchCommitMessages starts
 * a walk in which FetchPage asks for one page, adds its messages to a shared CommitFetch and calls
 * itself from the reply while a next page is named. GenerateReleaseNotes puts the heading before
 * the resulting bullets. Start and GenerateAndPublish both store that text in the component, which
 * they look up again when the answer arrives, since it may be gone by then.
 */
#include "devtools/releasenotes/ReleaseNotesGenerator.h"

#include <memory>
#include <utility>
#include <vector>

#include "devtools/releasenotes/CommitMessages.h"
#include "devtools/releasenotes/ReleaseFileToConfluence.h"
#include "devtools/releasenotes/ReleaseFileToGoogleDrive.h"
#include "devtools/releasenotes/ReleaseFileToLocal.h"
#include "engine/app/Url.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"

namespace crag {
namespace {

// State of one walk over the pages. Each pending reply holds it by shared_ptr, and the settings
// are a copy, so the walk does not depend on the caller's objects staying alive or unchanged.
struct CommitFetch {
  ReleaseNotesSettings settings;
  std::function<void(std::optional<std::string>)> done;
  std::vector<std::string> messages;
  int pages = 0;
};

bool SameOrigin(const std::string& a, const std::string& b) {
  const std::optional<engine::Url> x = engine::Url::Parse(a);
  const std::optional<engine::Url> y = engine::Url::Parse(b);
  return x && y && x->scheme == y->scheme && x->host == y->host && x->port == y->port;
}

// Ends a walk without a result: messages gathered from earlier pages are dropped, so a partial
// list never passes for a complete one.
void Fail(const std::shared_ptr<CommitFetch>& fetch, const std::string& error) {
  engine::Log::Error("Failed to get commits from Bitbucket: " + Scrub(error, fetch->settings.Secrets()));
  fetch->done(std::nullopt);
}

void FetchPage(const std::shared_ptr<CommitFetch>& fetch, const std::string& url) {
  engine::WebRequest request = engine::WebRequest::Get(url);
  // If the header cannot be set, nothing is sent and `done` runs inside this call.
  if (!request.SetRequestHeader("Authorization", "Bearer " + fetch->settings.bitbucketAccessToken)) {
    Fail(fetch, "the access token is not a valid header value");
    return;
  }
  SendServiceRequest(std::move(request), fetch->settings, [fetch](const engine::WebRequest& reply,
                                                                  const std::string& error) {
    if (!error.empty()) return Fail(fetch, error);
    std::optional<CommitPage> page = ReadCommitPage(reply.text());
    if (!page) return Fail(fetch, "the answer is not a page of commits");
    fetch->messages.insert(fetch->messages.end(), page->messages.begin(), page->messages.end());
    ++fetch->pages;
    // No next address means this was the last page, and the bullets cover the messages of the
    // whole walk in the order they arrived.
    if (page->next.empty()) return fetch->done(CommitBullets(fetch->messages));
    // The next address comes from the reply, and FetchPage attaches the token to whatever it asks
    // for, so scheme, host and port must match the configured service before the walk goes on.
    if (!SameOrigin(page->next, fetch->settings.bitbucketApiHost)) {
      return Fail(fetch, "the next page lies on another host, which is not sent the token");
    }
    // The count already includes this page. With a limit of 20, the twentieth page's messages are
    // kept and its next address is not followed; this still counts as a successful fetch. The
    // first page is read whatever the limit.
    if (fetch->pages >= fetch->settings.maxCommitPages) {
      engine::Log::Warning("Release notes: more commits than {} pages; the older ones are left out",
                           fetch->settings.maxCommitPages);
      return fetch->done(CommitBullets(fetch->messages));
    }
    FetchPage(fetch, page->next);
  });
}

}  // namespace

// For user "my team", repository "app", hash "abc" and branch "feature/x" the path is
// /2.0/repositories/my%20team/app/commits?exclude=abc&branch=feature%2Fx. Without the encoding,
// the slash or an ampersand in a value could change the address's structure.
std::string ReleaseNotesGenerator::CommitsUrl(const ReleaseNotesSettings& s) {
  return s.bitbucketApiHost + "/2.0/repositories/" + PercentEncode(s.bitbucketUserName) + "/" +
         PercentEncode(s.bitbucketRepoSlug) + "/commits?exclude=" + PercentEncode(s.lastBuildCommitHash) +
         "&branch=" + PercentEncode(s.branch);
}

void ReleaseNotesGenerator::FetchCommitMessages(const ReleaseNotesSettings& settings,
                                                std::function<void(std::optional<std::string>)> done) {
  auto fetch = std::make_shared<CommitFetch>();
  fetch->settings = settings;
  fetch->done = std::move(done);
  // Both names are path segments of the address. This failure calls `done` before the function
  // returns, so callers must be ready for that.
  if (settings.bitbucketUserName.empty() || settings.bitbucketRepoSlug.empty()) {
    Fail(fetch, "bitbucketUserName and bitbucketRepoSlug must be set");
    return;
  }
  FetchPage(fetch, CommitsUrl(settings));
}

void ReleaseNotesGenerator::GenerateReleaseNotes(const ReleaseNotesSettings& settings, NotesDone done) {
  FetchCommitMessages(settings, [done = std::move(done)](std::optional<std::string> bullets) {
    // Only nullopt counts as a failed fetch; a bullet text that is present but empty still gives
    // true.
    done(bullets.has_value(), Heading + bullets.value_or(""));
  });
}

void ReleaseNotesGenerator::Start() {
  GenerateReleaseNotes(settings, [self = engine::Ref<ReleaseNotesGenerator>(this)](bool fetched,
                                                                                    const std::string& notes) {
    ReleaseNotesGenerator* generator = self.get();
    if (!generator) return;
    generator->releaseNotes = notes;
    if (fetched) engine::Log::Info(notes);
  });
}

void ReleaseNotesGenerator::GenerateAndPublish(Target target, PublishCallback done) {
  // An empty callback becomes one that does nothing, so the code below can call `done` untested,
  // and Once lets only the first report through.
  done = Once(done ? std::move(done) : [](bool, const std::string&) {});
  GenerateReleaseNotes(settings, [self = engine::Ref<ReleaseNotesGenerator>(this), target, done](
                                     bool fetched, const std::string& notes) {
    ReleaseNotesGenerator* generator = self.get();
    if (!generator) return done(false, "The release-notes generator is gone");
    generator->releaseNotes = notes;
    if (!fetched) {
      engine::Log::Error("Release notes not published: the commits could not be read");
      return done(false, "The commits could not be read");
    }
    // Shared by the wiki and drive publishers: logs the outcome, then passes it on.
    const auto report = [done](bool success, const std::string& message) {
      LogPublishResult(success, message);
      done(success, message);
    };
    switch (target) {
      // The crag:: prefix is needed because this class has methods with the publishers' names,
      // which hide the class names here.
      case Target::Wiki: crag::ReleaseFileToConfluence(generator->settings).PublishReleaseNotes(notes, report); break;
      case Target::Drive: crag::ReleaseFileToGoogleDrive(generator->settings).PublishReleaseNotes(notes, report); break;
      case Target::Local: {
        crag::ReleaseFileToLocal local(generator->settings);
        // The local publisher logs its own success, so this callback logs failures only instead of
        // using `report`, which would log the outcome again.
        local.PublishReleaseNotes(notes, [done](bool success, const std::string& message) {
          if (!success) engine::Log::Error(message);
          done(success, message);
        });
        break;
      }
    }
  });
}

void ReleaseNotesGenerator::ReleaseFileToConfluence(PublishCallback done) { GenerateAndPublish(Target::Wiki, std::move(done)); }
void ReleaseNotesGenerator::ReleaseFileToLocal(PublishCallback done) { GenerateAndPublish(Target::Local, std::move(done)); }
void ReleaseNotesGenerator::ReleaseFileToGoogleDrive(PublishCallback done) { GenerateAndPublish(Target::Drive, std::move(done)); }

}  // namespace crag
