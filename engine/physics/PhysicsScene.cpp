/*
 * Registers components as state records and turns them into Bullet objects later. Add and Remove
 * calls edit the lists and raise structureDirty_; Flush then assigns each collider to a body or to
 * the static set, rebuilds shapes and bodies, and after that the joints. The component owns its
 * record through state_, while the scene's lists hold plain pointers. Records and shapes that a
 * compound may still point at move to the retired lists, which Flush empties once the bodies are
 * rebuilt. Which pairs may meet is decided by ShouldCollide from attachment, trigger state and the
 * layer matrix.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Hash.h"
#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Keeps the order of the rest and does nothing when the item is absent. RemoveCollider relies on
// that, as it tries both the solids and the triggers of a body.
template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Rigid bodies of this world never pass through Bullet's gravity and damping: forces, gravity and drag are applied
// to velocities by the scene before each step.
constexpr int kBodyFlags = BT_DISABLE_WORLD_GRAVITY;

}  // namespace

// Hashes the key and version of each transform on the way up, so an edit, a reparenting or a new
// ancestor gives another value. The last step mixes in 1 if the walk met stop and 0 if it ran out
// at the root, which tells a chain still under stop from one that has left it.
std::uint64_t ChainStamp(const Transform* t, const Transform* stop) {
  std::uint64_t h = HashSeed;
  for (; t && t != stop; t = t->parent()) {
    h = (h ^ t->Key()) * 1099511628211ull;
    h = (h ^ t->version()) * 1099511628211ull;
  }
  return (h ^ (t ? 1u : 0u)) * 1099511628211ull;
}

Pose TransformPose(const Transform& t) { return {t.position(), t.rotation()}; }

PhysicsScene::PhysicsScene(World& world) : world_(world), contacts_(world) {
  InstallBulletCallbacks();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<CollisionFilter>(*this);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get());
  // The scene adds gravity to velocities itself, so Bullet's own must stay zero or it could be
  // applied twice.
  dynamics_->setGravity(btVector3(0, 0, 0));
  // Bullet then refreshes bounds for active objects alone, which is why AddObject puts static
  // objects to sleep and keeps triggers that follow a body awake.
  dynamics_->setForceUpdateAllAabbs(false);
  dynamics_->getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold_;
  // All bits set: at the start each layer collides with each other layer and with itself.
  layerMatrix_.fill(0xFFFFFFFFu);
}

// Tears down from the dependent side: constraints before the bodies they link, Bullet objects out
// of the world before their records are freed, and bodies before colliders, since a body's
// compound can point at shapes the collider records own.
PhysicsScene::~PhysicsScene() {
  // The world destroys every object before its systems, so only retired records are normally left here.
  contacts_.Clear();
  for (JointState* j : joints_) {
    DestroyConstraint(*j);
    j->joint->state_.reset();
  }
  for (BodyState* b : bodies_) RemoveBodyFromWorld(*b);
  for (ColliderState* c : colliders_) RemoveObject(*c);
  for (auto& c : retiredColliders_) RemoveObject(*c);
  for (BodyState* b : bodies_) b->rb->state_.reset();
  for (ColliderState* c : colliders_) c->collider->state_.reset();
  retiredColliders_.clear();
  dynamics_.reset();
}

// ---- registration -----------------------------------------------------------------------------------------------

void PhysicsScene::AddBody(Rigidbody& rb) {
  if (rb.state_) return;
  auto state = std::make_unique<BodyState>();
  state->rb = &rb;
  state->scene = this;
  state->info.kind = ObjectKind::Body;
  state->info.body = state.get();
  bodies_.push_back(state.get());
  rb.state_ = std::move(state);
  for (JointState* j : joints_) j->dirty = true;  // a joint may have waited for this body
  structureDirty_ = true;
}

// Detaches everything that refers to the body before its record is retired. Joints lose their
// constraint but stay registered and dirty, so the next flush tries them again. The colliders stay
// registered too, without a body, and are assigned afresh by ResolveAttachments.
void PhysicsScene::RemoveBody(Rigidbody& rb) {
  BodyState* b = rb.state_.get();
  if (!b) return;
  for (JointState* j : joints_) {
    if (j->a == b || j->b == b) {
      DestroyConstraint(*j);
      j->dirty = true;
    }
  }
  if (b->inWorld) WakeAround(*b->body);
  RemoveBodyFromWorld(*b);
  for (ColliderState* c : b->solids) {
    c->body = nullptr;
    c->childIndex = -1;
  }
  // Triggers have collision objects of their own and must leave the world here; the solids above
  // are children of the compound and left with the body.
  for (ColliderState* c : b->triggers) {
    RemoveObject(*c);
    c->body = nullptr;
    c->info.body = nullptr;
  }
  EraseOne(bodies_, b);
  EraseOne(writeOrder_, b);
  // Colliders whose shape this body's compound still holds stay alive until the next flush.
  retiredBodies_.push_back(std::move(rb.state_));
  structureDirty_ = true;
}

void PhysicsScene::AddCollider(Collider& collider) {
  if (collider.state_) return;
  auto state = std::make_unique<ColliderState>();
  state->collider = &collider;
  state->scene = this;
  state->info.collider = state.get();
  state->layer = collider.gameObject()->layer();
  colliders_.push_back(state.get());
  collider.state_ = std::move(state);
  structureDirty_ = true;
}

void PhysicsScene::RemoveCollider(Collider& collider) {
  ColliderState* s = collider.state_.get();
  if (!s) return;
  // Read before the link is cleared below, because EndPairsOf still needs to know which body the
  // collider belonged to.
  Rigidbody* former = s->body ? s->body->rb : nullptr;
  if (s->inWorld) WakeAround(*s->object);  // what rested on it falls
  RemoveObject(*s);
  if (BodyState* b = s->body) {
    EraseOne(b->solids, s);
    EraseOne(b->triggers, s);
    BodyChanged(*b);  // its compound still holds the shape until the rebuild
  }
  // Until the rebuild, a compound child can still lead ColliderOf to this record, which then has a
  // null collider.
  s->collider = nullptr;
  s->body = nullptr;
  s->info.body = nullptr;
  EraseOne(colliders_, s);
  retiredColliders_.push_back(std::move(collider.state_));
  structureDirty_ = true;
  contacts_.EndPairsOf(collider, former);  // last: runs game code
}

void PhysicsScene::AddJoint(ConfigurableJoint& joint) {
  if (joint.state_) return;
  auto state = std::make_unique<JointState>();
  state->joint = &joint;
  joints_.push_back(state.get());
  joint.state_ = std::move(state);
  structureDirty_ = true;
}

// Nothing is retired here: the constraint is destroyed at once, so the record can be freed
// straight away.
void PhysicsScene::RemoveJoint(ConfigurableJoint& joint) {
  JointState* j = joint.state_.get();
  if (!j) return;
  DestroyConstraint(*j);
  EraseOne(joints_, j);
  joint.state_.reset();
}

void PhysicsScene::AddConstantForce(ConstantForce& force) {
  if (std::find(constantForces_.begin(), constantForces_.end(), &force) == constantForces_.end())
    constantForces_.push_back(&force);
}

void PhysicsScene::RemoveConstantForce(ConstantForce& force) { EraseOne(constantForces_, &force); }

// ---- settings ---------------------------------------------------------------------------------------------------

void PhysicsScene::SetBounceThreshold(float speed) {
  // A negative speed becomes 0. The value is kept here and in the solver, and both must change
  // together.
  bounceThreshold_ = std::max(0.f, speed);
  dynamics_->getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold_;
}

void PhysicsScene::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) {
    Log::Error("Physics::IgnoreLayerCollision: layers {} and {} must be 0..31", a, b);
    return;
  }
  // The matrix is kept symmetric so that a lookup needs one row. Ignoring layers 3 and 5 clears
  // bit 5 in row 3 and bit 3 in row 5.
  const auto bitA = 1u << a, bitB = 1u << b;
  if (ignore) {
    layerMatrix_[a] &= ~bitB;
    layerMatrix_[b] &= ~bitA;
  } else {
    layerMatrix_[a] |= bitB;
    layerMatrix_[b] |= bitA;
  }
  // Pairs already found keep their old verdict until their objects re-enter the broadphase.
  for (BodyState* body : bodies_) body->refilter = true;
  refilterStatics_ = true;
  structureDirty_ = true;
}

bool PhysicsScene::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return false;
  return (layerMatrix_[a] & (1u << b)) != 0;
}

// True when at least one layer of a collides with one of b. Each round takes the lowest set bit
// and clears it: a = 1010 in binary tests layer 1, then layer 3, then stops. An object without
// layer bits collides with nothing.
bool PhysicsScene::LayerBitsCollide(std::uint32_t a, std::uint32_t b) const {
  for (std::uint32_t bits = a; bits != 0; bits &= bits - 1) {
    const int layer = std::countr_zero(bits);
    if (layerMatrix_[layer] & b) return true;
  }
  return false;
}

bool PhysicsScene::ShouldCollide(const PhysicsObject& a, const PhysicsObject& b) const {
  if (a.body && a.body == b.body) return false;  // parts of one body
  // A collider that detects triggers only ignores every solid, whichever side of the pair it is
  // on.
  if ((a.triggersOnly && !b.isTrigger()) || (b.triggersOnly && !a.isTrigger())) return false;
  const Rigidbody* ra = a.body ? a.body->rb : nullptr;
  const Rigidbody* rb = b.body ? b.body->rb : nullptr;
  if ((ra && !ra->detectCollisions()) || (rb && !rb->detectCollisions())) return false;
  // A missing body counts as not dynamic. So a kinematic solid against a static wall is refused
  // below, a kinematic body's trigger against that wall goes on to the layer test, and two
  // colliders without bodies never pair.
  const bool dynamicA = ra && !ra->isKinematic();
  const bool dynamicB = rb && !rb->isKinematic();
  if (!dynamicA && !dynamicB) {
    // Static and kinematic things only meet through triggers, and only when one of them has a body.
    if (!(a.isTrigger() || b.isTrigger()) || (!ra && !rb)) return false;
  }
  return LayerBitsCollide(a.layerBits, b.layerBits);
}

// ---- flush ------------------------------------------------------------------------------------------------------

void PhysicsScene::Flush() {
  // Bullet's lists must not change in the middle of a step. The flag stays raised in that case, so
  // the work is done by a later flush.
  if (!structureDirty_ || stepping_) return;
  // Lowered before the work starts, so that a change flagged during the flush is not lost.
  structureDirty_ = false;
  ResolveAttachments();
  for (BodyState* b : bodies_) {
    if (b->dirty || !b->body) {
      RebuildBody(*b);
    } else if (b->refilter) {
      // The broadphase judges a pair once, when it appears: re-entering makes it judge this body's pairs again.
      b->refilter = false;
      RemoveBodyFromWorld(*b);
      AddBodyToWorld(*b);
      // The body's triggers are separate broadphase objects, so re-entering the body alone would
      // leave their pairs with the old verdict.
      for (ColliderState* t : b->triggers) {
        RemoveObject(*t);
        AddObject(*t);
      }
    }
  }
  if (refilterStatics_) {
    refilterStatics_ = false;
    for (ColliderState* c : colliders_) {
      if (c->inWorld) {
        RemoveObject(*c);
        AddObject(*c);
      }
    }
  }
  // Joints come after the bodies, since a constraint refers to Bullet bodies that the loop above
  // may just have replaced.
  for (JointState* j : joints_) {
    if (j->dirty) BuildJoint(*j);
  }
  SortWriteOrder();
  // Freed last: by now the dirty bodies have been rebuilt and no longer need the old shapes.
  retiredColliders_.clear();
  retiredBodies_.clear();
  retiredBuilds_.clear();
  aabbsStale_ = true;
}

void PhysicsScene::ResolveAttachments() {
  for (BodyState* b : bodies_) {
    b->previousSolids.swap(b->solids);  // compared below: a change of membership rebuilds the body
    b->previousTriggers.swap(b->triggers);
    b->solids.clear();
    b->triggers.clear();
  }
  for (ColliderState* s : colliders_) {
    Collider& c = *s->collider;
    // The nearest Rigidbody on the object or a parent owns the collider, once that body is registered.
    BodyState* target = nullptr;
    for (Transform* t = c.transform(); t; t = t->parent()) {
      if (Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>()) {
        // The search ends at the nearest Rigidbody even if its state is null; the collider then
        // counts as static and does not pass to a body further up.
        target = rb->State();
        break;
      }
    }
    const bool trigger = c.isTrigger();
    const bool triggersOnly = trigger && c.detectsTriggersOnly();
    // Solids of a non-kinematic body need a convex shape. Switching the body between kinematic and
    // dynamic therefore rebuilds in both directions: a concave shape when convex becomes required,
    // a forced convex one when it no longer is.
    const bool requireConvex = target && !trigger && !target->rb->isKinematic();
    const Vector3 scale = c.transform()->lossyScale();
    const int layer = c.gameObject()->layer();
    // A shape that failed to build is retried only when its settings change (its error is logged once).
    const bool rebuildShape = s->shapeDirty || scale != s->builtScale ||
                              s->sourceVersion != c.SourceVersion() || (requireConvex && s->build.concave) ||
                              (!requireConvex && s->build.forcedConvex);
    const bool moved = target != s->body || trigger != s->builtAsTrigger || triggersOnly != s->builtTriggersOnly ||
                       rebuildShape || layer != s->layer;
    if (moved) {
      RemoveObject(*s);
      // Both the body that loses the collider and the one that gains it have to be rebuilt.
      if (s->body) s->body->dirty = true;
      if (target) target->dirty = true;
      s->body = target;
      s->builtAsTrigger = trigger;
      s->builtTriggersOnly = triggersOnly;
      s->info.triggersOnly = triggersOnly;
      s->layer = layer;
      s->info.kind = trigger ? ObjectKind::Trigger : ObjectKind::Static;
      // A trigger has its own object and needs the link to its body. A solid on a body is judged
      // through the body's record, so it carries none here.
      s->info.body = trigger ? target : nullptr;
      // The mask keeps the shift within 32 bits: layer 35 would land on bit 3.
      s->info.layerBits = 1u << (layer & 31);
    }
    if (rebuildShape) BuildCollider(*s, requireConvex);
    if (!s->build.Shape()) continue;  // unusable settings, logged by the collider
    if (target) {
      (trigger ? target->triggers : target->solids).push_back(s);
    } else if (!s->inWorld) {
      AddObject(*s);
    }
  }
  for (BodyState* b : bodies_) {
    // Comparing the lists in order is enough, because both were filled in registration order; an
    // unchanged membership compares equal.
    if (b->solids != b->previousSolids || b->triggers != b->previousTriggers) b->dirty = true;
  }
}

void PhysicsScene::BuildCollider(ColliderState& s, bool requireConvex) {
  RemoveObject(s);
  if (s.build.Shape()) retiredBuilds_.push_back(std::move(s.build));  // a compound may still hold it
  s.build = ShapeBuild{};
  s.build.requireConvex = requireConvex;
  Collider& c = *s.collider;
  // Scale and source version are recorded before the build and regardless of its result, which is
  // what keeps a failed shape from being retried on every flush.
  s.builtScale = c.transform()->lossyScale();
  s.sourceVersion = c.SourceVersion();
  s.shapeDirty = false;
  c.BuildShape(s.build, s.builtScale);
  // ColliderOf reads this pointer to get from a compound child back to its collider.
  if (s.build.shape) s.build.shape->setUserPointer(&s);
  if (s.body) s.body->dirty = true;
}

// Needs a built shape and, for a trigger on a body, an existing Bullet body, whose transform
// places it. Does nothing if the object is already in the world.
void PhysicsScene::AddObject(ColliderState& s) {
  if (s.inWorld || !s.build.Shape()) return;
  if (!s.object) s.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *s.object;
  o.setCollisionShape(s.build.Shape());
  o.setUserPointer(&s.info);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (s.info.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (s.info.body) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // follows its body
    o.setWorldTransform(s.info.body->body->getCenterOfMassTransform() * s.bodyPose);
    o.forceActivationState(DISABLE_DEACTIVATION);
    // The chain stops below the body, so the stamp changes when the collider moves relative to its
    // body and not when the body itself moves.
    s.stamp = ChainStamp(s.collider->transform(), s.info.body->rb->transform());
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    const Transform& t = *s.collider->transform();
    o.setWorldTransform(ToBt(t.position(), t.rotation()) * s.build.offset);
    o.forceActivationState(ISLAND_SLEEPING);  // static: its bounds change only when we move it
    s.stamp = ChainStamp(&t, nullptr);
  }
  o.setCollisionFlags(flags);
  o.setFriction(s.collider->EffectiveMaterial().dynamicFriction());
  o.setRestitution(s.collider->EffectiveMaterial().bounciness());
  // Every object gets the same group and a full mask, leaving the verdict on a pair to the filter
  // callback.
  dynamics_->addCollisionObject(&o, 1, -1);
  // Triggers stay out of this tree, which serves the queries that ignore them.
  if (!s.info.isTrigger()) solids_.Add(o);
  s.inWorld = true;
}

void PhysicsScene::RemoveObject(ColliderState& s) {
  if (!s.inWorld) return;
  solids_.Remove(*s.object);
  dynamics_->removeCollisionObject(s.object.get());
  s.inWorld = false;
}

void PhysicsScene::RemoveBodyFromWorld(BodyState& b) {
  if (!b.inWorld) return;
  solids_.Remove(*b.body);
  dynamics_->removeRigidBody(b.body.get());
  b.inWorld = false;
}

void PhysicsScene::AddBodyToWorld(BodyState& b) {
  if (b.inWorld) return;
  dynamics_->addRigidBody(b.body.get(), 1, -1);
  solids_.Add(*b.body);
  b.inWorld = true;
}

void PhysicsScene::SortWriteOrder() {
  writeOrder_ = bodies_;
  for (BodyState* b : writeOrder_) {
    // Depth is the number of ancestors, so a parent always sorts before its descendants. Depths 2,
    // 0, 1 become 0, 2, 1 and then 0, 1, 2; the strict comparison below leaves equal depths in
    // place.
    b->depth = 0;
    for (const Transform* t = b->rb->transform()->parent(); t; t = t->parent()) ++b->depth;
  }
  // Stable insertion sort: few bodies, and registration order is kept within a depth.
  for (std::size_t i = 1; i < writeOrder_.size(); ++i) {
    BodyState* b = writeOrder_[i];
    std::size_t k = i;
    for (; k > 0 && writeOrder_[k - 1]->depth > b->depth; --k) writeOrder_[k] = writeOrder_[k - 1];
    writeOrder_[k] = b;
  }
}

ColliderState* PhysicsScene::ColliderOf(const btCollisionObject* object, int childIndex) {
  const auto* info = static_cast<const PhysicsObject*>(object->getUserPointer());
  if (!info) return nullptr;
  if (info->collider) return info->collider;
  const BodyState* body = info->body;
  // Child indices have meaning for compounds alone; a body without one, or an index such as -1,
  // yields null.
  if (!body || !body->compound || childIndex < 0 || childIndex >= body->compound->getNumChildShapes()) return nullptr;
  return static_cast<ColliderState*>(body->compound->getChildShape(childIndex)->getUserPointer());
}

}  // namespace engine::detail
