#include "content/game/GameSceneRecipe.h"

#include "content/boosters/RunExtras.h"
#include "content/garage/GarageScreens.h"
#include "content/game/GameAudio.h"
#include "content/game/GameCameraRig.h"
#include "content/garage/GarageShowroomRecipe.h"
#include "content/game/NamedClickRouter.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "content/store/StoreScreenTemplates.h"
#include "content/levels/GarageGround.h"
#include "content/hud/RunHudRecipe.h"
#include "content/levels/LevelTemplates.h"
#include "content/runscreens/RunScreenTemplates.h"
#include "content/levels/TrackRecipe.h"
#include "content/parallax/ParallaxBackdrops.h"
#include "content/vehicles/VehicleTemplates.h"
#include "devtools/diagnostics/FrameCounterRecipe.h"
#include "devtools/speedtest/SpeedTestPanelRecipe.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenConfigsSO.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/flow/BonusController.h"
#include "game/flow/CameraManager.h"
#include "game/flow/CragController.h"
#include "game/flow/CragScreenController.h"
#include "game/flow/FuelController.h"
#include "game/flow/PlayerStats.h"
#include "game/flow/ThemeController.h"
#include "game/levels/Character.h"
#include "game/levels/FollowingWall.h"
#include "game/levels/GameProgressController.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleList.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"
#include "services/quality/CustomQualityController.h"
#include "services/review/NorvaneReviewManager.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// Light and a strip of ground under the garage spot, until the level segments build the track.
void BuildSurroundings() {
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.ambientLight = Color(0.55f, 0.58f, 0.65f);
  settings.fog = true;
  settings.fogColor = Hex("#CFEAF7");
  settings.fogStartDistance = 25.f;
  settings.fogEndDistance = 90.f;

  GameObject* sun = GameObject::Create("Directional Light");
  sun->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3{-0.7f, -1.f, 0.45f}.normalized()));
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.75f;
  light->color = Color(1.f, 0.97f, 0.9f);
  auto* quality = GameObject::Create("CustomQualityController")->AddComponent<CustomQualityController>();
  quality->directionalLight = sun;
  quality->fpsCounter = devtools::BuildFrameCounter();

  engine::TerrainStripDesc ground;
  for (float z = -40.f; z <= 60.f; z += 2.f) ground.profile.push_back({z, 0.f});
  ground.frontX = 2.f;
  ground.depth = 4.f;
  ground.bottomY = -8.f;
  GameObject* strip = GameObject::Create("Ground");
  strip->AddComponent<engine::MeshFilter>(engine::MeshBuilder::TerrainStrip(ground));
  strip->AddComponent<engine::MeshRenderer>(engine::Material::Lit(Color::white(), "Ground"));
  strip->AddComponent<GarageGround>();
}

// What a vehicle needs for a run to end that its template may not carry yet: the special moves and run end on
// the root, the driver-down check on the driver's head.
void CompleteVehicleTemplate(GameObject& vehicle) {
  if (!vehicle.GetComponent<CarSpecialMoves>()) {
    vehicle.AddComponent<CarSpecialMoves>()->failCrashSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_crash");
  }
  engine::Transform* driver = vehicle.transform()->Find("Driver");
  engine::Transform* head = driver ? driver->Find("Head") : nullptr;
  if (!head || head->gameObject()->GetComponent<Character>()) return;
  auto* character = head->gameObject()->AddComponent<Character>();
  character->character = driver;
  character->collider = head->gameObject()->GetComponent<engine::Collider>();
}

// What a run has beyond driving: the stage backdrops behind the main camera, the boosters, bonus texts, tutorial and
// engine sound on the HUD, each vehicle's bonuses and dirt, and the tutorial segment's lesson zones.
void BuildRunExtrasInScene(engine::Transform* mainCamera, engine::Transform* hud) {
  BuildParallaxBackdrops(engine::AssetDatabase::LoadConfig<CameraConfigSO>("camera_config"), mainCamera);
  BuildRunExtras(hud);
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    GameObject* vehicle = engine::AssetDatabase::GetTemplate(blueprint.templateName);
    if (carController* car = vehicle ? vehicle->GetComponent<carController>() : nullptr) AddVehicleRunExtras(*vehicle, *car);
  }
  if (GameObject* tutorial = engine::AssetDatabase::GetTemplate(TutorialLevelTemplate)) AddTutorialZones(*tutorial);
}

