/*
 * Connects the scene's button and panel to the ad service on the same object. Start copies the
 * configured limits, starts the list download and leaves a routine polling for the icon; the two
 * click methods do nothing if no service was found.
 */
#include "services/inhouseads/TestInhouseAd.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "services/inhouseads/InHouseAdService.h"
#include "services/inhouseads/InHouseAdSettingsSO.h"

namespace crag {

void TestInhouseAd::Start() {
  adService = GetComponent<InHouseAdService>();
  if (!adService) return;
  const auto* settings = engine::AssetDatabase::LoadConfig<InHouseAdSettingsSO>("inhouse_ads");
  // The limits go in before Init, which builds the list request from them at once.
  adService->requestTimeoutSeconds = settings->requestTimeoutSeconds;
  adService->maxListBytes = settings->maxListBytes;
  adService->maxPictureBytes = settings->maxPictureBytes;
  adService->Init(settings->InHouseAdServerUrl);
  StartRoutine(RefreshAdButton());
}

void TestInhouseAd::CheckInHouseAd() {
  if (adService) adService->Show(adPanel.get());
}

void TestInhouseAd::InHouseaAdClick() {
  if (adService) adService->InstantShow();
}

engine::Routine TestInhouseAd::RefreshAdButton() {
  while (true) {
    if (adButton) {
      const bool ready = adService->IsIconReady();
      // The icon is replaced before the button is activated, so the button does not appear with
      // the previous ad's picture.
      if (ready && adButton->transform()->childCount() > 0) {
        if (auto* icon = adButton->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
          icon->SetSprite(adService->GetAdIcon());
        }
      }
      // This also hides the button after a tap, until the next ad's picture is there.
      adButton->SetActive(ready);
    }
    co_await engine::WaitForSeconds{1.f};
  }
}

}  // namespace crag
