// One fixed step of a vehicle-sized scene — a body, two wheel bodies on sprung joints, four ray casts, a
// 6,000-triangle hill — through the engine's physics layer and through raw Bullet in the same binary.
// BM_VehicleStep_SideBySide times both alternately and reports ours/raw (goal: within 1.5x); the single ones
// also count heap allocations per step (goal: none).

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "bench/engine/AllocationCounter.h"
#include "bench/physics/EngineVehicleScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using crag::bench::EngineScene;
using crag::bench::HillData;
using crag::bench::kDriveForce;
using crag::bench::kRayZ;
using crag::bench::kStep;

// ---- the same scene in raw Bullet ------------------------------------------------------------------------------

bool RawContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                     int part1, int index1) {
  // Corrects contact normals at edges shared by neighbouring triangles, which would otherwise make
  // a wheel catch on the seams of a smooth hill. The mesh has to be the first object passed, hence
  // w1 before w0.
  btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
  return true;
}

// Bullet multiplies the two frictions; the engine averages its default materials' 0.6.
const float kFriction = std::sqrt(0.6f);

// The raw counterpart of EngineScene, with sizes, masses and joint values to match. Member order
// matters: the world is built from pointers to the members above it. Bodies and joints are
// declared after the world and die before it, so the destructor has to unregister them first.
struct RawScene {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  // These two must stay alive and unchanged while the scene exists: Bullet's mesh array keeps
  // pointers into them and makes no copy.
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> hillShape;
  btTriangleInfoMap edges;
  btCollisionObject hill;
  // Bullet takes half extents, so this is the engine scene's box of 1.2 by 0.5 by 3.
  btBoxShape chassisBox{btVector3(0.6f, 0.25f, 1.5f)};
  btCompoundShape chassisShape{false, 1};
  btSphereShape wheelShape{0.4f};
  std::unique_ptr<btRigidBody> body, wheels[2];
  std::unique_ptr<btGeneric6DofSpring2Constraint> joints[2];
  const btVector3 com{0.f, -0.2f, 0.1f};

  RawScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    HillData(vertices, triangles);
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(triangles.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = static_cast<int>(sizeof(engine::Vector3));
    arrays = std::make_unique<btTriangleIndexVertexArray>();
    arrays->addIndexedMesh(part, PHY_INTEGER);
    hillShape = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true, true);
    // Fills the edge table that btAdjustInternalEdgeContacts reads; it needs the finished shape.
    btGenerateInternalEdgeInfo(hillShape.get(), &edges);
    hill.setCollisionShape(hillShape.get());
    hill.setFriction(kFriction);
    // Bullet calls the contact hook only for pairs in which an object carries the custom material
    // flag.
    hill.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    world.addCollisionObject(&hill, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);

