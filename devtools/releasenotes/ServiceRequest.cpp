/*
 * Checks and sends one request, and turns its outcome into a single error text that is empty on
 * success.
 */
#include "devtools/releasenotes/ServiceRequest.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/app/Url.h"
#include "engine/core/World.h"
#include "engine/net/MainThreadDispatcher.h"

namespace crag {
namespace {

// Posting keeps the callback out of the caller's own call; without a world there is no dispatcher,
// so the task runs at once.
void RunLater(std::function<void()> task) {
  if (engine::World* world = engine::World::TryCurrent()) {
    world->System<engine::MainThreadDispatcher>().Post(std::move(task));
  } else {
    task();
  }
}

}  // namespace

void SendServiceRequest(engine::WebRequest request, const ReleaseNotesSettings& settings, RequestDone done) {
  if (const std::string problem = CheckRequestAddress(request.url()); !problem.empty()) {
    std::string error = "Refused address " + Scrub(engine::RedactUrl(request.url()), settings.Secrets()) + ": " + problem;
    RunLater([request, done = std::move(done), error = std::move(error)] { done(request, error); });
    return;
  }
  request.SetTimeout(settings.requestTimeoutSeconds);
  // The secrets are copied into the callback because the settings reference may no longer be valid
  // when the reply arrives.
  request.SendWebRequest([done = std::move(done), secrets = settings.Secrets()](const engine::WebRequest& finished) {
    std::string error;
    if (finished.result() != engine::WebRequestResult::Success) {
      // Receivers tell failure from success by a non-empty text, so a failure without a message
      // gets one.
      error = Scrub(finished.error().empty() ? "Request failed" : finished.error(), secrets);
    }
    done(finished, error);
  });
}

void ReportLater(PublishCallback callback, std::string message) {
  RunLater([callback = std::move(callback), message = std::move(message)] { callback(false, message); });
}

PublishCallback Once(PublishCallback callback) {
  // Copies of the returned function share this one slot, so a call through one copy uses up the
  // others.
  auto pending = std::make_shared<PublishCallback>(std::move(callback));
  return [pending](bool success, const std::string& message) {
    // The slot is emptied before the call, so a call made from inside the callback does nothing.
    PublishCallback call = std::move(*pending);
    *pending = nullptr;
    if (call) call(success, message);
  };
}

}  // namespace crag
