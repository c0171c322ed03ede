/*
 * Registers the run's screens after the menu screens and loading curtain they refer to, and looks
 * templates up by name.
 */
#include "content/runscreens/RunScreenTemplates.h"

#include "content/menuscreens/MenuScreenTemplates.h"
#include "content/runscreens/FailScreenTemplate.h"
#include "content/runscreens/RunOverlayTemplates.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/screens/ScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"

namespace crag {

void RunScreens::Register() {
  MenuScreens::Register();  // the pause menu opens the settings screen
  if (!engine::AssetDatabase::HasTemplate(LoadingCurtainTemplate)) RegisterScreenTemplates();
  // The fail screen stands for the whole set, because its registration is the last step below.
  if (engine::AssetDatabase::HasTemplate(Fail)) return;
  RegisterRunOverlayTemplates();
  RegisterFailScreenTemplate();
}

NorvaneScreen* RunScreens::Template(std::string_view name) { return runkit::TemplateOf(name); }

}  // namespace crag
