#pragma once
// Downloads this app's cross-promotion list (base URL + bundle identifier + ".xml") and the ads' pictures, and
// shows a panel ad on every Counter-th request, at most Counter times per installation (counted across runs in
// "NOfInHouseAdExposures"); icon ads rotate on a button.
//
// Downloaded content is untrusted: the list and each picture have a size cap and a time-out (a hung server
// ends as a failed request), a list that is not XML gives one error line and no ads, and links are opened only
// when they are http or https. A picture goes to the ad it was requested for, even if the rotation moved on.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "services/inhouseads/AdPanel.h"
#include "services/inhouseads/IInHouseAdService.h"

namespace crag {

class InHouseAdService : public engine::Behaviour, public IInHouseAdService {
 public:
  static constexpr const char* ExposuresKey = "NOfInHouseAdExposures";
  float requestTimeoutSeconds = 10.f;
  std::size_t maxListBytes = 256u * 1024u;
  std::size_t maxPictureBytes = 2u * 1024u * 1024u;

  void Init(const std::string& baseUrl) override;
  void Show(AdPanel* panel) override;
  void InstantShow() override;
  [[nodiscard]] bool IsIconReady() const override;
  [[nodiscard]] std::shared_ptr<engine::Sprite> GetAdIcon() const override;
  [[nodiscard]] InHouseAdStyle Style() const override { return style; }
  void SetStyle(InHouseAdStyle value) override { style = value; }
  [[nodiscard]] int Counter() const { return counter; }
  void SetCounter(int value) { counter = value; }

  // Read-outs for the driver and tests.
  [[nodiscard]] bool IsLoaded() const { return isLoaded; }
  [[nodiscard]] bool IsDownloadingList() const { return listRequested; }
  [[nodiscard]] bool PanelAdsActive() const { return panelAdsActive; }
  [[nodiscard]] bool IconAdsActive() const { return iconAdsActive; }
  [[nodiscard]] int PanelIndex() const { return panelIndex; }
  [[nodiscard]] int IconIndex() const { return iconIndex; }
  [[nodiscard]] int ShowCount() const { return showCount; }
  [[nodiscard]] const std::vector<AdEntry>& PanelAds() const { return panelAds; }
  [[nodiscard]] const std::vector<AdIconEntry>& IconAds() const { return iconAds; }

  void OnDestroy() override;

 private:
  void DownloadAdList();
  void NextPanelAd();
  void NextIconAd();
  void DownloadPanelImage(int index);
  void DownloadIconImage(int index);
  void OnPanelConfirm();
  void OnPanelClose();
  void HidePanel();
  void Track(const engine::WebRequest& request);
  [[nodiscard]] engine::WebRequest Request(std::string url, bool texture, std::size_t cap) const;

  InHouseAdStyle style = InHouseAdStyle::InOrder;
  int counter = 0;
  std::vector<AdEntry> panelAds;
  std::vector<AdIconEntry> iconAds;
  std::string baseUrl;
  bool isLoaded = false;
  bool listRequested = false;
  bool panelAdsActive = false;
  bool iconAdsActive = false;
  int panelIndex = -1;
  int iconIndex = -1;
  int showCount = 0;
  engine::Ref<AdPanel> currentPanel;
  engine::Subscription panelConfirm;
  engine::Subscription panelClose;
  std::vector<engine::WebRequest> requests;  // aborted when the service goes
  engine::Random random{0x1a2b3c4dULL};
};

}  // namespace crag
