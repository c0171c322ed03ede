/*
 * Builds the in-app store: one template for a pack's card and one for the screen that shows the
 * cards. The screen builder loads the product catalogue, fills in pictures that are absent, and
 * gives the IAPManager the catalogue, the card template, an empty grid to hold cards and the wait
 * overlay. The card builder lays out a blank card and stores its parts in IAPStoreCard's fields,
 * so the texts and pictures can be set per product later. The card template has to be registered
 * before the screen is built, because the screen looks it up by name.
 */
#include "content/store/InAppPurchaseScreenTemplate.h"

#include "content/runscreens/RunScreenKit.h"
#include "content/store/StorePackArt.h"
#include "content/store/StoreScreenTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"
#include "framework/ui/UITextResource.h"
#include "services/store/IAPLoadingOverlay.h"
#include "services/store/IAPManager.h"
#include "services/store/IAPStoreCard.h"
#include "services/store/SOIAPProductsDatabase.h"

namespace crag {
namespace {

using engine::Color;
using engine::Vector2;
using runkit::Hex;

// Shared by the card and the grid's cells, so both change together. The offsets inside BuildCard
// are fixed numbers and do not follow it.
constexpr Vector2 cardSize{270.f, 186.f};
constexpr Vector2 shopSize{900.f, 512.f};

engine::Text* DarkText(const char* name, engine::Transform* parent, std::string text, int size, Vector2 at, Vector2 box,
                       const char* colour = "#263238") {
  engine::Text* label = engine::UIFactory::CreateText(name, parent, std::move(text), size, Hex(colour),
                                                      engine::TextAnchor::MiddleCenter, box);
  label->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return label;
}

// A corner radius of half the side turns the square panel into a disc: size 26 gives radius 13.
engine::Image* Icon(const char* name, engine::Transform* parent, const char* colour, Vector2 at, float size) {
  engine::Image* icon = engine::UIFactory::CreatePanel(name, parent, Hex(colour), {size, size},
                                                       static_cast<int>(size * 0.5f));
  icon->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
  return icon;
}

// The root itself is the card's background, so the parts below are placed from its centre, with
// edges at 135 across and 93 up.
void BuildCard(engine::GameObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta(cardSize);
  auto* background = root.AddComponent<engine::Image>();
  background->SetColor(Color::white());
  background->SetSprite(engine::UISprites::RoundedRect(engine::UIFactory::kPanelRadius));
  background->SetType(engine::Image::Type::Sliced);
  engine::Transform* c = root.transform();
  auto* card = root.AddComponent<IAPStoreCard>();

  card->_txtName = DarkText("Title", c, "", 20, {12.f, 70.f}, {210.f, 30.f});
  card->_txtName->SetFontStyle(engine::FontStyle::Bold);
  // Both currency icons share one spot left of the title and start hidden, so at most one of them
  // should be switched on for a pack.
  card->_iconCoin = Icon("CoinIcon", c, "#FFC107", {-112.f, 70.f}, 26.f)->gameObject();
  card->_iconDiamond = Icon("DiamondIcon", c, "#26C6DA", {-112.f, 70.f}, 26.f)->gameObject();
  card->_iconCoin->SetActive(false);
  card->_iconDiamond->SetActive(false);
  engine::Image* picture = engine::UIFactory::CreateImage("Picture", c, Color::white(), {168.f, 94.f});
  picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, 6.f});
  card->_imgMain = picture;

  // The badge is centred at 97 and 28 high, so it reaches 111, which is 18 above the card's top
  // edge. The grid's row gap of 22 leaves room for that.
  engine::Image* flag = engine::UIFactory::CreatePanel("Badge", c, Hex("#E53935"), {150.f, 28.f}, 14);
  flag->GetComponent<engine::RectTransform>()->SetAnchoredPosition({70.f, 97.f});
  card->_imgFlag = flag;
  card->_txtFlag = runkit::Label("BadgeText", flag->transform(), "", 14, {0.f, 0.f}, {144.f, 26.f}, true);
  flag->gameObject()->SetActive(false);

  engine::Button* buy = runkit::Button("BuyPackButton", c, "", Hex("#4CAF50"), {0.f, -62.f}, {220.f, 46.f});
  card->_button = buy;
  // The price is the buy button's own label, created empty here; the check below covers a button
  // that has none.
  card->_priceText = buy->GetComponentInChildren<engine::Text>(true);
  if (card->_priceText) {
    card->_priceText->SetFontSize(22);
    card->_priceText->SetFontStyle(engine::FontStyle::Bold);
  }
  // Has the same place and size as the buy button, so it can stand in for it once a pack is
  // bought. It starts hidden because the two would overlap.
  engine::Text* bought = DarkText("Bought", c, "BOUGHT", 22, {0.f, -62.f}, {220.f, 46.f}, "#2E7D32");
  bought->SetFontStyle(engine::FontStyle::Bold);
  bought->gameObject()->SetActive(false);
  card->_boughtText = bought;
}

