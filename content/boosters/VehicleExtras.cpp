#include <string>

#include "content/boosters/RunExtras.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/AirTimeFlipBonus.h"
#include "game/vehicle/SkidMarks.h"
#include "game/vehicle/SkidMarksSO.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"

namespace crag {
namespace {

// The skid marks sit two levels under the wheel (whose sphere gives the tyre's radius), on the camera's side of
// the tyre; their emitters hang from a holder turned round, so dirt the wheel "throws forward" leaves backwards.
void AddSkidMarks(WheelController& wheel, carController& car, SkidMarksSO* dirtList) {
  engine::GameObject* side = engine::GameObject::Create("SkidSide", wheel.transform());
  side->transform()->SetLocalPosition({wheel.wheel.width * 0.5f + 0.05f, 0.f, 0.f});
  engine::GameObject* holder = engine::GameObject::Create("SkidMarks", side->transform());
  engine::GameObject* dirt = engine::GameObject::Create("Dirt", holder->transform());
  dirt->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});
  auto* marks = holder->AddComponent<SkidMarks>();
  marks->wheelController = &wheel;
  marks->carController = &car;
  marks->dirt = dirt->transform();
  marks->config = dirtList;
  car.skidMarks.emplace_back(marks);
}

}  // namespace

void AddVehicleRunExtras(engine::GameObject& vehicleRoot, carController& car) {
  auto* bonus = vehicleRoot.AddComponent<AirTimeFlipBonus>();
  bonus->bonusConfig = engine::AssetDatabase::LoadConfig<BonusDataSO>("bonus_data");
  bonus->airtimeSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_airtime");
  bonus->flipSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_flip");
  SkidMarksSO* dirtList = engine::AssetDatabase::LoadConfig<SkidMarksSO>("skid_marks");
  for (const auto& wheel : car.wheelControllers) {
    if (WheelController* w = wheel.get()) AddSkidMarks(*w, car, dirtList);
  }
}

}  // namespace crag
