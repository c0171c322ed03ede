/*
 * Answers game code's questions about the running application and passes links on to a browser.
 * Most calls forward to the current World, DataPaths or Reachability. OpenURL parses the link,
 * refuses what is not http or https, and gives the rest to a replaceable opener, which by default
 * starts a separate process.
 */
#include "engine/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/app/Reachability.h"
#include "engine/app/Url.h"
#include "engine/core/World.h"
#include "engine/io/DataPaths.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

// The desktop's browser through xdg-open, with the URL as a plain argument: no shell ever sees it.
bool OpenWithSystemBrowser(const std::string& url) {
  if (Application::isHeadless()) {
    Log::Info("OpenURL: not opening {} in a headless run", RedactUrl(url));
    return false;
  }
  // argv needs writable char pointers, so the program name lives in a local string rather than a
  // literal.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself instead of setting errno, hence strerror(error)
  // below.
  const int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warning("OpenURL: cannot start xdg-open: {}", std::strerror(error));
    return false;
  }
  // Reap it without holding up the frame; xdg-open exits once it has handed the URL on.
  std::thread([pid] {
    int status = 0;
    // Without a wait the finished child would stay behind as a zombie. A signal can interrupt the
    // wait, so EINTR tries again; any other failure ends the thread.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  // True says only that the process was started; its exit status is not looked at.
  return true;
}

// Returns a reference to the one stored opener, so SetUrlOpener can replace it in place.
Application::UrlOpener& CurrentOpener() {
  static Application::UrlOpener opener = OpenWithSystemBrowser;
  return opener;
}

}  // namespace

void Application::Quit() {
  // Without a current World this does nothing.
  if (World* world = World::TryCurrent()) world->Quit();
}

bool Application::isPlaying() { return World::TryCurrent() != nullptr; }

std::string Application::persistentDataPath() { return DataPaths::PersistentDataPath().string(); }

const std::string& Application::version() {
  static const std::string v = "0.1.0";
  return v;
}

const std::string& Application::identifier() {
  static const std::string id = "com.norvane.crag";
  return id;
}

const std::string& Application::productName() {
  static const std::string name = "Crag";
  return name;
}

NetworkReachability Application::internetReachability() { return Reachability::Current(); }

bool Application::OpenURL(std::string_view url) {
  const std::optional<Url> parsed = Url::Parse(url);
  if (!parsed || !parsed->IsHttp()) {
    // Logs the scheme at most, never the link's own text.
    Log::Warning("OpenURL refused {}: only http and https links are opened",
                 parsed ? "a " + parsed->scheme + " link" : std::string("a malformed link"));
    return false;
  }
  // The opener gets the caller's text as it came, not one rebuilt from the parsed parts.
  return CurrentOpener()(std::string(url));
}

Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
  // Moving out leaves the stored opener in an unspecified state, so the next line has to assign it
  // in both cases.
  UrlOpener previous = std::move(CurrentOpener());
  CurrentOpener() = opener ? std::move(opener) : UrlOpener(OpenWithSystemBrowser);
  return previous;
}

}  // namespace engine
