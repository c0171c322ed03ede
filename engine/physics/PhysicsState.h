#pragma once
// Internal: the simulation-side records behind the components. Every collision object the scene creates points
// (user pointer) at a PhysicsObject; every shape made for one collider points at that collider's ColliderState
// (compound shapes and shared mesh trees point at nothing).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpringRow.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsScene;
struct BodyState;
struct ColliderState;

enum class ObjectKind : std::uint8_t { Body, Static, Trigger };

struct PhysicsObject {
  ObjectKind kind = ObjectKind::Static;
  BodyState* body = nullptr;          // Body: its own state; Trigger: the body it follows (null when static)
  ColliderState* collider = nullptr;  // the object's only collider (null for a body with a compound shape)
  std::uint32_t layerBits = 0;        // layers of the colliders in the object
  bool triggersOnly = false;          // a trigger that meets other triggers only
  [[nodiscard]] bool isTrigger() const { return kind == ObjectKind::Trigger; }
};

// What a collider makes of its settings.
struct MeshShapeCache;

struct ShapeBuild {
  bool requireConvex = false;                // input: the collider is on a dynamic body
  std::unique_ptr<btCollisionShape> shape;   // owned by this collider; its user pointer is the ColliderState
  std::shared_ptr<const void> keepAlive;     // owner of shared data (a mesh tree)
  const MeshShapeCache* mesh = nullptr;      // the triangles, for exact ray hits
  btTransform offset = btTransform::getIdentity();  // pose in the collider transform's frame (unscaled)
  float volume = 0.f;
  bool concave = false;
  bool padded = false;                       // bounds reach kBoundsPadding past the surface (convex shapes)
  bool forcedConvex = false;                 // a triangle mesh built as its hull because of requireConvex
  [[nodiscard]] btCollisionShape* Shape() const { return shape.get(); }
};

struct ColliderState {
  Collider* collider = nullptr;  // null once retired
  PhysicsScene* scene = nullptr;
  ShapeBuild build;
  std::unique_ptr<btCollisionObject> object;  // own object: static collider or trigger
  PhysicsObject info;                         // of `object`
  BodyState* body = nullptr;                  // the body it is attached to
  int childIndex = -1;                        // in the body's compound; -1 when the body uses the shape directly
  btTransform bodyPose = btTransform::getIdentity();  // the shape's pose in the body's mass frame
  btTransform relative = btTransform::getIdentity();  // collider transform in the body transform's frame
  std::uint64_t stamp = 0;                    // transform chain stamp (relative to the body when attached)
  std::uint32_t sourceVersion = 0;
  Vector3 builtScale{};
  int layer = 0;
  bool builtAsTrigger = false;
  bool builtTriggersOnly = false;
  bool shapeDirty = true;
  bool inWorld = false;
};

struct Pose {
  Vector3 position{};
  Quaternion rotation = Quaternion::identity();
};

struct BodyState {
  Rigidbody* rb = nullptr;
  PhysicsScene* scene = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  PhysicsObject info;
  std::vector<ColliderState*> solids;    // in compound child order
  std::vector<ColliderState*> triggers;
  std::vector<ColliderState*> previousSolids, previousTriggers;  // scratch of the attachment pass
  btTransform localFrame = btTransform::getIdentity();  // mass frame (centre of mass, inertia axes) in the transform's frame
  Vector3 inertia{1.f, 1.f, 1.f};
  std::uint64_t stamp = 0;               // world chain stamp after our last write
  // Accumulated since the last step (world): N·s and m/s.
  btVector3 linearImpulse{0, 0, 0}, linearDeltaV{0, 0, 0};
  btVector3 angularImpulse{0, 0, 0}, angularDeltaV{0, 0, 0};
  bool hasInput = false;
  bool hasMoveTarget = false;
  Pose moveTarget;
  btVector3 preStepVelocity{0, 0, 0};
  Pose previous, current;                // for interpolation
  bool showingInterpolated = false;
  bool movedThisStep = false;
  bool clean = true;                     // scratch: transform untouched by code since our last write            // kinematic body moved by MovePosition/MoveRotation
  int depth = 0;
  bool dirty = true;                     // shape or mass properties need a rebuild
  bool inWorld = false;
  bool refilter = false;                 // re-enter the broadphase (filter-relevant change)
};

struct JointState {
  ConfigurableJoint* joint = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  // Springs solved with the contacts: the x, y, z drives, then the soft linear limits along x, y, z (made when
  // the joint is built, for the axes that can move).
  std::array<std::unique_ptr<JointSpringRow>, 6> springs;
  BodyState* a = nullptr;
  BodyState* b = nullptr;               // null: the world
  btTransform frameA = btTransform::getIdentity();  // joint frame in A's transform frame
  btTransform frameB = btTransform::getIdentity();  // in B's transform frame (world without B)
  bool framesTaken = false;
  bool dirty = true;
};

}  // namespace engine::detail