    // A Bullet body's origin is its centre of mass. Shifting the box by -com while placing the
    // body at + com leaves the box centred on (0, 3, 5), as in the engine scene.
    chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), -com), &chassisBox);
    btVector3 inertia;
    chassisBox.calculateLocalInertia(300.f, inertia);
    body = Make(300.f, &chassisShape, inertia, btVector3(0.f, 3.f, 5.f) + com);
    const short vehicle = 0x40;
    // The mask leaves out the vehicle's own group, so chassis and wheels do not collide with each
    // other, as with layer 8 in the engine scene.
    world.addRigidBody(body.get(), vehicle, btBroadphaseProxy::AllFilter ^ vehicle);
    for (int i = 0; i < 2; ++i) {
      const btVector3 at(0.f, 3.f - 0.6f, 5.f + (i == 0 ? -1.3f : 1.3f));
      wheelShape.calculateLocalInertia(25.f, inertia);
      wheels[i] = Make(25.f, &wheelShape, inertia, at);
      // Continuous collision starts once a wheel moves more than 0.2 m in a step, which is 10 m/s
      // at 0.02 s. The swept sphere is kept a little smaller than the 0.4 m wheel.
      wheels[i]->setCcdMotionThreshold(0.2f);
      wheels[i]->setCcdSweptSphereRadius(0.36f);
      world.addRigidBody(wheels[i].get(), vehicle, btBroadphaseProxy::AllFilter ^ vehicle);
      // The joint's anchor, measured from the centre of mass. For the first wheel, (0, 2.4, 3.7)
      // minus (0, 2.8, 5.1) gives (0, -0.4, -1.4).
      const btTransform inBody(btQuaternion::getIdentity(), at - body->getCenterOfMassPosition());
      joints[i] = std::make_unique<btGeneric6DofSpring2Constraint>(*body, *wheels[i], inBody, btTransform::getIdentity());
      // Equal limits lock an axis, so x and z are fixed and y has 0.25 m of travel each way.
      joints[i]->setLinearLowerLimit(btVector3(0, -0.25f, 0));
      joints[i]->setLinearUpperLimit(btVector3(0, 0.25f, 0));
      // A lower limit above the upper one leaves an axis free in Bullet. That frees the wheel's
      // spin about x, while y and z stay locked at zero.
      joints[i]->setAngularLowerLimit(btVector3(1, 0, 0));
      joints[i]->setAngularUpperLimit(btVector3(0, 0, 0));
      // Index 1 is the linear y axis; the angular axes start at 3.
      joints[i]->enableSpring(1, true);
      joints[i]->setStiffness(1, 30000.f, false);
      joints[i]->setDamping(1, 1500.f, false);
      joints[i]->setEquilibriumPoint(1, 0.f);
      // The true turns off collisions between the two linked bodies.
      world.addConstraint(joints[i].get(), true);
    }
  }
  ~RawScene() {
    // Joints go first because they refer to the bodies, and the bodies leave the world before they
    // are freed.
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& w : wheels) world.removeRigidBody(w.get());
    world.removeRigidBody(body.get());
    world.removeCollisionObject(&hill);
  }

  std::unique_ptr<btRigidBody> Make(float mass, btCollisionShape* shape, const btVector3& inertia, const btVector3& at) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto rb = std::make_unique<btRigidBody>(info);
    rb->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    // These two factors do the work of Planar(): movement in y and z, rotation about x only.
    rb->setLinearFactor(btVector3(0, 1, 1));
    rb->setAngularFactor(btVector3(1, 0, 0));
    // Keeps the body simulated at full cost however slowly it moves, matching the zero sleep
    // threshold in the engine scene.
    rb->setActivationState(DISABLE_DEACTIVATION);
    rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rb->setFriction(kFriction);
    return rb;
  }

  void Step() {
    const btTransform& t = body->getCenterOfMassTransform();
    int grounded = 0;
    for (float z : kRayZ) {
      // The ray positions are given from the body's origin but the transform starts at the centre
      // of mass, so com is subtracted first.
      const btVector3 from = t * (btVector3(0.f, 0.f, z) - com);
      // Column 1 of the basis is the body's up axis, so the ray runs 2.5 m down in the body's own
      // frame.
      const btVector3 to = from - t.getBasis().getColumn(1) * 2.5f;
      btCollisionWorld::ClosestRayResultCallback ray(from, to);
      // Only the hill is in the static group, so the rays cannot hit the vehicle.
      ray.m_collisionFilterMask = btBroadphaseProxy::StaticFilter;
      world.rayTest(from, to, ray);
      grounded += ray.hasHit() ? 1 : 0;
    }
    if (grounded > 0) body->applyCentralForce(t.getBasis().getColumn(2) * kDriveForce);
    // With zero substeps Bullet advances by exactly the time passed in, as one step, with no
    // accumulator or interpolation.
    world.stepSimulation(kStep, 0, kStep);
  }
  // Converts from the centre of mass back to the body's origin before taking off the starting z:
  // 5.1 - 0.1 - 5 is 0 at the start.
  [[nodiscard]] float Distance() const { return body->getCenterOfMassPosition().z() - com.z() - 5.f; }
};

