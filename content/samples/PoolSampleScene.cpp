// The weighted pool's scene: cubes, balls and gems weighted 1 : 2 : 3, the pool's test driver bound to buttons,
// and a shelf that shows what is out.

#include <memory>

#include "content/samples/PoolSampleShelf.h"
#include "content/samples/SampleLogPanel.h"
#include "content/samples/SampleSceneKit.h"
#include "content/samples/SampleScenes.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "samples/pool/GameObjectPool.h"
#include "samples/pool/NorvanePoolTestScript.h"
#include "samples/vehicles/CameraRotate.h"
#include "samples/vehicles/ObjectRotator.h"

namespace crag::samples {
namespace {

using engine::MeshBuilder;
using engine::Vector3;

// The names registered here are the ones PoolConfig lists, so a change to one has to be made in
// both.
void RegisterPoolTemplates() {
  struct Shape {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to. That lets the table
    // be constexpr and puts off making the mesh until a template is built.
    std::shared_ptr<engine::Mesh> (*mesh)();
    const char* color;
  };
  static constexpr Shape shapes[] = {
      {"PoolCube", [] { return MeshBuilder::Box({0.8f, 0.8f, 0.8f}); }, "#EF5350"},
      {"PoolBall", [] { return MeshBuilder::Sphere(0.48f, 12); }, "#66BB6A"},
      {"PoolGem", [] { return MeshBuilder::Octahedron(0.55f); }, "#42A5F5"},
  };
  for (const Shape& shape : shapes) {
    // The shape is captured by value, so the builder doesn't depend on the loop variable when it
    // runs later.
    engine::AssetDatabase::RegisterTemplate(shape.name, [shape](engine::GameObject& root) {
      root.AddComponent<engine::MeshFilter>(shape.mesh());
      root.AddComponent<engine::MeshRenderer>(engine::Material::Lit(Hex(shape.color), shape.name));
      auto* spin = root.AddComponent<ObjectRotator>();
      spin->rotationValues = {0.f, 1.f, 0.f};
      spin->rotationSpeed = 40.f;
    });
  }
}

PoolConfigSO* PoolConfig() {
  auto config = std::make_unique<PoolConfigSO>();
  config->data.sampleAmount = 2;
  // The weights add up to 6: cubes have 1 part, balls 2 and gems 3. The order matters too, as
  // PoolSampleShelf labels the queues 0, 1 and 2 as cubes, balls and gems.
  config->data.sampleList = {{1, "PoolCube"}, {2, "PoolBall"}, {3, "PoolGem"}};
  return engine::AssetDatabase::AddConfig("PoolConfig", std::move(config));
}

}  // namespace

void BuildPoolSampleScene(engine::Scene& /*scene*/) {
  // The view direction drops 2.4 over 9 units forward, so from (0, 4, -9) the camera aims at (0,
  // 1.6, 0), a little above the shelf.
  engine::Camera* camera =
      BuildSampleStage({0.f, 4.f, -9.f}, engine::Quaternion::LookRotation(Vector3{0.f, -2.4f, 9.f}.normalized()));
  CreateSolid("Ground", MeshBuilder::Cylinder(10.f, 0.4f, 40), Hex("#6CC04A"), nullptr, {0.f, -0.2f, 0.f});
  CreateSolid("Shelf", MeshBuilder::Box({8.6f, 0.3f, 1.6f}), Hex("#A1887F"), nullptr, {0.f, 0.15f, 0.f});
  RegisterPoolTemplates();

  // Pooled objects are parented 5 units below the origin, under the ground, while those handed out
  // go to the second parent. That one sits at 0.3, the top of the shelf board, which is 0.3 thick
  // and centred at 0.15.
  engine::GameObject* hidden = engine::GameObject::Create("Pooled Objects");
  hidden->transform()->SetPosition({0.f, -5.f, 0.f});
  engine::GameObject* shelf = engine::GameObject::Create("Shown Objects");
  shelf->transform()->SetPosition({0.f, 0.3f, 0.f});

  engine::GameObject* owner = engine::GameObject::Create("Pool");
  auto* pool = owner->AddComponent<GameObjectPool>();
  pool->poolData = PoolConfig();
  pool->poolParent = hidden->transform();
  auto* driver = owner->AddComponent<NorvanePoolTestScript>();
  driver->pool = pool;
  driver->activeObjects = shelf->transform();

  auto* orbit = camera->gameObject()->AddComponent<CameraRotate>();
  orbit->targetObject = shelf->transform();
  orbit->averageDistance = 9.5f;
  orbit->targetOffset = {0.5f, -1.2f, 0.f};
  orbit->rotateOnOff = 4.f;

  SampleCanvas canvas = BuildSampleCanvas("Weighted pool", "Cubes, balls and gems weighted 1 : 2 : 3.\nDrag to orbit, scroll to zoom.");
  // The button callbacks hold a Ref and test it on each press, so a press after the driver is gone
  // does nothing.
  engine::Ref<NorvanePoolTestScript> ref = driver;
  struct Action {
    const char* name;
    const char* label;
    const char* color;
    void (NorvanePoolTestScript::*run)();
  };
  const Action actions[] = {{"InitPoolButton", "Fill the pool", "#4CAF50", &NorvanePoolTestScript::InitPool},
                            {"GetButton", "Get from pool", "#42A5F5", &NorvanePoolTestScript::GetFromPool},
                            {"CopyButton", "Copy the last", "#7E57C2", &NorvanePoolTestScript::GetCopyOfObject},
                            {"PutBackButton", "Put back", "#FF7043", &NorvanePoolTestScript::PutBackToPool}};
  for (const Action& action : actions) {
    // The member pointer is copied into the callback because the actions table is local and no
    // longer exists when a button is pressed.
    AddActionButton(canvas, action.name, action.label, Hex(action.color), [ref, run = action.run] {
      if (NorvanePoolTestScript* d = ref.get()) (d->*run)();
    });
  }
  // Clearing is added outside the table because ClearPool belongs to the pool, while the table can
  // only hold methods of the driver.
  engine::Ref<GameObjectPool> poolRef = pool;
  AddActionButton(canvas, "ClearButton", "Clear the pool", Hex("#78909C"), [poolRef] {
    if (GameObjectPool* p = poolRef.get()) p->ClearPool();
  });

  // Has to sit on the shelf object itself, since it arranges the children of its own transform.
  // Anything else parented there would be counted and moved as a shown object.
  auto* shelfLayout = shelf->AddComponent<PoolSampleShelf>();
  shelfLayout->pool = pool;
  shelfLayout->status = AddInfoCard(canvas, "StatusCard", "Pool", {1.f, 0.f}, {-20.f, 20.f}, {520.f, 96.f});
  auto* logPanel = owner->AddComponent<SampleLogPanel>();
  logPanel->text = AddInfoCard(canvas, "LogCard", "Engine log", {1.f, 1.f}, {-20.f, -20.f}, {330.f, 160.f});
}

}  // namespace crag::samples
