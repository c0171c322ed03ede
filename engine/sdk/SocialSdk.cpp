/*
 * Records app events once Init has completed; the completion may run on a worker thread, which is
 * why initialized_ is atomic.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

SocialSdk& SocialSdk::Current() { return World::Current().System<SocialSdk>(); }

void SocialSdk::Init(InitCallback onInitComplete, HideCallback onHideUnity) {
  ++initCalls_;
  (void)onHideUnity;  // the desktop never covers the game
  const bool ok = !callbacks_.controls().TakeFailNext();
  callbacks_.ScheduleRaw([this, ok, done = std::move(onInitComplete)] {
    // Stored before done runs, so the completion already sees the result. A failed Init leaves an
    // earlier success in place.
    if (ok) initialized_.store(true);
    if (done) done();
  });
}

void SocialSdk::LogAppEvent(std::string_view name) {
  if (!IsInitialized()) {
    Log::Warning("Social SDK: app event '{}' before initialisation; ignored", name);
    return;
  }
  appEvents_.emplace_back(name);
  while (appEvents_.size() > kMaxRecords) appEvents_.pop_front();
}

}  // namespace engine
