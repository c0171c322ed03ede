/*
 * Registers the garage's screen templates and looks them up by name. Template looks a name up
 * unchecked, while Find checks first and answers an unregistered screen with a warning and null.
 */
#include "content/garage/GarageScreens.h"

#include "content/garage/GarageKit.h"
#include "content/garagetabs/GarageTabTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/runscreens/RunScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"
#include "framework/screens/NorvaneScreen.h"
#include "menus/garage/BoosterUIController.h"

namespace crag {

void GarageScreens::Register() {
  RunScreens::Register();  // the loading curtain the garage leaves through
  // An existing Garage template ends the call here, so the booster tab must be registered before
  // the first call, or the link to its new-booster notice is not made.
  if (engine::AssetDatabase::HasTemplate(Garage)) return;
  garagekit::RegisterNoticeTemplates();
  garagekit::RegisterVehicleScreenTemplate();
  garagekit::RegisterGarageMenuTemplate();
  // The booster tab is registered before the notices; its gift shows the new-booster notice.
  if (engine::AssetDatabase::HasTemplate(GarageTabs::Booster)) {
    if (auto* boosters = GarageTabs::Template(GarageTabs::Booster)->GetComponentInChildren<BoosterUIController>(true)) {
      boosters->newBoosterScreen = Template(NewBooster);
    }
  }
}

NorvaneScreen* GarageScreens::Template(std::string_view name) { return runkit::TemplateOf(name); }

NorvaneScreen* GarageScreens::Find(std::string_view name) {
  if (engine::AssetDatabase::HasTemplate(name)) return runkit::TemplateOf(name);
  engine::Log::Warning("The garage has no \"{}\" screen yet; its button stays off", name);
  return nullptr;
}

}  // namespace crag
