/*
 * Answers a tracking request through callbacks_, fixing the answer when asked and publishing it
 * when the callback runs.
 */
#include "engine/sdk/TrackingConsent.h"

#include "engine/core/World.h"

namespace engine {

TrackingConsent& TrackingConsent::Current() { return World::Current().System<TrackingConsent>(); }

void TrackingConsent::RequestAuthorization(std::function<void(TrackingAuthorization)> onAnswered) {
  const TrackingAuthorization answer =
      callbacks_.controls().TakeFailNext() ? TrackingAuthorization::Denied : TrackingAuthorization::Authorized;
  callbacks_.ScheduleRaw([this, answer, onAnswered = std::move(onAnswered)] {
    // Stored first, so a handler that calls Status() reads the new answer.
    status_.store(answer);
    if (onAnswered) onAnswered(answer);
  });
}

}  // namespace engine
