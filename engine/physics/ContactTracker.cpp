/*
 * Turns Bullet's contact manifolds into collision and trigger callbacks. Gather flattens the
 * manifolds into points, sorts and groups them by collider pair, then compares the pairs with
 * those of the previous step to queue events. Dispatch plays that queue, and EndPairsOf ends pairs
 * early when a collider goes away, possibly from inside a callback. Both share records_, whose
 * indexes must hold while busy_ is above zero, so dead records are only marked then and erased
 * later by Compact.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Contacts this close count as touching (the solver keeps points a little apart).
constexpr float kContactOffset = 0.01f;

// Walks up the parents, since a pending destroy on an ancestor counts for the whole subtree.
bool IsDying(const GameObject* go) {
  for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
    if (go->IsDestroyPending()) return true;
  }
  return false;
}

// Gives zero for a missing body or one without physics state, so a collider with no body counts as
// standing still.
Vector3 PreStepVelocity(const Rigidbody* body) {
  const BodyState* state = body ? body->State() : nullptr;
  return state ? FromBt(state->preStepVelocity) : Vector3::zero();
}

template <class Fn>
void ForEachComponent(GameObject* go, Fn&& fn) {
  // Objects awaiting destruction hear nothing; this is tested once, before the first component,
  // not between components.
  if (!go || IsDying(go)) return;
  // By index: a callback may add components.
  for (std::size_t i = 0; i < go->components().size(); ++i) fn(*go->components()[i]);
}

// Room for a busy scene up front, so the buffers rarely grow while running.
constexpr std::size_t kExpectedPairs = 128;
constexpr std::size_t kExpectedPoints = 512;

}  // namespace

ContactTracker::ContactTracker(World& world) : world_(world) {
  raw_.reserve(kExpectedPoints);
  touches_.reserve(kExpectedPairs);
  contacts_.reserve(kExpectedPoints);
  flipped_.reserve(kExpectedPoints);
  records_.reserve(kExpectedPairs);
  nextRecords_.reserve(kExpectedPairs);
  ended_.reserve(kExpectedPairs);
  // Twice the pairs, because one step can end every old pair and begin as many new ones.
  events_.reserve(2 * kExpectedPairs);
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  raw_.clear();
  std::uint32_t order = 0;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    const auto* i0 = static_cast<const PhysicsObject*>(o0->getUserPointer());
    const auto* i1 = static_cast<const PhysicsObject*>(o1->getUserPointer());
    if (!i0 || !i1) continue;
    const bool trigger = i0->isTrigger() || i1->isTrigger();
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      // Triggers need real overlap, while collisions accept a small gap. At distance 0.005 a
      // collision point is kept and a trigger point dropped; at 0.02 a collision point stays only
      // if its applied impulse is above zero.
      const float distance = pt.getDistance();
      // A point the solver pushed on counts even while still apart: that is the step of the impact.
      if (trigger ? distance > 0.f : (distance > kContactOffset && pt.getAppliedImpulse() <= 0.f)) continue;
      const ColliderState* s0 = PhysicsScene::ColliderOf(o0, pt.m_index0);
      const ColliderState* s1 = PhysicsScene::ColliderOf(o1, pt.m_index1);
      if (!s0 || !s1 || !s0->collider || !s1->collider || s0->collider == s1->collider) continue;
      // Puts the lower sequence first so a pair has one key whichever way Bullet orders the
      // bodies. Sequences 7 and 3 give key {3, 7}, with a being collider 3.
      const bool swap = s0->collider->Sequence() > s1->collider->Sequence();
      Raw raw;
      raw.a = swap ? s1->collider : s0->collider;
      raw.b = swap ? s0->collider : s1->collider;
      raw.key = {raw.a->Sequence(), raw.b->Sequence()};
      raw.trigger = trigger;
      raw.order = order++;
      if (!trigger) {
        // The normal points from body1 towards body0 and the solver pushed body0 along it.
        const float side = swap ? -1.f : 1.f;
        // After a swap a is body1's collider, so the sign flips to keep the normal, and the
        // impulse built from it, pointing from b towards a.
        const btVector3 normal = pt.m_normalWorldOnB * side;
        raw.point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        raw.point.normal = FromBt(normal);
        raw.point.thisCollider = raw.a;
        raw.point.otherCollider = raw.b;
        raw.point.separation = distance;
        raw.point.impulse = FromBt(normal * pt.getAppliedImpulse());
      }
      raw_.push_back(raw);
    }
  }
  // std::sort is not stable, so order breaks ties and keeps a pair's points in the sequence they
  // were read.
  std::sort(raw_.begin(), raw_.end(), [](const Raw& x, const Raw& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });

  touches_.clear();
  contacts_.clear();
  for (std::size_t i = 0; i < raw_.size();) {
    // Points with equal keys are now adjacent, even from different manifolds, and collapse into
    // one touch covering contacts_[first, first + count). Trigger touches keep a count of 0.
    Touch touch{raw_[i].key, raw_[i].a, raw_[i].b, raw_[i].trigger, static_cast<std::uint32_t>(contacts_.size()), 0};
    for (; i < raw_.size() && raw_[i].key == touch.key; ++i) {
      if (touch.trigger) continue;
      contacts_.push_back(raw_[i].point);
      ++touch.count;
    }
    touches_.push_back(touch);
  }

  // Diff against the pairs touching after the previous step.
  events_.clear();
  ended_.clear();
  nextRecords_.clear();
  // Merges two lists sorted by key. With old pairs {1,2}, {1,5} and new pairs {1,5}, {2,3}, the
  // result is Exit for {1,2}, Stay for {1,5} and Enter for {2,3}.
  std::size_t r = 0, t = 0;
  while (r < records_.size() || t < touches_.size()) {
    if (r < records_.size() && records_[r].dead) {
      ++r;
    } else if (t >= touches_.size() || (r < records_.size() && records_[r].key < touches_[t].key)) {
      // Copied to ended_ because records_ is about to be replaced and the Exit event needs an
      // index that stays valid.
      ended_.push_back(records_[r++]);
      events_.push_back({EventKind::Exit, static_cast<std::uint32_t>(ended_.size() - 1), 0});
    } else if (r >= records_.size() || touches_[t].key < records_[r].key) {
      const Touch& touch = touches_[t];
      nextRecords_.push_back({touch.key, touch.a, touch.b, touch.trigger, false, false});
      events_.push_back({EventKind::Enter, static_cast<std::uint32_t>(nextRecords_.size() - 1),
                         static_cast<std::uint32_t>(t++)});
    } else {
      nextRecords_.push_back(records_[r++]);
      events_.push_back({EventKind::Stay, static_cast<std::uint32_t>(nextRecords_.size() - 1),
                         static_cast<std::uint32_t>(t++)});
    }
  }
  // nextRecords_ was filled in key order, so records_ stays sorted for the next merge; swapping
  // also keeps both buffers' capacity.
  records_.swap(nextRecords_);
}

void ContactTracker::Dispatch() {
  // Holds off Compact, so the record indexes stored in the events stay right even if a callback
  // ends pairs.
  ++busy_;
  for (std::size_t e = 0; e < events_.size(); ++e) {
    const Event event = events_[e];
    if (event.kind == EventKind::Exit) {
      const Record ended = ended_[event.index];
      Send(EventKind::Exit, ended.a, ended.b, ended.trigger, nullptr);
      continue;
    }
    if (records_[event.index].dead) continue;  // a collider went away earlier in this dispatch
    // Set before sending, so that if a callback removes one of the colliders, EndPairsOf knows an
    // Exit is owed.
    if (event.kind == EventKind::Enter) records_[event.index].delivered = true;
    const Record record = records_[event.index];
    inFlight_ = static_cast<int>(event.index);
    exitAfterFlight_ = false;
    Send(event.kind, record.a, record.b, record.trigger, &touches_[event.touch]);
    inFlight_ = -1;
    // A callback of this pair removed one of its colliders. The Exit waits until both sides have
    // received the current event.
    if (exitAfterFlight_) {
      exitAfterFlight_ = false;
      Send(EventKind::Exit, record.a, record.b, record.trigger, nullptr);
    }
  }
  events_.clear();
  --busy_;
  Compact();
}

// Marks the collider's live pairs dead and sends their Exits, except during world teardown.
// removing_ and removingBody_ let BodyOf answer with the former body meanwhile.
void ContactTracker::EndPairsOf(const Collider& collider, Rigidbody* formerBody) {
  const bool silent = world_.isTearingDown();
  ++busy_;
  // An Exit callback may remove another collider and re-enter this method, so the outer call's
  // values are saved and restored at the end.
  const Collider* outerRemoving = removing_;
  Rigidbody* outerBody = removingBody_;
  removing_ = &collider;
  removingBody_ = formerBody;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].dead || (records_[i].a != &collider && records_[i].b != &collider)) continue;
    // Marked before sending, so a nested call skips this pair and its Exit is not repeated.
    records_[i].dead = true;
    // A pair whose Enter was never delivered ends without an Exit.
    if (!records_[i].delivered || silent) continue;
    if (static_cast<int>(i) == inFlight_) {
      exitAfterFlight_ = true;  // its Enter or Stay is still being delivered; the Exit follows it
      continue;
    }
    const Record record = records_[i];
    Send(EventKind::Exit, record.a, record.b, record.trigger, nullptr);
  }
  removing_ = outerRemoving;
  removingBody_ = outerBody;
  --busy_;
  Compact();
}

void ContactTracker::Clear() {
  records_.clear();
  events_.clear();
  ended_.clear();
}

// Erasing shifts indexes, so it waits until no dispatch or removal is running. erase_if keeps the
// remaining order, which Gather's merge relies on.
void ContactTracker::Compact() {
  if (busy_ > 0) return;
  std::erase_if(records_, [](const Record& r) { return r.dead; });
}

Rigidbody* ContactTracker::BodyOf(const Collider* collider) const {
  if (collider == removing_) return removingBody_;
  return collider->attachedRigidbody();
}

// Delivers one event to both sides, a first. The touch is null for an Exit, which therefore
// carries no points and a zero impulse.
void ContactTracker::Send(EventKind kind, Collider* a, Collider* b, bool trigger, const Touch* touch) {
  if (trigger) {
    SendSide(kind, a, b, true, nullptr);
    SendSide(kind, b, a, true, nullptr);
    return;
  }
  Rigidbody* bodyA = BodyOf(a);
  Rigidbody* bodyB = BodyOf(b);
  // Seen from a: if a moves at 2 and b at -3 along x, a receives -5 and b receives +5.
  const Vector3 relative = PreStepVelocity(bodyB) - PreStepVelocity(bodyA);
  std::span<const ContactPoint> points;
  Vector3 impulse{};
  if (touch && touch->count > 0) {
    points = std::span<const ContactPoint>(contacts_).subspan(touch->first, touch->count);
    for (const ContactPoint& p : points) impulse += p.impulse;
  }
  const Collision forA(b, bodyB, points, impulse, relative);
  SendSide(kind, a, b, false, &forA);

  // Only a contact-carrying callback rebuilds the flipped copy; nested Exits (no points) leave it alone.
  std::span<const ContactPoint> flippedPoints;
  if (!points.empty()) {
    flipped_.clear();
    for (const ContactPoint& p : points) flipped_.push_back({p.point, -p.normal, b, a, p.separation, -p.impulse});
    // Taken only after the loop, because push_back may reallocate flipped_ and would invalidate an
    // earlier span.
    flippedPoints = flipped_;
  }
  const Collision forB(a, bodyA, flippedPoints, -impulse, -relative);
  SendSide(kind, b, a, false, &forB);
}

// Calls the components on the collider's own object, then those on its body's object if that is a
// different one, so a body hears about its child colliders. A non-trigger event needs a non-null
// collision.
void ContactTracker::SendSide(EventKind kind, Collider* self, Collider* other, bool trigger,
                              const Collision* collision) {
  auto call = [&](Component& c) {
    if (trigger) {
      if (kind == EventKind::Enter) c.OnTriggerEnter(other);
      else if (kind == EventKind::Stay) c.OnTriggerStay(other);
      else c.OnTriggerExit(other);
    } else {
      if (kind == EventKind::Enter) c.OnCollisionEnter(*collision);
      else if (kind == EventKind::Stay) c.OnCollisionStay(*collision);
      else c.OnCollisionExit(*collision);
    }
  };
  GameObject* own = self->gameObject();
  ForEachComponent(own, call);
  const Rigidbody* body = BodyOf(self);
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  // The comparison prevents a second delivery when collider and body share an object.
  if (bodyObject && bodyObject != own) ForEachComponent(bodyObject, call);
}

}  // namespace engine::detail
