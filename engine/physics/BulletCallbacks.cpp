#include "engine/physics/BulletCallbacks.h"

#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsState.h"

namespace engine::detail {

namespace {

const PhysicsObject* InfoOf(const btCollisionObject* object) {
  return static_cast<const PhysicsObject*>(object->getUserPointer());
}

// The collider behind a contact side: a compound child's own shape, else the object's only collider.
const ColliderState* ColliderOfWrapper(const btCollisionObjectWrapper* wrap) {
  if (const auto* state = static_cast<const ColliderState*>(wrap->getCollisionShape()->getUserPointer())) return state;
  const PhysicsObject* info = InfoOf(wrap->getCollisionObject());
  return info ? info->collider : nullptr;
}

int Priority(PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}

float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
  const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return a < b ? a : b;
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return a > b ? a : b;
  }
  return (a + b) * 0.5f;
}

const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* wrap) {
  const ColliderState* state = ColliderOfWrapper(wrap);
  return state && state->collider ? state->collider->EffectiveMaterial() : PhysicMaterial::Default();
}

bool IsEdgeCorrectedMesh(const btCollisionObjectWrapper* wrap) {
  const int objectShape = wrap->getCollisionObject()->getCollisionShape()->getShapeType();
  return wrap->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
         (objectShape == TRIANGLE_MESH_SHAPE_PROXYTYPE || objectShape == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE);
}

// After the edge correction a sphere's contact with the neighbouring triangle still sits on the seam, ahead of
// or behind the sphere's lowest point. A spinning wheel moves down through such a point and the solver throws
// it up. On a face contact the true point is the one under the centre: put it there.
void PlaceSphereContact(btManifoldPoint& point, const btCollisionObjectWrapper* sphereWrap,
                        const btCollisionObjectWrapper* triangleWrap) {
  const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
  const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());
  const btTransform& mesh = triangleWrap->getWorldTransform();
  const btVector3 v0 = mesh * triangle->m_vertices1[0];
  btVector3 face = (mesh * triangle->m_vertices1[1] - v0).cross(mesh * triangle->m_vertices1[2] - v0);
  if (face.length2() <= SIMD_EPSILON) return;
  face.normalize();
  const btVector3 n = point.m_normalWorldOnB;
  if (std::fabs(face.dot(n)) < 0.9999f) return;  // an edge or vertex contact: Bullet's point stands
  const btVector3 center = sphereWrap->getWorldTransform().getOrigin();
  const btScalar radius = sphere->getRadius();
  const btScalar height = n.dot(center - v0);
  point.m_positionWorldOnA = center - n * radius;
  point.m_positionWorldOnB = center - n * height;
  point.m_distance1 = height - radius;
  // Manifold points are kept in the frames of the collision objects, not of the shapes: a sphere that is one
  // child of a compound body sits away from its object's origin, and a point stored in the child's frame would
  // be refreshed to the wrong place, its contact dropped and the sphere let through the mesh.
  point.m_localPointA = sphereWrap->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
  point.m_localPointB = triangleWrap->getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  const auto* a = static_cast<const ColliderState*>(shape0->getUserPointer());
  const auto* b = static_cast<const ColliderState*>(shape1->getUserPointer());
  if (!a || !b || !a->collider || !b->collider || !a->scene) return true;
  return a->scene->LayersCollide(a->layer, b->layer);
}

}  // namespace

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const PhysicsObject* a = InfoOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  const PhysicsObject* b = InfoOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  if (!a || !b) return false;
  return scene_.ShouldCollide(*a, *b);
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* object0, int /*part0*/, int /*index0*/,
                    const btCollisionObjectWrapper* object1, int part1, int index1) {
  // Convex-against-mesh manifolds keep the mesh second.
  if (IsEdgeCorrectedMesh(object1)) {
    btAdjustInternalEdgeContacts(point, object1, object0, part1, index1);
    if (object0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) PlaceSphereContact(point, object0, object1);
  }
  const PhysicMaterial& a = MaterialOf(object0);
  const PhysicMaterial& b = MaterialOf(object1);
  point.m_combinedFriction = Combine(a.dynamicFriction(), b.dynamicFriction(), a.frictionCombine(), b.frictionCombine());
  point.m_combinedRestitution = Combine(a.bounciness(), b.bounciness(), a.bounceCombine(), b.bounceCombine());
  return true;
}

void InstallBulletCallbacks() {
  gContactAddedCallback = &OnContactAdded;
  gCompoundChildShapePairCallback = &ChildPairAllowed;
  gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

}  // namespace engine::detail
