// The showroom's small companions: the board turned to the camera, the stage thumbnail with its stored stage, the
// designer's mesh placement, and a model's own garage material shared by all its meshes.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISprites.h"
#include "framework/resources/StageResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/ThemeController.h"
#include "menus/garage/GarageObjectHelper.h"
#include "menus/garage/GarageStageThumbnailHelper.h"
#include "menus/garage/LookAtCam.h"
#include "menus/garage/OnModelCarScript.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

using engine::GameObject;
using engine::Vector3;

class ShowroomCompanionsTest : public testing::ScreenFlowFixture {
 protected:
  ShowroomCompanionsTest() { MakeScreenFlow(); }

  // Makes a camera tagged as the main one. The tests never hand it to the board, which has to find
  // it by itself.
  engine::Camera* MakeCamera(Vector3 at) {
    GameObject* object = world().CreateGameObject("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition(at);
    return object->AddComponent<engine::Camera>();
  }
};

// The camera stands at (0, 2, -20). For the first position, (0, 2, 0), the expected direction is
// (0, 0, 1); the other two add a sideways and a height offset, so the board has to turn on more
// than one axis.
TEST_F(ShowroomCompanionsTest, TheBoardTurnsItsFaceToTheCameraWhereverItStands) {
  engine::Camera* camera = MakeCamera({0.f, 2.f, -20.f});
  LookAtCam* board = MakeComponent<LookAtCam>("Board");
  for (const Vector3 at : {Vector3{0.f, 2.f, 0.f}, Vector3{12.f, 5.f, 4.f}, Vector3{-8.f, 0.f, -10.f}}) {
    SCOPED_TRACE(at.x);
    board->transform()->SetPosition(at);
    // The board turns during a frame, so one has to run between the move and the check.
    Frames(1);
    // A canvas shows its front along its forward: from the camera toward the board.
    const Vector3 away = (at - camera->transform()->position()).normalized();
    // Both vectors have unit length, so the dot product is the cosine of the angle between them. A
    // value above 0.9999 allows a little under one degree of error.
    EXPECT_GT(Vector3::Dot(board->transform()->forward(), away), 0.9999f);
  }
}

// Covers both ways the picture is set: from the selected stage when the object becomes active, and
// from the selection event afterwards. The event is raised directly on the controller, so indices
// without a stage can be sent too.
TEST_F(ShowroomCompanionsTest, TheThumbnailFollowsTheSelectedStageAndStoresIt) {
  auto* themes = MakeComponent<ThemeController>("ThemeController");
  // Selected before the thumbnail becomes active, so its first picture has to come from the
  // controller's current index and not from an event.
  themes->SetSelectedStageIndex(1);
  StageResourceData stages;
  for (const char* picture : {"thumb_default", "thumb_desert", "thumb_winter"}) {
    stages._stageConfigs.emplace_back();
    stages._stageConfigs.back().garageThumbnail = picture;
  }
  std::vector<std::pair<std::string, std::shared_ptr<engine::Sprite>>> pictures;
  for (const auto& stage : stages._stageConfigs) pictures.emplace_back(stage.garageThumbnail, engine::UISprites::Disc(8));
  GameObject* object = world().CreateGameObject("Thumbnail");
  object->SetActive(false);
  auto* image = object->AddComponent<engine::Image>();
  auto* helper = object->AddComponent<GarageStageThumbnailHelper>();
  helper->stageThumbnailImage = image;
  helper->stageResourceData = &stages;
  // Looks a picture up by the name in the stage's configuration and returns an empty pointer when
  // there is none. It refers to the local list, which therefore has to outlive its use by the
  // helper.
  helper->spriteByName = [&pictures](const std::string& name) {
    for (const auto& [key, sprite] : pictures) {
      if (key == name) return sprite;
    }
    return std::shared_ptr<engine::Sprite>();
  };
  object->SetActive(true);
  EXPECT_EQ(image->sprite(), pictures[1].second);

  themes->OnStageSelected.Invoke(2);
  EXPECT_EQ(image->sprite(), pictures[2].second);
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::StageIndex, -1), 2);

  // The index is stored even though the picture stays, which is why the last check of this test
  // expects 7.
  themes->OnStageSelected.Invoke(7);  // no such stage: the picture stays
  EXPECT_EQ(image->sprite(), pictures[2].second);

  // After deactivation the event for stage 0 must change nothing, so the stored index is still the
  // 7 from the event before.
  object->SetActive(false);  // no longer listening
  themes->OnStageSelected.Invoke(0);
  EXPECT_EQ(SaveLoadController::GetInt(CustomSaveParameters::StageIndex, -1), 7);
}

