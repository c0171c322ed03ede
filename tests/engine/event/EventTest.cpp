// Raise semantics: subscription order, the list as it was when raised, and unsubscription at any time.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "tests/testkit/EngineTest.h"

namespace {

using ::testing::ElementsAre;

// Ends two subscriptions in two ways: b by destroying its handle, a by calling reset() on a handle
// that lives on. Either way the listener hears nothing more, so the third raise reaches nobody.
TEST(EventTest, ListenersRunInSubscriptionOrderAndStopWhenTheirSubscriptionGoes) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  engine::Subscription a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  auto b = std::make_unique<engine::Subscription>(event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); }));
  event.Invoke(1);
  b.reset();
  event.Invoke(2);
  a.reset();
  event.Invoke(3);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2"));
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventTest, RaiseUsesTheListAsItWasWhenRaised) {
  engine::Event<> event;
  std::vector<std::string> calls;
  // Both handles must exist before the first listener is made, because its lambda captures them by
  // reference. They stay inactive until something is assigned to them.
  engine::Subscription late, second;
  engine::Subscription first = event.Subscribe([&] {
    calls.push_back("first");
    // The guard keeps the second raise from subscribing "late" again. A listener added here misses
    // the raise in progress, so the raises give first, second and then first, late.
    if (!late.active()) late = event.Subscribe([&] { calls.push_back("late"); });
    second.reset();  // removed during the raise: still called by this raise
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "second"));
  calls.clear();
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST(EventTest, ListenerWhoseHandleIsDestroyedDuringRaiseIsSkipped) {
  engine::Event<> event;
  std::vector<std::string> calls;
  auto victim = std::make_unique<std::string>("victim");
  std::unique_ptr<engine::Subscription> victimSub;
  // This listener has to be subscribed before the victim's so that it runs first. Unlike reset()
  // on a living handle, destroying the Subscription takes effect within the current raise;
  // otherwise the victim's lambda would dereference a null unique_ptr.
  engine::Subscription killer = event.Subscribe([&] {
    victimSub.reset();  // its holder goes away: what it captured may be gone too
    victim.reset();
  });
  victimSub = std::make_unique<engine::Subscription>(event.Subscribe([&] { calls.push_back(*victim); }));
  event.Invoke();
  EXPECT_TRUE(calls.empty());
}

TEST(EventTest, SubscriptionMayOutliveItsEventAndCopiesAreEmpty) {
  engine::Subscription sub;
  {
    engine::Event<int> event;
    sub = event.Subscribe([](int) {});
    // Neither copy duplicates a subscription: the copied event starts without listeners and the
    // copied handle is inactive, so one handle stays in charge of one listener.
    engine::Event<int> copy = event;
    EXPECT_EQ(copy.ListenerCount(), 0u);
    engine::Subscription copiedSub = sub;
    EXPECT_FALSE(copiedSub.active());
  }
  EXPECT_FALSE(sub.active());
  sub.reset();  // no crash after the event is gone
}

TEST(EventTest, ListenersMayRaiseTheSameEventAgain) {
  engine::Event<int> event;
  std::vector<int> seen;
  engine::Subscription s = event.Subscribe([&](int depth) {
    seen.push_back(depth);
    // Each nested raise adds one to depth and the recursion ends at 3, giving 1, 2, 3.
    if (depth < 3) event.Invoke(depth + 1);
  });
  event.Invoke(1);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

class OwnedListenerTest : public crag::testing::EngineTest {};

class Listener : public engine::Behaviour {
 public:
  std::vector<std::string>* calls = nullptr;
};

TEST_F(OwnedListenerTest, RemovedListenerOfADestroyedOwnerIsNotCalled) {
  engine::Event<> event;
  std::vector<std::string> calls;
  auto* listener = world().CreateGameObject("l")->AddComponent<Listener>();
  engine::Subscription owned;
  engine::Subscription killer = event.Subscribe([&] {
    // reset() alone would still let this raise call the listener. The owner key passed to
    // Subscribe is what lets the event skip it once the owner is destroyed.
    owned.reset();
    world().DestroyNow(*listener->gameObject());
  });
  owned = event.Subscribe([&] { calls.push_back("called"); }, listener->Key());
  event.Invoke();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
