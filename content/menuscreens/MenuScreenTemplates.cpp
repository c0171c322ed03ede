/*
 * Registers the garage's menu templates once, taking the settings template's presence as the sign
 * that all are in, and finds them by name.
 */
#include "content/menuscreens/MenuScreenTemplates.h"

#include "content/runscreens/RunScreenKit.h"
#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"

namespace crag {

void MenuScreens::Register() {
  if (engine::AssetDatabase::HasTemplate(Settings)) return;
  RegisterSettingsScreenTemplate();
  RegisterDailyRewardScreenTemplates();
}

NorvaneScreen* MenuScreens::Template(std::string_view name) { return runkit::TemplateOf(name); }

}  // namespace crag
