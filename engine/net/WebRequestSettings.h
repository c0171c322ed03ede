#pragma once
// Defaults every web request starts from; a request may override its own time-out and size cap. TLS peer and
// host verification is always on and has no setting; caBundlePath only adds trust (a test's own CA).

#include <cstddef>
#include <string>

namespace engine {

struct WebRequestSettings {
  float timeoutSeconds = 15.f;          // the whole request, connect to last byte
  float connectTimeoutSeconds = 10.f;
  std::size_t maxResponseBytes = 16u * 1024u * 1024u;
  int maxRedirects = 5;                 // http and https only
  std::string userAgent;                // empty: "Crag/<version>"
  std::string caBundlePath;             // empty: the system's CA store
};

}  // namespace engine