engine::RectTransform* Counter(const char* name, engine::Transform* parent, ResourceType type, const char* colour,
                               Vector2 at) {
  engine::RectTransform* counter = engine::UIFactory::CreateRect(name, parent, {170.f, 44.f});
  counter->SetAnchoredPosition(at);
  engine::UIFactory::CreatePanel("Badge", counter->transform(), Hex("#263238"), {170.f, 44.f}, 22);
  Icon("Icon", counter->transform(), colour, {-62.f, 0.f}, 30.f);
  engine::Text* amount = runkit::Label("Amount", counter->transform(), "0", 24, {18.f, 0.f}, {120.f, 40.f}, true);
  // The resource component sits on the counter's root and writes to the child label, which reads
  // "0" until then.
  auto* resource = counter->gameObject()->AddComponent<UITextResource>();
  resource->resourceType = type;
  resource->separatorType = NumberSeparatorType::Space;
  resource->countWithAnimation = true;
  resource->_resourceText = amount;
  return counter;
}

// The dim backdrop first (it stays put), then the pulsing dots.
engine::GameObject* BuildWaitOverlay(engine::Transform* parent) {
  engine::Image* backdrop = engine::UIFactory::CreateImage("PurchaseWaitOverlay", parent, Color(0.f, 0.f, 0.f, 0.6f),
                                                           {4000.f, 4000.f});
  engine::Transform* o = backdrop->transform();
  for (int i = 0; i < 4; ++i) {
    // Dots 1 to 4 land at -66, -22, 22 and 66, evenly spread about the centre. The temporary name
    // string lives until the call returns, so passing its c_str() is fine.
    Icon(("Dot" + std::to_string(i + 1)).c_str(), o, "#FFC107", {-66.f + 44.f * static_cast<float>(i), 170.f}, 26.f);
  }
  // Above the store's confirmation sheet, which comes up at the bottom.
  runkit::Label("Waiting", o, "Waiting for the store...", 24, {0.f, 124.f}, {420.f, 40.f}, true);
  auto* overlay = backdrop->gameObject()->AddComponent<IAPLoadingOverlay>();
  overlay->_duration = 1.2f;
  overlay->_color = Hex("#FFC107");
  // Hidden only after the dots, the text and the component are in place; the returned object is
  // what the manager switches.
  backdrop->gameObject()->SetActive(false);
  return backdrop->gameObject();
}

void BuildStoreScreen(engine::GameObject& root) {
  engine::Transform* panel =
      runkit::PopScreen(root, StoreScreens::InAppPurchase, StoreScreens::InAppPurchaseOrder, true);
  auto* manager = root.AddComponent<IAPManager>();
  SOIAPProductsDatabase* catalogue = engine::AssetDatabase::LoadConfig<SOIAPProductsDatabase>("iap_products");
  for (IAPProductInfo& product : catalogue->Products) {
    // The loop goes by reference, so a drawn picture stays in the catalogue and is not drawn
    // again. A picture already set is kept. "pack_coins_medium" gives a pile of six coins; a name
    // that StorePackArt does not know leaves the picture null.
    if (!product.MainSprite) product.MainSprite = StorePackArt::Picture(product.MainSpriteName);
  }
  manager->_productsDatabase = catalogue;
  manager->_storeCardTemplate = engine::AssetDatabase::GetTemplate(StoreScreens::Card);

  engine::Image* shop = engine::UIFactory::CreatePanel("Shop", panel, Hex("#E8EEF2"), shopSize);
  engine::Transform* s = shop->transform();
  engine::Image* header = engine::UIFactory::CreatePanel("Header", s, Hex("#26C6DA"), {shopSize.x, 70.f});
  header->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.f, shopSize.y * 0.5f - 35.f});
  runkit::Label("Title", header->transform(), "SHOP", 40, {0.f, 0.f}, {240.f, 60.f}, true);
  Counter("Coins", header->transform(), ResourceType::Coin, "#FFC107", {-340.f, 0.f});
  Counter("Diamonds", header->transform(), ResourceType::Diamond, "#26C6DA", {-160.f, 0.f});
  engine::Button* close = runkit::Button("CloseInAppPurchaseButton", header->transform(), "X", Hex("#E53935"),
                                         {shopSize.x * 0.5f - 40.f, 0.f}, {52.f, 52.f});
  close->onClick.AddPersistentListener(manager, &IAPManager::CloseInAppScreen, "CloseInAppScreen");

  // Three columns and two rows with their gaps: 3 * 270 + 2 * 18 = 846 wide and 2 * 186 + 22 = 394
  // high. The spacing set on the grid below repeats the 18 and 22, so change them together.
  const Vector2 packsSize{3 * cardSize.x + 2 * 18.f, 2 * cardSize.y + 22.f};
  engine::RectTransform* holder = engine::UIFactory::CreateRect("Packs", s, packsSize);
  // Moved down to clear the header: the packs then span 165 to -229, while the header's lower edge
  // is at 186. A top-row badge reaches 183.
  holder->SetAnchoredPosition({0.f, -32.f});
  auto* grid = holder->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = cardSize;
  grid->spacing = {18.f, 22.f};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // A seventh card would start a third row, for which packsSize has no room.
  grid->constraintCount = 3;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  manager->_storeCardsHolder = holder->transform();
  // Added to the panel after the shop, so that it lies over the cards and the close button.
  manager->loadingScreen = BuildWaitOverlay(panel);
}

}  // namespace

void RegisterInAppPurchaseTemplates() {
  engine::AssetDatabase::RegisterTemplate(std::string(StoreScreens::Card), BuildCard);
  engine::AssetDatabase::RegisterTemplate(std::string(StoreScreens::InAppPurchase), BuildStoreScreen);
}

}  // namespace crag
