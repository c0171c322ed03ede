#pragma once
// The shared state behind WebRequest handles: the request as built, then the outcome. Main thread only; the
// worker gets a copy of the request (WebJob) and hands back a WebResponse, so it never touches this object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebTransfer.h"
#include "engine/routine/Waits.h"

namespace engine {

class Texture2D;
class WebRequest;
class WebRequestSystem;

class WebRequestState final : public AsyncOperationState {
 public:
  // The request; fixed once sent.
  std::string method;
  std::string url;
  std::vector<WebHeader> headers;
  std::string body;
  bool hasBody = false;
  float timeoutSeconds = 0.f;         // 0: the settings' default
  std::size_t maxResponseBytes = 0;   // 0: the settings' default
  bool decodeImage = false;

  // In flight.
  bool sent = false;
  std::uint64_t id = 0;
  WebRequestSystem* system = nullptr;
  std::weak_ptr<void> systemAlive;    // guards `system`
  std::function<void(const WebRequest&)> onComplete;

  // The outcome, once isDone().
  WebResponse response{WebRequestResult::InProgress};
  std::shared_ptr<Texture2D> texture;
};

}  // namespace engine
