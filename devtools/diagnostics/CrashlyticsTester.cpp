/*
 * Throws a test exception on a countdown and turns it into an error log line within the same
 * Update.
 */
#include "devtools/diagnostics/CrashlyticsTester.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace crag::devtools {

void CrashlyticsTester::Start() { frameCountdown = 0; }

void CrashlyticsTester::TickAndThrow() {
  if (frameCountdown <= 0) {
    // Reset before the throw, as nothing after it runs; a countdown left at 0 would throw every
    // frame.
    frameCountdown = QuietFrames;
    throw std::runtime_error(std::string(Message));
  }
  --frameCountdown;
}

void CrashlyticsTester::Update() {
  try {
    TickAndThrow();
  } catch (const std::exception& error) {
    engine::Log::Write(engine::LogLevel::Error, std::string("Exception: ") + error.what(), gameObject()->name());
  }
}

}  // namespace crag::devtools
