#pragma once
// Internal: the Bullet world behind PhysicsWorld, and the bookkeeping that keeps it in step with the components.
//
// Components register when enabled and leave when disabled; structural work (building shapes and bodies, moving
// colliders between bodies and the static set, joints) is deferred to Flush(), which runs before every step and
// every query and never calls game code. One Step: flush, push moved transforms, constant forces, joint drives
// and limits, forces and drag into velocities, one Bullet step, poses back to transforms, gather contacts.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SolidQueryTree.h"

class btBroadphaseInterface;
class btBroadphaseRayCallback;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {
class ConstantForce;
class Transform;
class World;
}  // namespace engine

namespace engine::detail {

// Changes whenever the transform or one of its ancestors up to (not including) `stop` changes or is reparented.
[[nodiscard]] std::uint64_t ChainStamp(const Transform* t, const Transform* stop);
[[nodiscard]] Pose TransformPose(const Transform& t);

// One ray hit before it is turned into a RaycastHit.
struct RayHitRecord {
  float fraction;
  ColliderState* collider;
  const btCollisionObject* object;
  btVector3 normal;
  int triangle;
};

class PhysicsScene {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // ---- registration (component OnEnable / OnDisable) ----
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddJoint(ConfigurableJoint& joint);
  void RemoveJoint(ConfigurableJoint& joint);
  void AddConstantForce(ConstantForce& force);
  void RemoveConstantForce(ConstantForce& force);

  // ---- changes from the components ----
  void MarkStructureDirty() { structureDirty_ = true; }
  void BodyChanged(BodyState& body) { body.dirty = true; structureDirty_ = true; }
  void RefilterBody(BodyState& body) { body.refilter = true; structureDirty_ = true; }
  void JointChanged(JointState& joint) { joint.dirty = true; structureDirty_ = true; }
  // Applies the body's settings that need no rebuild (damping, factors, sleep, CCD, kinematic flag).
  void ApplySettings(BodyState& body);

  // ---- frame ----
  void Flush();
  void SyncTransforms();
  void Step(float dt);
  void DispatchCallbacks();
  void RestoreSimulatedPoses();  // start of frame: interpolated bodies back to their simulated pose
  void ShowInterpolatedPoses();  // after Update

  // ---- body helpers ----
  [[nodiscard]] Pose BodyPose(const BodyState& body) const;  // the transform pose of the body
  void Teleport(BodyState& body, Pose pose);

  // ---- queries ----
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
               RaycastHit* hit);
  int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
  int RaycastFan(Vector3 origin, std::span<const Vector3> directions, float maxDistance, LayerMask mask,
                 QueryTriggerInteraction triggers, std::span<RaycastHit> hits);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                  QueryTriggerInteraction triggers, RaycastHit& hit);
  int OverlapSphere(Vector3 position, float radius, LayerMask mask, QueryTriggerInteraction triggers,
                    std::vector<Collider*>& out);
  // Reused buffers for the allocation-free query forms.
  [[nodiscard]] std::vector<RaycastHit>& HitScratch() { return hitScratch_; }
  [[nodiscard]] std::vector<Collider*>& ColliderScratch() { return colliderScratch_; }

  // ---- settings ----
  Vector3 gravity{0.f, -9.81f, 0.f};
  bool queriesHitTriggers = true;
  bool queriesHitBackfaces = false;
  bool autoSyncTransforms = false;
  bool autoSimulation = true;
  void SetBounceThreshold(float speed);
  [[nodiscard]] float bounceThreshold() const { return bounceThreshold_; }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  [[nodiscard]] bool LayersCollide(int a, int b) const;
  [[nodiscard]] bool ShouldCollide(const PhysicsObject& a, const PhysicsObject& b) const;
  [[nodiscard]] bool LayerBitsCollide(std::uint32_t a, std::uint32_t b) const;

  [[nodiscard]] bool NeedsFlush() const { return structureDirty_; }
  [[nodiscard]] bool IsDispatching() const { return contacts_.IsBusy(); }
  [[nodiscard]] btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
  [[nodiscard]] World& GetWorld() { return world_; }
  // The collider a contact or query names: a compound child by index, else the object's only collider.
  [[nodiscard]] static ColliderState* ColliderOf(const btCollisionObject* object, int childIndex);

 private:
  void ResolveAttachments();
  void BuildCollider(ColliderState& state, bool requireConvex);
  void PlaceStatic(ColliderState& state);
  void AddObject(ColliderState& state);
  void RemoveObject(ColliderState& state);
  void RebuildBody(BodyState& body);
  void RemoveBodyFromWorld(BodyState& body);
  void AddBodyToWorld(BodyState& body);
  void BuildJoint(JointState& joint);
  void DestroyConstraint(JointState& joint);
  void UpdateJointLimits(JointState& joint, float dt, bool applyForces = true);
  void IntegrateBody(BodyState& body, float dt);
  void WriteBack();
  void FollowBody(BodyState& body);
  void WakeAround(btCollisionObject& object);
  void UpdateAabbsIfStale();
  void SortWriteOrder();
  [[nodiscard]] bool QueryHitsTriggers(QueryTriggerInteraction triggers) const;
  // The broadphase walk of a ray or sweep; without triggers it walks the solids' own trees of the mask's layers.
  void WalkRay(const btVector3& from, const btVector3& to, btBroadphaseRayCallback& walk, bool triggers,
               LayerMask mask, const btVector3& aabbMin = btVector3(0, 0, 0),
               const btVector3& aabbMax = btVector3(0, 0, 0));

  World& world_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  SolidQueryTree solids_;

  std::vector<BodyState*> bodies_;           // registration order
  std::vector<BodyState*> writeOrder_;       // parents before children
  std::vector<ColliderState*> colliders_;    // registration order
  std::vector<JointState*> joints_;
  std::vector<ConstantForce*> constantForces_;
  std::vector<std::unique_ptr<ColliderState>> retiredColliders_;
  std::vector<std::unique_ptr<BodyState>> retiredBodies_;
  std::vector<ShapeBuild> retiredBuilds_;    // replaced shapes a compound may still hold until the flush ends
  ContactTracker contacts_;
  std::vector<RayHitRecord> rayHits_;
  std::vector<const btDbvtNode*> fanLeaves_;
  std::vector<RaycastHit> hitScratch_;
  std::vector<ColliderState*> overlapHits_;
  std::vector<Collider*> colliderScratch_;

  std::array<std::uint32_t, LayerMask::kLayerCount> layerMatrix_{};
  float bounceThreshold_ = 2.f;
  bool structureDirty_ = false;
  bool refilterStatics_ = false;
  bool aabbsStale_ = false;
  bool stepping_ = false;
};

}  // namespace engine::detail
