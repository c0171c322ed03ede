#pragma once
// One request of the release-notes tool to a service: the address checked (https, or http to loopback), the
// tool's time-out, and an outcome that arrives exactly once on the main thread, never inside the sending call,
// with an error text scrubbed of every secret.

#include <functional>
#include <string>

#include "devtools/releasenotes/ReleaseNotesSettings.h"
#include "engine/net/WebRequest.h"

namespace crag {

using PublishCallback = std::function<void(bool success, const std::string& message)>;

// `done(request, error)`: error is empty on success.
using RequestDone = std::function<void(const engine::WebRequest& request, const std::string& error)>;

// `request` must not have been sent. A refused address fails without being asked.
void SendServiceRequest(engine::WebRequest request, const ReleaseNotesSettings& settings, RequestDone done);

// Calls `callback(false, message)` on the next frame of the current world (at once when none runs).
void ReportLater(PublishCallback callback, std::string message);

// A callback that forwards its first call only; later calls do nothing.
[[nodiscard]] PublishCallback Once(PublishCallback callback);

}  // namespace crag
