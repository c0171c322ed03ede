#pragma once
// Release notes from the commit history: the commits of the settings' branch since the previous build's commit,
// asked of the source-hosting service (REST API 2.0, every page followed up to maxCommitPages), turned into
// "## Release Notes\n\n" and one "- message\n" bullet per commit. A developer component: when it starts it
// generates the notes into `releaseNotes` and logs them; its three publish operations generate afresh and hand
// the notes to a wiki page, the drive or a local file. Nothing in the game calls it.
//
// The fetch is asynchronous: its answer arrives on the main thread and the frame keeps running meanwhile. A
// failed fetch is reported as such and nothing is published. The access token is never logged.

#include <functional>
#include <optional>
#include <string>

#include "devtools/releasenotes/ReleaseNotesSettings.h"
#include "devtools/releasenotes/ServiceRequest.h"
#include "engine/core/Behaviour.h"

namespace crag {

class ReleaseNotesGenerator : public engine::Behaviour {
 public:
  static constexpr const char* Heading = "## Release Notes\n\n";

  // `fetched` false: the commits could not be read (the error is logged); `notes` then holds the heading alone.
  using NotesDone = std::function<void(bool fetched, const std::string& notes)>;

  void Start() override;

  // Each call asks the service anew.
  static void GenerateReleaseNotes(const ReleaseNotesSettings& settings, NotesDone done);
  // The bullets, or nullopt after the error line "Failed to get commits from Bitbucket: " + the error.
  static void FetchCommitMessages(const ReleaseNotesSettings& settings,
                                  std::function<void(std::optional<std::string> bullets)> done);
  // The first page's address, every inserted value percent-encoded.
  [[nodiscard]] static std::string CommitsUrl(const ReleaseNotesSettings& settings);

  // Generate, keep the text in `releaseNotes`, publish. `done` (may be empty) runs once when the publisher has
  // reported, or with false when the fetch failed.
  void ReleaseFileToConfluence(PublishCallback done = {});
  void ReleaseFileToLocal(PublishCallback done = {});
  void ReleaseFileToGoogleDrive(PublishCallback done = {});

  ReleaseNotesSettings settings;
  std::string releaseNotes;

 private:
  enum class Target : std::uint8_t { Wiki, Local, Drive };
  void GenerateAndPublish(Target target, PublishCallback done);
};

}  // namespace crag
