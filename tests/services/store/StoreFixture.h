/*
 * Sets up the purchase screen for tests and gives them short calls to buy a pack and read the
 * balances. The constructor builds the services in the world the base class has made; a test then
 * calls OpenStore, which wires a manager to them and runs the first frames. Buy sends a purchase
 * through the manager to the sandbox store, and Coins and Diamonds read the result from the
 * resource manager. The product list and the store's price list are joined by product id alone.
 */
#pragma once
// A store screen on a fresh install: the resource manager, the catalogue of six packs, the sandbox store selling
// them, and a card holder with a card template. Restart() is a new process on the same data folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/sdk/SandboxStore.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "services/store/IAPManager.h"
#include "services/store/IAPStoreCard.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class StoreFixture : public EngineTest {
 protected:
  StoreFixture() { MakeServices(); }
  // The old world's objects are gone after this, and MakeServices renews database, resources and
  // cardTemplate only. Call OpenStore again before using holder, overlay or Card().
  void Restart() {
    RestartWorld();
    MakeServices();
  }

  static std::unique_ptr<SOIAPProductsDatabase> SixPacks() {
    auto database = std::make_unique<SOIAPProductsDatabase>();
    const char* ids[] = {"producttwo", "productthree", "productfour", "productfive", "productsix", "productseven"};
    const int amounts[] = {100, 300, 500, 10, 30, 80};
    for (int i = 0; i < 6; ++i) {
      IAPProductInfo product;
      product.ID = ids[i];
      product.Title = std::string("Pack ") + ids[i];
      // The first three packs pay coins and the rest diamonds: index 2 is productfour with 500
      // coins, index 3 is productfive with 10 diamonds. Reordering one array means reordering the
      // other.
      const bool coins = i < 3;
      product._resourceName = coins ? "Coin" : "Diamond";
      product._resourceType = coins ? ResourceType::Coin : ResourceType::Diamond;
      product._resourcePrice = amounts[i];
      database->Products.push_back(product);
    }
    database->_flagInfoByFlagType[ProductFlagType::MostPopular] = FlagInfo{nullptr, "MOST POPULAR"};
    return database;
  }

  // The ids must match those in SixPacks, or a pack has no price entry in the sandbox store.
  static std::vector<engine::SandboxCatalogueEntry> StorePrices() {
    return {{"producttwo", "", "USD", "$0.99"},  {"productthree", "", "USD", "$2.99"},
            {"productfour", "", "USD", "$4.99"}, {"productfive", "", "USD", "$1.99"},
            {"productsix", "", "USD", "$4.99"},  {"productseven", "", "USD", "$9.99"}};
  }

  // The store screen, opened: wakes, enables and (on the next frame) starts the purchase service.
  IAPManager* OpenStore(int cardChildren = 0) {
    engine::GameObject* screen = world().CreateGameObject("InAppScreen");
    // The screen stays inactive while its parts are put together, so the manager wakes with its
    // database, template, holder and overlay already set. Setting a field after the activation
    // below would be too late for its wake-up code.
    screen->SetActive(false);
    holder = world().CreateGameObject("Cards", screen->transform());
    // These cards stand in the holder before the manager wakes; with the default of 0 the holder
    // starts empty.
    for (int i = 0; i < cardChildren; ++i) MakeCard(holder->transform(), "Card" + std::to_string(i));
    overlay = world().CreateGameObject("Loading", screen->transform());
    overlay->SetActive(false);
    IAPManager* manager = screen->AddComponent<IAPManager>();
    manager->_productsDatabase = database;
    manager->_storeCardTemplate = engine::Ref<engine::GameObject>(cardTemplate);
    manager->_storeCardsHolder = engine::Ref<engine::Transform>(holder->transform());
    manager->loadingScreen = engine::Ref<engine::GameObject>(overlay);
    screen->SetActive(true);
    // The purchase service starts a frame after the screen wakes, so the frames are run here and
    // callers get a manager that has started.
    Frames(2);
    return manager;
  }

  // Needs OpenStore first, as holder is null until then, and an index that exists under the
  // holder.
  [[nodiscard]] IAPStoreCard* Card(int i) const {
    return holder->transform()->GetChild(i)->gameObject()->GetComponent<IAPStoreCard>();
  }
  [[nodiscard]] int Coins() const { return resources->GetResource(ResourceType::Coin); }
  [[nodiscard]] int Diamonds() const { return resources->GetResource(ResourceType::Diamond); }
  static engine::SandboxStore& Store() { return engine::SandboxStore::Current(); }

  // Buys `id` through the card flow and lets the store answer.
  void Buy(const std::string& id) {
    // The purchase is answered over later frames, not inside the call. With a Pending outcome the
    // balance is still unchanged when Buy returns.
    IAPManager::PurchaseProduct(id);
    Frames(2);
  }

  // None of these pointers owns anything: the product list was handed to the asset database and
  // the objects belong to the current world.
  SOIAPProductsDatabase* database = nullptr;
  NorvaneResourceManager* resources = nullptr;
  engine::GameObject* cardTemplate = nullptr;
  engine::GameObject* holder = nullptr;
  engine::GameObject* overlay = nullptr;

 private:
  // Builds the same card for the template and for the ready-made children, with every field of the
  // component that is set here pointing at a child of that card. The flag's text sits under the
  // flag image, so hiding the image hides both.
  engine::GameObject* MakeCard(engine::Transform* parent, const std::string& name) {
    engine::GameObject* card = world().CreateGameObject(name, parent);
    IAPStoreCard* component = card->AddComponent<IAPStoreCard>();
    engine::GameObject* price = world().CreateGameObject("Price", card->transform());
    component->_priceText = engine::Ref<engine::Text>(price->AddComponent<engine::Text>());
    engine::GameObject* button = world().CreateGameObject("Buy", card->transform());
    component->_button = engine::Ref<engine::Button>(button->AddComponent<engine::Button>());
    engine::GameObject* bought = world().CreateGameObject("Bought", card->transform());
    bought->SetActive(false);
    component->_boughtText = engine::Ref<engine::Text>(bought->AddComponent<engine::Text>());
    engine::GameObject* flag = world().CreateGameObject("Flag", card->transform());
    component->_imgFlag = engine::Ref<engine::Image>(flag->AddComponent<engine::Image>());
    engine::GameObject* flagText = world().CreateGameObject("FlagText", flag->transform());
    component->_txtFlag = engine::Ref<engine::Text>(flagText->AddComponent<engine::Text>());
    // Cards are handed out inactive, so one shows only after something activates it.
    card->SetActive(false);
    return card;
  }

  void MakeServices() {
    database = engine::AssetDatabase::AddConfig("iap_products", SixPacks());
    resources = world().CreateGameObject("NorvaneResourceManager")->AddComponent<NorvaneResourceManager>();
    Store().SetCatalogue(StorePrices());
    Store().confirmWithSheet = false;  // the outcome is the test control's at once; the sheet has its own test
    engine::GameObject* templateRoot = world().CreateGameObject("CardTemplate");
    cardTemplate = MakeCard(templateRoot->transform(), "CardTemplate");
  }
};

}  // namespace crag::testing