// Each row places one box and expects the parent of the meshes to rise by half the vertical span,
// where the span is widened to include height 0. In the second row the box reaches from 2 to 4,
// the span counts from 0 to 4, and the lift is 2.
TEST_F(ShowroomCompanionsTest, PlaceToZeroLiftsTheMeshesByHalfTheirSpan) {
  struct Case {
    float meshY;    // world height of the mesh's centre
    float height;   // the box's height
    float scaleX;   // the mesh object's local x scale
    float lifted;   // meshParent's height afterwards
  };
  // Span from 0: [min(0, (Y s - E s^2) s), max(0, (Y s + E s^2) s)].
  const Case cases[] = {
      {0.f, 2.f, 1.f, 1.f},       // [-1, 1]
      {3.f, 2.f, 1.f, 2.f},       // [0, 4]
      {1.f, 1.f, 2.f, 4.f},       // E = 0.5, s = 2: [(2 - 2) 2, (2 + 2) 2] = [0, 8]
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meshY);
    GameObject* root = world().CreateGameObject("Model");
    auto* model = root->AddComponent<OnModelCarScript>();
    GameObject* meshes = world().CreateGameObject("Meshes", root->transform());
    GameObject* mesh = world().CreateGameObject("Body", meshes->transform());
    mesh->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({1.f, c.height, 1.f}));
    mesh->AddComponent<engine::MeshRenderer>(engine::Material::Lit(engine::Color::white()));
    // Only x is scaled, and the third row's expected lift of 4 includes that factor: it enters the
    // height calculation although the box's y scale is 1.
    mesh->transform()->SetLocalScale({c.scaleX, 1.f, 1.f});
    // This sets the world position, so meshY is a world height whatever the parents' transforms
    // are.
    mesh->transform()->SetPosition({0.f, c.meshY, 0.f});
    model->meshParent = meshes;
    model->PlaceToZero();
    EXPECT_NEAR(meshes->transform()->localPosition().y, c.lifted, 1e-4f);
    world().Destroy(root);
    Frames(1);
  }
}

// Two models start with one common material on their six renderers. Once active, each model must
// have replaced it on its own three meshes with a material of its own, so that lighting one
// vehicle in the showroom leaves the others and the common material unchanged.
TEST_F(ShowroomCompanionsTest, AModelsMeshesShareItsOwnGarageMaterialAndNoOtherModelsIsTouched) {
  GameObject* showroomObject = world().CreateGameObject("Showroom");
  showroomObject->AddComponent<GarageObjectHelper>();
  const auto garage = engine::Material::Lit(engine::Color::white(), "Garage");
  std::vector<OnModelCarScript*> models;
  // A flat list of three renderers per model: the parts of model i are at i * 3 to i * 3 + 2, so
  // index 3 is the second model's Body.
  std::vector<engine::MeshRenderer*> renderers;
  GameObject* content = world().CreateGameObject("Content");
  for (int i = 0; i < 2; ++i) {
    GameObject* card = world().CreateGameObject("Card", content->transform());
    GameObject* root = world().CreateGameObject("Model", card->transform());
    // Inactive until the mesh parent and the material's renderer are assigned, since the model's
    // own material has to be in place on the meshes after activation.
    root->SetActive(false);
    auto* model = root->AddComponent<OnModelCarScript>();
    GameObject* meshes = world().CreateGameObject("Meshes", root->transform());
    for (const char* part : {"Body", "Wheel", "Driver"}) {
      GameObject* piece = world().CreateGameObject(part, meshes->transform());
      piece->AddComponent<engine::MeshFilter>(engine::MeshBuilder::Box({1.f, 1.f, 1.f}));
      renderers.push_back(piece->AddComponent<engine::MeshRenderer>(garage));
    }
    model->meshParent = meshes;
    model->garageMatRenderer = renderers[static_cast<std::size_t>(i) * 3];
    root->SetActive(true);
    models.push_back(model);
  }
  for (int i = 0; i < 2; ++i) {
    engine::Material* own = models[static_cast<std::size_t>(i)]->CarRecord()->material.get();
    // Stops the test here on a null material, because the lines after the loop dereference it.
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, garage.get());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(renderers[static_cast<std::size_t>(i * 3 + r)]->sharedMaterial().get(), own);
  }
  // The value is written to the first model's material only. Its absence from the second model and
  // from the common material shows that no instance is shared between them.
  models[0]->CarRecord()->material->SetFloat(GarageObjectHelper::GarageLightAmount, 1.f);
  EXPECT_FALSE(models[1]->CarRecord()->material->HasFloat(GarageObjectHelper::GarageLightAmount));
  EXPECT_FALSE(garage->HasFloat(GarageObjectHelper::GarageLightAmount));
}

}  // namespace
}  // namespace crag
