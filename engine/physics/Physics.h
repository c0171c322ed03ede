#pragma once
// Scene queries and global physics settings of the current world (World::Current().System<PhysicsWorld>()).
// Queries see every enabled collider as of the last step; colliders moved by code since then are seen after
// SyncTransforms() (or always, with autoSyncTransforms on). Results come sorted by distance.

#include <limits>
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr LayerMask kDefaultRaycastLayers{~(1u << kIgnoreRaycastLayer)};
  static constexpr LayerMask kAllLayers{0xFFFFFFFFu};
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  [[nodiscard]] static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  [[nodiscard]] static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether ray casts hit triangle-mesh faces from behind (off by default).
  [[nodiscard]] static bool queriesHitBackfaces();
  static void SetQueriesHitBackfaces(bool hit);
  [[nodiscard]] static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool sync);
  // Off: the world's fixed step does not simulate; call Simulate yourself.
  [[nodiscard]] static bool autoSimulation();
  static void SetAutoSimulation(bool simulate);
  // Relative speed (m/s) below which contacts do not bounce.
  [[nodiscard]] static float bounceThreshold();
  static void SetBounceThreshold(float speed);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // One simulation step of `step` seconds followed by its trigger and collision callbacks.
  static void Simulate(float step);
  // Pushes transforms moved by code into the simulation now.
  static void SyncTransforms();

  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                      LayerMask layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                                          float maxDistance = kInfinity,
                                                          LayerMask layerMask = kDefaultRaycastLayers,
                                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Rays from one origin, each answered exactly as Raycast answers it alone; hits[i] is the answer to
  // directions[i] (its collider null for a miss). Returns how many hit. A fan of short rays (a wheel's ground
  // scan) shares the set-up and, when triggers are ignored, one walk of the solids for all its rays.
  static int RaycastFan(Vector3 origin, std::span<const Vector3> directions, std::span<RaycastHit> hits,
                        float maxDistance, LayerMask layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Fills `results` with up to its size of the nearest hits (one per collider); returns how many.
  static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // A sphere swept from origin along direction; colliders the sphere already overlaps at the start are not hit.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  [[nodiscard]] static std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                                            LayerMask layerMask = kAllLayers,
                                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results,
                                   LayerMask layerMask = kAllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
