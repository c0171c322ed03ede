/*
 * Fetches the ad list, then rotates through its panel and icon ads, fetching a picture when the
 * rotation reaches an ad that has none. Init starts the list request, and its completion fills the
 * vectors and moves the indexes of the active sections off -1. Show and InstantShow work on the
 * current ad; the rotation steps on when the player answers a panel or opens the icon ad.
 */
#include "services/inhouseads/InHouseAdService.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/inhouseads/AdListParser.h"
#include "services/inhouseads/AdPanel.h"

namespace crag {

namespace {

// Gives the next index, or -1 for an empty list. In order with 3 ads, the starting -1 becomes 0, 1
// becomes 2, and 2 wraps to 0. The random style ignores the current index, so the same ad can come
// up twice running.
int Rotate(int index, int count, InHouseAdStyle style, engine::Random& random) {
  if (count <= 0) return -1;
  if (style == InHouseAdStyle::Random) return random.Range(0, count);
  return index + 1 >= count ? 0 : index + 1;
}

}  // namespace

// The list and both kinds of picture get their requests here, so the time-out and the size cap are
// set before sending.
engine::WebRequest InHouseAdService::Request(std::string url, bool texture, std::size_t cap) const {
  engine::WebRequest request = texture ? engine::WebRequest::GetTexture(std::move(url)) : engine::WebRequest::Get(std::move(url));
  request.SetTimeout(requestTimeoutSeconds);
  request.SetMaxResponseBytes(cap);
  return request;
}

void InHouseAdService::Track(const engine::WebRequest& request) {
  // Finished requests are dropped whenever a new one is added, so the vector does not grow with
  // the number of downloads.
  std::erase_if(requests, [](const engine::WebRequest& r) { return r.isDone(); });
  requests.push_back(request);
}

void InHouseAdService::Init(const std::string& base) {
  // A repeated call changes nothing while a list is on its way or once one has been loaded.
  if (isLoaded || listRequested) return;
  panelAds.clear();
  iconAds.clear();
  baseUrl = base;
  DownloadAdList();
}

void InHouseAdService::DownloadAdList() {
  // Set before sending: a completion that ran inside SendWebRequest would otherwise clear the flag
  // first, and it would then stay true and block Init.
  listRequested = true;
  engine::WebRequest request = Request(baseUrl + engine::Application::identifier() + ".xml", false, maxListBytes);
  Track(request);
  request.SendWebRequest([this](const engine::WebRequest& done) {
    listRequested = false;
    if (done.result() != engine::WebRequestResult::Success) return;  // nothing loaded; Init may try again
    AdList list = AdListParser::Parse(done.text());
    // There is no return here: a list that is not XML has both sections inactive but still counts
    // as loaded, so Init does not ask for it again.
    if (!list.error.empty()) {
      engine::Log::Error("Cross-promotion list from {} is not XML ({}); no ads are shown", done.url(), list.error);
    }
    panelAds = std::move(list.panelAds);
    iconAds = std::move(list.iconAds);
    counter = list.counter;
    panelAdsActive = list.panelAdsActive;
    iconAdsActive = list.iconAdsActive;
    // The vectors must be filled by now, because the first rotation indexes into them and requests
    // the first picture.
    if (panelAdsActive) NextPanelAd();
    if (iconAdsActive) NextIconAd();
    isLoaded = true;
  });
}

void InHouseAdService::NextPanelAd() {
  panelIndex = Rotate(panelIndex, static_cast<int>(panelAds.size()), style, random);
  // The flag spares a second download when the rotation comes back to an ad whose picture is
  // already held.
  if (panelIndex >= 0 && !panelAds[static_cast<std::size_t>(panelIndex)].IsDownloaded) DownloadPanelImage(panelIndex);
}

void InHouseAdService::NextIconAd() {
  if (!iconAdsActive) return;
  iconIndex = Rotate(iconIndex, static_cast<int>(iconAds.size()), style, random);
  if (iconIndex >= 0 && !iconAds[static_cast<std::size_t>(iconIndex)].IsDownloaded) DownloadIconImage(iconIndex);
}

void InHouseAdService::DownloadPanelImage(int index) {
  engine::WebRequest request = Request(panelAds[static_cast<std::size_t>(index)].Image, true, maxPictureBytes);
  Track(request);
  // The picture is kept by the ad it was asked for, whichever ad is current when it arrives.
  request.SendWebRequest([this, index](const engine::WebRequest& done) {
    // The handler keeps an index, not a reference, because a reference into the vector would
    // dangle if the vector were refilled; the index is checked again for the same reason.
    if (index >= static_cast<int>(panelAds.size())) return;
    AdEntry& ad = panelAds[static_cast<std::size_t>(index)];
    if (done.result() != engine::WebRequestResult::Success || !done.texture()) {
      engine::Log::Warning("Error Loading Image: {}", done.error());
      return;
    }
    ad.ImageSprite = engine::Sprite::FromTexture(done.texture());
    ad.IsDownloaded = true;
  });
}

void InHouseAdService::DownloadIconImage(int index) {
  engine::WebRequest request = Request(iconAds[static_cast<std::size_t>(index)].Icon, true, maxPictureBytes);
  Track(request);
  request.SendWebRequest([this, index](const engine::WebRequest& done) {
    if (index >= static_cast<int>(iconAds.size())) return;
    AdIconEntry& ad = iconAds[static_cast<std::size_t>(index)];
    const bool ok = done.result() == engine::WebRequestResult::Success && done.texture();
    // Sprite and flag are set together, so a failed download leaves no sprite and IsIconReady
    // stays false for this ad.
    ad.IconSprite = ok ? engine::Sprite::FromTexture(done.texture()) : nullptr;
    ad.IsDownloaded = ok;
  });
}

// Counts the request and shows the current ad when one is due. With counter 3, requests 3, 6 and 9
// are due; if each shows a panel, the saved exposures reach 3 and request 12 shows nothing. A due
// request whose picture has not arrived is passed over, and the next chance is request 6 after 3.
void InHouseAdService::Show(AdPanel* panel) {
  currentPanel = engine::Ref<AdPanel>(panel);
  if (!panelAdsActive) return;
  ++showCount;
  engine::Log::Info("current show counter: {}", showCount);
  // Zero has to be ruled out first, as the remainder would divide by it.
  if (counter == 0 || showCount % counter != 0) return;
  if (!SaveLoadController::HasKey(ExposuresKey)) SaveLoadController::SetInt(ExposuresKey, 0);
  if (panelIndex < 0 || !panelAds[static_cast<std::size_t>(panelIndex)].IsDownloaded) return;
  // The saved number outlives the run while showCount starts again at 0. A later list with a
  // higher counter allows further panels: 3 saved against a counter of 5 leaves two.
  if (SaveLoadController::GetInt(ExposuresKey, 0) >= counter) return;
  if (!panel) return;
  const AdEntry& ad = panelAds[static_cast<std::size_t>(panelIndex)];
  panel->gameObject()->SetActive(true);
  panel->SetPanel(ad.Title, ad.ImageSprite);
  panelConfirm = panel->OnConfirm.Subscribe([this] { OnPanelConfirm(); }, Key());
  panelClose = panel->OnClose.Subscribe([this] { OnPanelClose(); }, Key());
  SaveLoadController::SetInt(ExposuresKey, SaveLoadController::GetInt(ExposuresKey, 0) + 1);
}

void InHouseAdService::OnPanelConfirm() {
  // A confirmed ad uses up the whole allowance at once, so Show stays silent until the counter is
  // higher than this number.
  SaveLoadController::SetInt(ExposuresKey, counter);
  // The link is read before NextPanelAd moves the index to another ad.
  if (panelIndex >= 0) (void)engine::Application::OpenURL(panelAds[static_cast<std::size_t>(panelIndex)].Link);
  HidePanel();
  NextPanelAd();
}

void InHouseAdService::OnPanelClose() {
  HidePanel();
  NextPanelAd();
}

void InHouseAdService::HidePanel() {
  // The subscriptions last only while the panel is shown, and Show makes new ones for the next ad.
  panelConfirm.reset();
  panelClose.reset();
  if (currentPanel) currentPanel->gameObject()->SetActive(false);
}

void InHouseAdService::InstantShow() {
  if (!IsIconReady()) return;
  (void)engine::Application::OpenURL(iconAds[static_cast<std::size_t>(iconIndex)].Link);
  // The link above belongs to the ad just tapped, so the rotation comes last. If the next picture
  // is still to be fetched, IsIconReady is false until it arrives.
  NextIconAd();
}

bool InHouseAdService::IsIconReady() const {
  // The index test precedes the lookup, because -1 means that no ad has been chosen.
  return iconAdsActive && iconIndex >= 0 && iconAds[static_cast<std::size_t>(iconIndex)].IsDownloaded;
}

std::shared_ptr<engine::Sprite> InHouseAdService::GetAdIcon() const {
  if (!iconAdsActive || iconIndex < 0) return nullptr;
  return iconAds[static_cast<std::size_t>(iconIndex)].IconSprite;
}

void InHouseAdService::OnDestroy() {
  // The completion handlers hold a bare pointer to this service, so running requests must not
  // outlive it.
  for (engine::WebRequest& request : requests) request.Abort();
  requests.clear();
}

}  // namespace crag
