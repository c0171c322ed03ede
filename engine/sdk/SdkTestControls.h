#pragma once
// What a test (or a developer on the debug panel) can make an SDK stand-in do with its next calls.

#include <string>

namespace engine {

struct SdkTestControls {
  bool failNext = false;        // the next call fails (one-shot)
  double delaySeconds = 0.0;    // callbacks arrive this many real seconds late
  bool neverComplete = false;   // calls never call back (a hung SDK)
  std::string failureMessage = "Simulated failure";

  // Consumes failNext.
  [[nodiscard]] bool TakeFailNext() {
    const bool fail = failNext;
    failNext = false;
    return fail;
  }
};

}  // namespace engine
