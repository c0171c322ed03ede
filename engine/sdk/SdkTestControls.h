#pragma once
// What a test (or a developer on the debug panel) can make an SDK stand-in do with its next calls: answer (the
// default), fail, never answer, answer late, or answer from a worker thread the way the phone SDKs often do.

#include <string>

namespace engine {

struct SdkTestControls {
  bool failNext = false;        // the next call fails (one-shot)
  double delaySeconds = 0.0;    // callbacks arrive this many real seconds late
  bool neverComplete = false;   // calls never call back (a hung SDK)
  bool workerThread = false;    // raw callbacks run on a worker thread instead of the main thread
  std::string failureMessage = "Simulated failure";

  // Consumes failNext.
  [[nodiscard]] bool TakeFailNext() {
    const bool fail = failNext;
    failNext = false;
    return fail;
  }
};

}  // namespace engine
