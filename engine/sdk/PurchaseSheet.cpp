/*
 * Builds the purchase confirmation card and carries one answer back to the store. Show creates the
 * object, fills in the store and product id, and then has Build lay out the card. Both buttons
 * lead to Answer, which reports to the store and destroys the object. The store is held by plain
 * pointer and not owned, so it has to outlive the sheet.
 */
#include "engine/sdk/PurchaseSheet.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/sdk/SandboxStore.h"
#include "engine/sdk/StoreTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {

// A string that FromHex can't read gives white instead of an error.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// The text box is 12 units taller than the font size, so size 28 gets a box 40 high.
Text* SheetText(const char* name, Transform* parent, std::string text, int size, Color color, float y) {
  Text* line = UIFactory::CreateText(name, parent, std::move(text), size, color, TextAnchor::MiddleCenter,
                                     {500.f, static_cast<float>(size) + 12.f});
  line->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, y});
  return line;
}

}  // namespace

PurchaseSheet* PurchaseSheet::Show(SandboxStore& store, const Product& product, std::string_view outcomeText) {
  GameObject* root = World::Current().CreateGameObject("PurchaseSheet");
  World::Current().DontDestroyOnLoad(root);
  PurchaseSheet* sheet = root->AddComponent<PurchaseSheet>();
  // Both fields are set before Build connects the buttons, since Answer reads them.
  sheet->store_ = &store;
  sheet->productId_ = product.definition.id;
  sheet->Build(product, outcomeText);
  return sheet;
}

void PurchaseSheet::Build(const Product& product, std::string_view outcomeText) {
  Canvas* canvas = UIFactory::CreateCanvas("PurchaseCanvas", kCanvasOrder, transform());
  Image* shade = UIFactory::CreateImage("Shade", canvas->transform(), Color(0.f, 0.f, 0.f, 0.35f), {4000.f, 4000.f});
  (void)shade;  // catches taps meant for the screen below
  Image* card = UIFactory::CreatePanel("PurchaseCard", canvas->transform(), Hex("#F4F6F8"), {540.f, 230.f}, 18);
  RectTransform* cardRect = card->GetComponent<RectTransform>();
  // Both anchors are the middle of the bottom edge, so the card keeps its size and stays there
  // when the canvas changes shape.
  cardRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  cardRect->SetAnchoredPosition({0.f, 135.f});
  Transform* c = card->transform();

  Text* heading = SheetText("Heading", c, "Confirm your purchase", 28, Hex("#263238"), 82.f);
  heading->SetFontStyle(FontStyle::Bold);
  // A product without a localized title is shown by its id, so the line is not left blank.
  const std::string& title =
      product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
  SheetText("Product", c, title, 24, Hex("#37474F"), 42.f);
  Text* price = SheetText("Price", c, product.metadata.localizedPriceString, 26, Hex("#2E7D32"), 8.f);
  price->SetFontStyle(FontStyle::Bold);
  SheetText("Sandbox", c, "Sandbox store - no money is taken (" + std::string(outcomeText) + ")", 16,
            Hex("#78909C"), -26.f);

  // The buttons are 200 wide with centres 220 apart (110 and -110), which leaves a gap of 20.
  Button* buy = UIFactory::CreateButton(std::string(kBuyButton), c, "BUY", {200.f, 56.f}, Hex("#4CAF50"));
  buy->GetComponent<RectTransform>()->SetAnchoredPosition({110.f, -72.f});
  // Capturing this works because the button hangs below the sheet's own object and goes away with
  // it.
  buy->onClick.AddListener([this] { Answer(true); });
  buy_ = buy;
  Button* cancel = UIFactory::CreateButton(std::string(kCancelButton), c, "CANCEL", {200.f, 56.f}, Hex("#90A4AE"));
  cancel->GetComponent<RectTransform>()->SetAnchoredPosition({-110.f, -72.f});
  cancel->onClick.AddListener([this] { Answer(false); });
  cancel_ = cancel;
}

void PurchaseSheet::Answer(bool buy) {
  // The first answer wins: a further press or direct call does nothing, so the store is told once.
  // The flag is set before the store is called, so a call back into Answer from there also stops
  // here.
  if (answered_) return;
  answered_ = true;
  if (store_) store_->SheetAnswered(productId_, buy);
  World::Current().Destroy(gameObject());
}

}  // namespace engine