// The run: the track, the vehicle loader over the vehicle list, and the in-run HUD (which needs both).
void BuildRun(engine::Transform* mainCamera) {
  const Track track = BuildTrack();
  RegisterVehicleTemplates();
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    if (GameObject* vehicle = engine::AssetDatabase::GetTemplate(blueprint.templateName)) CompleteVehicleTemplate(*vehicle);
  }
  GameObject* loaderObject = GameObject::Create("VehicleLoader");
  loaderObject->SetActive(false);
  auto* loader = loaderObject->AddComponent<VehicleLoader>();
  loader->vehicleList = engine::AssetDatabase::LoadConfig<VehicleList>("vehicle_list");
  loader->spawnPosition = {0.f, 1.2f, 4.f};
  loader->followWall = track.wall ? track.wall->gameObject() : nullptr;
  loaderObject->SetActive(true);
  BuildRunExtrasInScene(mainCamera, BuildRunHud()->transform());
}

}  // namespace

void BuildGameSceneRecipe(engine::Scene& /*scene*/) {
  // The hub first: every later object finds it when it wakes.
  GameObject::Create("CragController")->AddComponent<CragController>();
  GameObject::Create("BonusController")->AddComponent<BonusController>();
  GameObject::Create("FuelController")->AddComponent<FuelController>();
  GameObject::Create("ThemeController")->AddComponent<ThemeController>();
  GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
  BuildGameAudio();

  GameObject* progressObject = GameObject::Create("GameProgressController");
  progressObject->SetActive(false);
  auto* progress = progressObject->AddComponent<GameProgressController>();
  progress->progressConfig = engine::AssetDatabase::LoadConfig<ProgressSO>("progress_config");
  progress->achievementSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_purchase");
  progressObject->SetActive(true);

  BuildSurroundings();
  GameObject* spot = GameObject::Create("GarageSpot");  // where the vehicle stands in the garage
  spot->transform()->SetPosition({0.f, 1.f, 1.5f});
  const GameCameraRig cameras =
      BuildGameCameraRig(engine::AssetDatabase::LoadConfig<CameraConfigSO>("camera_config"), spot->transform());
  GameObject* targetsObject = GameObject::Create("CameraManager");
  targetsObject->SetActive(false);
  targetsObject->AddComponent<CameraManager>()->_gameDefaultCam = cameras.gameCamera;
  targetsObject->SetActive(true);

  BuildRun(cameras.mainCamera);
  devtools::BuildSpeedTestPanel();  // hidden; the debug panel's "Test" switch shows it

  RunScreens::Register();
  StoreScreens::Register();
  GarageTabs::Register();  // after the store: the upgrade pop-up leads to it
  BuildGarageShowroom(cameras.garageCamera);  // after the screens its pop-ups lead to
  GarageScreens::Register();  // after the screens it leads to, so that it finds them
  GameObject* screensObject = GameObject::Create("ScreenManager");
  screensObject->SetActive(false);
  screensObject->AddComponent<ScreenManager>()->_screenConfig =
      engine::AssetDatabase::LoadConfig<ScreenConfigsSO>("screen_configs_game");
  screensObject->SetActive(true);

  GameObject* flowObject = GameObject::Create("CragScreenController");
  flowObject->SetActive(false);
  auto* flow = flowObject->AddComponent<CragScreenController>();
  flow->garageScreen = GarageScreens::Template(GarageScreens::Garage);
  flow->inGameScreen = RunScreens::Template(RunScreens::InGame);
  flow->failScreen = RunScreens::Template(RunScreens::Fail);
  flowObject->SetActive(true);

  GameObject::Create("NamedClickRouter")->AddComponent<NamedClickRouter>();
  GameObject::Create("NorvaneReviewManager")->AddComponent<NorvaneReviewManager>();
}

}  // namespace crag
