// One fixed step of the whole vehicle (the jeep template: body wrapper substeps, four wheels with their ground
// scans and tyres, the physics step, lean and gravity) against the physics bench's raw vehicle scene (a body, two
// wheel bodies on sprung joints, four ray casts and a drive force, all through the engine layer), both driving up
// the same 6,000-triangle hill. BM_WholeVehicle_SideBySide reports whole / raw; the single ones also count heap
// allocations per step (goal: none).

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/engine/AllocationCounter.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Clock.h"
#include "game/vehicle/carController.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kHillSegments = 3000;  // two triangles each
constexpr float kHillLength = 3000.f;
constexpr float kHalfWidth = 6.f;
constexpr float kRayZ[4] = {-1.2f, -0.4f, 0.4f, 1.2f};
constexpr float kDriveForce = 2500.f;
constexpr int kStepsPerScene = 500;  // 10 s, then the scene is built afresh
constexpr int kSettleSteps = 25;

float HillHeight(float z) { return 2.f * std::sin(z / 11.f) + 0.03f * z; }

void BuildHill(engine::World& world) {
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  for (int i = 0; i <= kHillSegments; ++i) {
    const float z = kHillLength * static_cast<float>(i) / kHillSegments;
    vertices.push_back({-kHalfWidth, HillHeight(z), z});
    vertices.push_back({kHalfWidth, HillHeight(z), z});
  }
  for (int i = 0; i < kHillSegments; ++i) {
    const int a0 = 2 * i, b0 = 2 * i + 1, a1 = 2 * i + 2, b1 = 2 * i + 3;
    triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
  }
  world.CreateGameObject("hill")->AddComponent<engine::MeshCollider>()->SetSharedMesh(
      std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles)));
}

// ---- the physics bench's raw vehicle scene ------------------------------------------------------------------------

class RawDriver final : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    int grounded = 0;
    for (float z : kRayZ) {
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(transform()->TransformPoint({0.f, 0.f, z}), -transform()->up(), hit, 2.5f,
                                   engine::LayerMask(1u))) {
        ++grounded;
      }
    }
    if (grounded > 0) GetComponent<engine::Rigidbody>()->AddForce(transform()->forward() * kDriveForce);
  }
};

engine::RigidbodyConstraints Planar() {
  return engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
         engine::RigidbodyConstraints::FreezeRotationZ;
}

struct RawScene {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(std::make_unique<engine::VirtualClock>(kStep));
  engine::Rigidbody* body = nullptr;

  RawScene() {
    BuildHill(*world);
    engine::GameObject* car = world->CreateGameObject("car");
    car->transform()->SetPosition({0.f, 3.f, 5.f});
    car->SetLayer(8);
    car->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 0.5f, 3.f});
    body = car->AddComponent<engine::Rigidbody>();
    body->SetMass(300.f);
    body->SetCenterOfMass({0.f, -0.2f, 0.1f});
    body->SetSleepThreshold(0.f);
    body->SetConstraints(Planar());
    car->AddComponent<RawDriver>();
    for (float z : {-1.3f, 1.3f}) {
      engine::GameObject* wheel = world->CreateGameObject("wheel");
      wheel->transform()->SetPosition(car->transform()->TransformPoint({0.f, -0.6f, z}));
      wheel->SetLayer(8);
      wheel->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
      auto* rb = wheel->AddComponent<engine::Rigidbody>();
      rb->SetMass(25.f);
      rb->SetSleepThreshold(0.f);
      rb->SetConstraints(Planar());
      rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
      auto* joint = wheel->AddComponent<engine::ConfigurableJoint>();
      joint->SetConnectedBody(body);
      joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetYMotion(engine::ConfigurableJointMotion::Limited);
      joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetAngularZMotion(engine::ConfigurableJointMotion::Locked);
      joint->SetLinearLimit({0.25f, 0.f, 0.f});
      joint->SetYDrive({30000.f, 1500.f, 1e6f});
    }
  }
  void Step() { world->Tick(); }
};

// ---- the whole vehicle ------------------------------------------------------------------------------------------

struct VehicleScene {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>(std::make_unique<engine::VirtualClock>(kStep));
  crag::carController* car = nullptr;

  VehicleScene() {
    engine::AssetDatabase::Clear();  // templates belong to the world that built them
    crag::RegisterVehicleTemplates();
    BuildHill(*world);
    engine::GameObject* source = engine::AssetDatabase::GetTemplate(crag::DefaultVehicleTemplate);
    car = world->Instantiate(*source, engine::Vector3(0.f, HillHeight(5.f) + 1.4f, 5.f), engine::Quaternion::identity())
              ->GetComponent<crag::carController>();
  }
  void Step() {
    car->moveVInput = 1.f;
    world->Tick();
  }
};

template <class Scene>
void BM_Step(benchmark::State& state) {
  std::unique_ptr<Scene> scene;
  int left = 0;
  std::uint64_t allocations = 0;
  std::int64_t steps = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      scene.reset();
      scene = std::make_unique<Scene>();
      for (int i = 0; i < kSettleSteps; ++i) scene->Step();  // land and size every buffer
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    const std::uint64_t before = crag::bench::AllocationCount();
    scene->Step();
    allocations += crag::bench::AllocationCount() - before;
    --left;
    ++steps;
  }
  state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(steps));
  state.SetItemsProcessed(steps);
}

void BM_RawVehicleScene(benchmark::State& state) { BM_Step<RawScene>(state); }
void BM_WholeVehicle(benchmark::State& state) { BM_Step<VehicleScene>(state); }

// Both step in turn, so machine load hits both alike; ratio = whole vehicle / raw scene.
void BM_WholeVehicle_SideBySide(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double whole = 0.0, raw = 0.0;
  std::int64_t steps = 0;
  std::unique_ptr<VehicleScene> vehicle;
  std::unique_ptr<RawScene> rawScene;
  int left = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      vehicle.reset();
      rawScene.reset();
      vehicle = std::make_unique<VehicleScene>();
      rawScene = std::make_unique<RawScene>();
      for (int i = 0; i < kSettleSteps; ++i) {
        vehicle->Step();
        rawScene->Step();
      }
      left = kStepsPerScene;
      state.ResumeTiming();
    }
    const auto t0 = Clock::now();
    vehicle->Step();
    const auto t1 = Clock::now();
    rawScene->Step();
    const auto t2 = Clock::now();
    whole += std::chrono::duration<double, std::micro>(t1 - t0).count();
    raw += std::chrono::duration<double, std::micro>(t2 - t1).count();
    --left;
    ++steps;
  }
  state.counters["whole_us"] = benchmark::Counter(whole / static_cast<double>(steps));
  state.counters["raw_us"] = benchmark::Counter(raw / static_cast<double>(steps));
  state.counters["ratio"] = benchmark::Counter(whole / raw);
}

BENCHMARK(BM_RawVehicleScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeVehicle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeVehicle_SideBySide)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
