#pragma once
// Screens for the manager and animation tests: templates with a NorvaneScreen (set up as a new screen is), an
// optional recording animation, and a manager in the scene.

#include <memory>
#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/screens/INorvaneConfiguration.h"
#include "framework/screens/INorvaneScreenAnimation.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenConfigsSO.h"
#include "framework/screens/ScreenManager.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

// Counts plays; its outro hides the screen at once, as a finished outro does.
class RecordingAnimation : public engine::Behaviour, public INorvaneScreenAnimation {
 public:
  ScreenCallback& OnIntroAnimationComplete() override { return intro; }
  ScreenCallback& OnOutroAnimationComplete() override { return outro; }
  void PlayIntroAnimation() override { ++intros; }
  void PlayOutroAnimation() override {
    ++outros;
    gameObject()->SetActive(false);
  }
  void StopAnimation() override {}

  int intros = 0;
  int outros = 0;
  ScreenCallback intro, outro;
};

// A per-screen set-up step that counts its calls and can refuse.
class CountingConfiguration : public engine::Behaviour, public INorvaneConfiguration {
 public:
  bool Initialize() override {
    ++initializations;
    return succeeds;
  }
  void ResetConfiguration() override { ++resets; }

  bool succeeds = true;
  int initializations = 0;
  int resets = 0;
};

class ScreenFixture : public EngineTest {
 protected:
  // A screen template, registered under templateName (default: the screen's name); with an animation unless
  // told otherwise.
  static NorvaneScreen* MakeTemplate(const std::string& name, int sortOrder, bool animated = true,
                                     const std::string& templateName = "") {
    const std::string registered = templateName.empty() ? name : templateName;
    engine::AssetDatabase::RegisterTemplate(registered, [name, sortOrder, animated](engine::GameObject& root) {
      auto* screen = root.AddComponent<NorvaneScreen>();
      screen->_name = name;
      screen->_sortOrder = sortOrder;
      screen->Reset();
      if (animated) {
        root.AddComponent<RecordingAnimation>();
        screen->screenAnimationObject = &root;
      }
    });
    return engine::AssetDatabase::GetTemplate(registered)->GetComponent<NorvaneScreen>();
  }

  ScreenManager& Manager(std::vector<std::string> predefined = {}) {
    if (!manager_) {
      auto config = std::make_unique<ScreenConfigsSO>();
      config->predefinedScreens = std::move(predefined);
      ScreenConfigsSO* asset = engine::AssetDatabase::AddConfig("test_screens", std::move(config));
      engine::GameObject* go = world().CreateGameObject("Screen Manager");
      go->SetActive(false);
      manager_ = go->AddComponent<ScreenManager>();
      manager_->_screenConfig = asset;
      go->SetActive(true);
    }
    return *manager_;
  }

  static RecordingAnimation& Animation(NorvaneScreen* copy) { return *copy->GetComponent<RecordingAnimation>(); }
  static bool Visible(const NorvaneScreen* copy) { return copy->gameObject()->activeSelf(); }

 private:
  ScreenManager* manager_ = nullptr;
};

}  // namespace crag::testing
