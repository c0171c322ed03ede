#pragma once
// Internal: turns the touching collider pairs of each step into Enter/Stay/Exit callbacks, each Enter and Exit
// exactly once per contact. Pairs are keyed by the colliders' creation order, so callbacks run in a repeatable
// order. Callbacks may disable or destroy colliders: a pair whose collider goes away ends with its Exit at that
// moment, and its pending Stay is dropped. All buffers are reused: no allocation per step in steady state.

#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class World;
}  // namespace engine

namespace engine::detail {

class ContactTracker {
 public:
  explicit ContactTracker(World& world);

  // Reads the touching pairs of the step just simulated.
  void Gather(btDispatcher& dispatcher);
  // Sends the callbacks of the last Gather.
  void Dispatch();
  // Ends every pair of `collider` now (it is being disabled or destroyed); `formerBody` is the body it was
  // attached to, whose object also hears the Exit.
  void EndPairsOf(const Collider& collider, Rigidbody* formerBody);
  [[nodiscard]] bool IsBusy() const { return busy_ > 0; }
  // Drops every pair without callbacks (world teardown).
  void Clear();

 private:
  enum class EventKind : std::uint8_t { Enter, Stay, Exit };
  struct Key {
    std::uint64_t lo = 0, hi = 0;
    friend bool operator==(const Key&, const Key&) = default;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Raw {  // one contact point, in the perspective of the collider made first
    Key key;
    Collider* a;
    Collider* b;
    bool trigger;
    std::uint32_t order;
    ContactPoint point;
  };
  struct Touch {
    Key key;
    Collider* a;
    Collider* b;
    bool trigger;
    std::uint32_t first, count;
  };
  struct Record {
    Key key;
    Collider* a;
    Collider* b;
    bool trigger;
    bool delivered;  // Enter sent
    bool dead;       // ended early (a collider went away)
  };
  struct Event {
    EventKind kind;
    std::uint32_t index;  // Enter/Stay: into records_; Exit: into ended_
    std::uint32_t touch;  // Enter/Stay: into touches_
  };

  void Send(EventKind kind, Collider* a, Collider* b, bool trigger, const Touch* touch);
  void SendSide(EventKind kind, Collider* self, Collider* other, bool trigger, const Collision* collision);
  [[nodiscard]] Rigidbody* BodyOf(const Collider* collider) const;
  void Compact();

  World& world_;
  std::vector<Raw> raw_;
  std::vector<Touch> touches_;
  std::vector<ContactPoint> contacts_;  // touches' points, in the a-perspective
  std::vector<ContactPoint> flipped_;   // b-perspective copy for one callback
  std::vector<Record> records_, nextRecords_;
  std::vector<Record> ended_;
  std::vector<Event> events_;
  int busy_ = 0;               // dispatching or ending pairs: records_ keeps its size
  int inFlight_ = -1;          // record whose callbacks are running
  bool exitAfterFlight_ = false;
  const Collider* removing_ = nullptr;
  Rigidbody* removingBody_ = nullptr;
};

}  // namespace engine::detail
