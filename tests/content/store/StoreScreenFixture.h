#pragma once
// The real game, started past the privacy gate, with the garage up; opens the store screen the way the garage
// does, by its registered name.

#include <optional>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/runscreens/RunScreenKit.h"
#include "content/store/StoreScreenTemplates.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/sdk/SandboxStore.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/store/IAPStoreCard.h"
#include "tests/content/game/GameSceneFixture.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag::testing {

class StoreScreenFixture : public GameSceneFixture {
 protected:
  NorvaneScreen* OpenScreen(std::string_view name) {
    NorvaneScreen* screen = ScreenManager::Instance()->LoadScreen(runkit::TemplateOf(name), true, false, 0.f);
    Seconds(1.0);  // popped in
    return screen;
  }
  // The store's cards in catalogue order.
  [[nodiscard]] std::vector<IAPStoreCard*> Cards() {
    std::vector<IAPStoreCard*> cards;
    if (engine::GameObject* packs = world().Find("Packs")) {
      for (engine::Transform* child : packs->transform()->children()) {
        cards.push_back(child->gameObject()->GetComponent<IAPStoreCard>());
      }
    }
    return cards;
  }
  bool Tap(const engine::GameObject* target) {
    if (!engine::UIPointerDriver::Click(target)) return false;
    Frames(2);
    return true;
  }
  bool Tap(const char* name) { return Tap(world().Find(name)); }
};

}  // namespace crag::testing
