/*
 * Turns a command line into one release-notes job and waits for its answer. Run sorts the
 * arguments, loads the settings and starts either the static fetch or a generator component, each
 * with a callback that stores the outcome in two local flags. RunUntil then ticks the world until
 * the callback has raised the finished flag or the time limit passes. The flags become the exit
 * code, so the callback has to set the result before the caller reads it.
 */
#include "tools/releasenotes/ReleaseNotesTool.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "devtools/releasenotes/ReleaseNotesGenerator.h"
#include "engine/core/World.h"

namespace releasenotes {
namespace {

// Runs frames until `finished` or the wall-clock limit; false when the limit came first.
bool RunUntil(engine::World& world, const bool& finished, double limitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  // `finished` is a reference to the caller's flag, which a callback sets, so it is read afresh on
  // every turn. It is tested before the clock: an answer that arrives in the last tick still
  // counts, even if the deadline passed meanwhile.
  while (!finished) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.Tick();
    // Gives the processor away between frames; without the pause the wait would spin at full load.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: releasenotes [--config FILE] generate\n"
         "       releasenotes [--config FILE] publish local|wiki|drive\n"
         "\n"
         "  generate  prints the release notes: the commits of the branch since lastBuildCommitHash, one\n"
         "            bullet each, read from the source-hosting service (every page).\n"
         "  publish   generates the notes afresh and publishes them: local writes ReleaseNotes.md in\n"
         "            localFolder; wiki posts a comment on page pageId of wikiSiteAddress; drive uploads\n"
         "            release_notes.txt into folderId (with accessToken, or one taken with refreshToken).\n"
         "            Nothing is published when the commits cannot be read.\n"
         "\n"
         "Settings: a JSON object in FILE (default ~/.config/crag/releasenotes.json, keep it chmod 600 and out\n"
         "of the repository) with the keys bitbucketApiHost, bitbucketUserName, bitbucketRepoSlug,\n"
         "bitbucketAccessToken, lastBuildCommitHash, branch, maxCommitPages, wikiSiteAddress, pageId,\n"
         "basicCredential, driveApiHost, tokenHost, accessToken, folderId, clientId, clientSecret,\n"
         "refreshToken, localFolder, requestTimeoutSeconds. Each text setting may instead come from the\n"
         "environment as CRAG_RELEASENOTES_<NAME> in upper snake case (CRAG_RELEASENOTES_BITBUCKET_ACCESS_TOKEN),\n"
         "which wins over the file. Hosts are https; plain http only to loopback. Credentials are never printed.\n"
         "Exit code 0 done, 1 failed, 2 usage.\n";
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path config = crag::ReleaseNotesSettings::DefaultFile();
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      out << Usage();
      return 0;
    }
    // A trailing --config without a value fails this test and lands in `words`, which then match
    // no command and end in the usage text with exit code 2. If the option is repeated, the last
    // file wins.
    if (args[i] == "--config" && i + 1 < args.size()) {
      config = args[++i];
    } else {
      words.push_back(args[i]);
    }
  }
  const bool generate = words.size() == 1 && words[0] == "generate";
  const bool publish = words.size() == 2 && words[0] == "publish" &&
                       (words[1] == "local" || words[1] == "wiki" || words[1] == "drive");
  if (!generate && !publish) {
    err << Usage();
    return 2;
  }
  // Loaded only after the command line has proved valid, so --help and usage errors work without a
  // settings file.
  std::optional<crag::ReleaseNotesSettings> settings = crag::ReleaseNotesSettings::Load(config);
  if (!settings) return 1;

  engine::World world(std::make_unique<engine::SteadyClock>());
  // Every page, and a token exchange, each within the request time-out.
  const double limit = settings->requestTimeoutSeconds * (settings->maxCommitPages + 3) + 5.0;
  bool finished = false;
  bool ok = false;
  if (generate) {
    // Notes reach `out` only after a successful fetch, so a failure leaves the output empty and
    // shows in the exit code.
    crag::ReleaseNotesGenerator::GenerateReleaseNotes(*settings, [&](bool fetched, const std::string& notes) {
      if (fetched) out << notes;
      ok = fetched;
      finished = true;
    });
  } else {
    engine::GameObject* holder = world.CreateGameObject("ReleaseNotes");
    holder->SetActive(false);  // its start would fetch once more
    auto* generator = holder->AddComponent<crag::ReleaseNotesGenerator>();
    // The component works from its own settings member, so it must be filled before a Release call
    // below.
    generator->settings = *settings;
    const auto done = [&](bool success, const std::string&) {
      ok = success;
      finished = true;
    };
    // The target was checked with the command line, so exactly one of these three calls runs.
    if (words[1] == "local") generator->ReleaseFileToLocal(done);
    if (words[1] == "wiki") generator->ReleaseFileToConfluence(done);
    if (words[1] == "drive") generator->ReleaseFileToGoogleDrive(done);
  }
  if (!RunUntil(world, finished, limit)) {
    err << "releasenotes: no answer in time\n";
    return 1;
  }
  return ok ? 0 : 1;
}

}  // namespace releasenotes
