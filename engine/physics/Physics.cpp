/*
 * Forwards the static physics calls to the scene of the current world. Settings are read from and
 * written to that scene, so they belong to a world and not to the process. Queries pass their
 * arguments through and differ mainly in how results come back: a flag, one hit, a new vector or a
 * span from the caller. The span versions collect into scratch lists owned by the scene and copy
 * out what fits.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Looked up anew on each call, so a change of the current world takes effect at once.
detail::PhysicsScene& SceneOfWorld() { return World::Current().System<PhysicsWorld>().Scene(); }
}  // namespace

Vector3 Physics::gravity() { return SceneOfWorld().gravity; }
void Physics::SetGravity(Vector3 gravity) { SceneOfWorld().gravity = gravity; }
bool Physics::queriesHitTriggers() { return SceneOfWorld().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { SceneOfWorld().queriesHitTriggers = hit; }
bool Physics::queriesHitBackfaces() { return SceneOfWorld().queriesHitBackfaces; }
void Physics::SetQueriesHitBackfaces(bool hit) { SceneOfWorld().queriesHitBackfaces = hit; }
bool Physics::autoSyncTransforms() { return SceneOfWorld().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool sync) { SceneOfWorld().autoSyncTransforms = sync; }
bool Physics::autoSimulation() { return SceneOfWorld().autoSimulation; }
void Physics::SetAutoSimulation(bool simulate) { SceneOfWorld().autoSimulation = simulate; }
float Physics::bounceThreshold() { return SceneOfWorld().bounceThreshold(); }
void Physics::SetBounceThreshold(float speed) { SceneOfWorld().SetBounceThreshold(speed); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { SceneOfWorld().IgnoreLayerCollision(layer1, layer2, ignore); }
// The scene answers whether the layers collide, the opposite of what is asked here.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !SceneOfWorld().LayersCollide(layer1, layer2); }

// Callbacks go out only after the step has returned, so they run outside the solver. The
// autoSimulation setting is not consulted here.
void Physics::Simulate(float step) {
  detail::PhysicsScene& scene = SceneOfWorld();
  scene.Step(step);
  scene.DispatchCallbacks();
}

void Physics::SyncTransforms() { SceneOfWorld().SyncTransforms(); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit asks only whether something was struck.
  return SceneOfWorld().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  // Reset first, so a miss does not leave the data of an earlier cast in the caller's hit.
  hit = {};
  return SceneOfWorld().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

int Physics::RaycastFan(Vector3 origin, std::span<const Vector3> directions, std::span<RaycastHit> hits,
                        float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
  // Results go straight into the caller's span, which is not reset here.
  return SceneOfWorld().RaycastFan(origin, directions, maxDistance, layerMask, triggers, hits);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  SceneOfWorld().RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
  return hits;
}

// Returns the number of hits written, not the number found: ten hits and a span of four give 4.
// The first ones in the scene's order are kept, and slots past the count stay as they were.
int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results, float maxDistance,
                             LayerMask layerMask, QueryTriggerInteraction triggers) {
  detail::PhysicsScene& scene = SceneOfWorld();
  // This is a reference to the scene's own list, reused between calls, so the hits are copied out
  // before returning.
  std::vector<RaycastHit>& hits = scene.HitScratch();
  scene.RaycastAll(origin, direction, maxDistance, layerMask, triggers, hits);
  const std::size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask layerMask, QueryTriggerInteraction triggers) {
  hit = {};
  return SceneOfWorld().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

// Returns a fresh vector on each call; OverlapSphereNonAlloc reuses the scene's list instead. The
// collider pointers are plain pointers and do not keep their colliders alive.
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  std::vector<Collider*> found;
  SceneOfWorld().OverlapSphere(position, radius, layerMask, triggers, found);
  return found;
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, std::span<Collider*> results, LayerMask layerMask,
                                   QueryTriggerInteraction triggers) {
  detail::PhysicsScene& scene = SceneOfWorld();
  std::vector<Collider*>& found = scene.ColliderScratch();
  scene.OverlapSphere(position, radius, layerMask, triggers, found);
  // Colliders beyond the span's size are dropped, and the caller cannot tell a full span from an
  // overfull one.
  const std::size_t count = std::min(found.size(), results.size());
  std::copy_n(found.begin(), count, results.begin());
  return static_cast<int>(count);
}

}  // namespace engine