// Bullet keeps the contact hook in a process-wide pointer: each scene runs with its own.
template <class Scene>
void Run(Scene& scene) {
  // Set before every step, not once per scene, because the side-by-side benchmark switches scenes
  // on each call.
  if constexpr (std::is_same_v<Scene, RawScene>) {
    gContactAddedCallback = &RawContactAdded;
  } else {
    gContactAddedCallback = &engine::detail::OnContactAdded;
  }
  scene.Step();
}

// A scene drives for 10 s (500 steps) and is then built afresh, so every run measures the same stretch of hill.
constexpr int kStepsPerScene = 500;
// Half a second of simulated time at 0.02 s a step.
constexpr int kSettleSteps = 25;

// Times one kind of scene, rebuilding it with the timer paused whenever its steps are used up. Any
// type with a default constructor, Step and Distance will do, provided Run picks the right contact
// hook for it.
template <class Scene>
void BM_VehicleStep(benchmark::State& state) {
  std::unique_ptr<Scene> scene;
  int left = 0;
  std::uint64_t allocations = 0;
  std::int64_t steps = 0;
  double distance = 0.0;
  int scenes = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      if (scene) {
        // Read just before the old scene is replaced, so it covers the settling steps too: 525
        // steps in all.
        distance += scene->Distance();
        ++scenes;
      }
      scene = std::make_unique<Scene>();
      for (int i = 0; i < kSettleSteps; ++i) Run(*scene);  // land on the hill and size every buffer
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    // The counter is read right around the step, so building and settling a scene adds nothing to
    // the result.
    const std::uint64_t before = crag::bench::AllocationCount();
    Run(*scene);
    allocations += crag::bench::AllocationCount() - before;
    --left;
    ++steps;
  }
  state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
  // How far the vehicle drives in a scene's 10 s: both versions should do the same work.
  if (scenes > 0) state.counters["metres_per_scene"] = benchmark::Counter(distance / scenes);
  state.SetItemsProcessed(steps);
}

void BM_VehicleStep_OurLayer(benchmark::State& state) { BM_VehicleStep<EngineScene>(state); }
void BM_VehicleStep_RawBullet(benchmark::State& state) { BM_VehicleStep<RawScene>(state); }

// Both scenes step in turn, so machine load hits both alike; ratio = ours / raw.
void BM_VehicleStep_SideBySide(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double ours = 0.0, raw = 0.0;
  std::int64_t steps = 0;
  std::unique_ptr<EngineScene> engineScene;
  std::unique_ptr<RawScene> rawScene;
  int left = 0;
  for (auto _ : state) {
    // Both scenes are rebuilt together and settle for the same number of steps, so they are
    // compared on the same stretch of hill.
    if (left == 0) {
      state.PauseTiming();
      engineScene = std::make_unique<EngineScene>();
      rawScene = std::make_unique<RawScene>();
      for (int i = 0; i < kSettleSteps; ++i) {
        Run(*engineScene);
        Run(*rawScene);
      }
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    // The middle reading ends one measurement and starts the other, so nothing falls between the
    // two. The benchmark's own reported time covers both steps together; the split is in the
    // counters.
    const auto t0 = Clock::now();
    Run(*engineScene);
    const auto t1 = Clock::now();
    Run(*rawScene);
    const auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::micro>(t1 - t0).count();
    raw += std::chrono::duration<double, std::micro>(t2 - t1).count();
    --left;
    ++steps;
  }
  state.counters["ours_us"] = benchmark::Counter(ours / static_cast<double>(steps));
  state.counters["raw_us"] = benchmark::Counter(raw / static_cast<double>(steps));
  // A ratio of totals, not a mean of per-step ratios, so one odd step has little weight: 30 ms
  // against 20 ms gives 1.5.
  state.counters["ratio"] = benchmark::Counter(ours / raw);
}

BENCHMARK(BM_VehicleStep_OurLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleStep_RawBullet)->Unit(benchmark::kMicrosecond);
// The longer minimum time gathers more steps, which steadies the ratio.
BENCHMARK(BM_VehicleStep_SideBySide)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
