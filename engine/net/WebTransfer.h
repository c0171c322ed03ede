#pragma once
// What crosses between the main thread and the web worker: a request copied out of its WebRequest when it is
// sent, and the response the worker hands back. Neither side touches the other's objects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebForm.h"

namespace engine {

enum class WebRequestResult : std::uint8_t {
  InProgress,
  Success,
  ConnectionError,      // no answer: refused, unresolved, TLS failure, time-out, aborted
  ProtocolError,        // the server answered with an HTTP error status (responseCode() says which)
  DataProcessingError,  // the answer could not be used: over the size cap, not an image
};

// Pixels of a downloaded image: RGBA8, row 0 at the bottom.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct WebJob {
  std::uint64_t id = 0;
  std::string method;
  std::string url;
  std::vector<WebHeader> headers;
  std::string body;
  bool hasBody = false;
  long timeoutMs = 0;
  long connectTimeoutMs = 0;
  std::size_t maxBytes = 0;
  long maxRedirects = 0;
  std::string userAgent;
  std::string caBundlePath;
  bool decodeImage = false;
};

struct WebResponse {
  WebRequestResult result = WebRequestResult::ConnectionError;
  long responseCode = 0;
  std::string error;
  std::string body;
  std::vector<WebHeader> headers;
  DecodedImage image;
};

}  // namespace engine
