/*
 * Covers the product catalogue: replacing pack contents from a remote JSON list, finding products
 * by id, resolving badge looks, and the shipped data. Remote records are matched to packs by list
 * position. A record with an unacceptable name or amount is skipped alone, while a list that
 * cannot be read changes nothing. Lookups use ids gathered by Initialize, not the live Products
 * list. The fixture's first two packs hold 100 and 300 coins, and the sixth holds an amount of 80.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/sdk/RemoteConfigService.h"
#include "tests/services/store/StoreFixture.h"

namespace crag {
namespace {

class SOIAPProductsDatabaseTest : public testing::StoreFixture {
 protected:
  // Stores the list as a default under its remote key and only then reports ready, so the value is
  // in place before remote data counts as active.
  static void SetRemoteProducts(const std::string& json) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(
        std::map<std::string, std::string>{{"In_App_Purchase_Data", json}});
    RemoteConfigController::SetReady(true);
  }
};

TEST_F(SOIAPProductsDatabaseTest, RemoteOverrideAcceptsOnlyPositiveCurrencyAmountsByPosition) {
  struct Case {
    const char* name;
    const char* remote;  // null: remote values not active
    std::string firstName;
    int firstAmount;
    std::string secondName;
    int secondAmount;
    int errors;
  };
  // In the last row "Gold" is rejected, so position 0 keeps 100 coins and adds one error, while
  // position 1 still becomes 3 diamonds. The amount 99999999999 is beyond the 2147483647 of a
  // 32-bit int, so it must be range-checked before it is narrowed.
  const Case cases[] = {
      {"diamonds at position 0", R"([{"ResourceName":"Diamond","ResourceAmount":50}])", "Diamond", 50, "Coin", 300, 0},
      {"a short list overrides only its positions",
       R"([{"ResourceName":"Coin","ResourceAmount":7},{"ResourceName":"Diamond","ResourceAmount":9}])", "Coin", 7,
       "Diamond", 9, 0},
      {"not active keeps the designer values", nullptr, "Coin", 100, "Coin", 300, 0},
      {"lower-case currency is rejected", R"([{"ResourceName":"diamond","ResourceAmount":50}])", "Coin", 100, "Coin",
       300, 1},
      {"another resource is rejected", R"([{"ResourceName":"Jump","ResourceAmount":5}])", "Coin", 100, "Coin", 300, 1},
      {"a numeric name is rejected", R"([{"ResourceName":"1","ResourceAmount":5}])", "Coin", 100, "Coin", 300, 1},
      {"a negative amount is rejected", R"([{"ResourceName":"Coin","ResourceAmount":-500}])", "Coin", 100, "Coin", 300,
       1},
      {"an amount past what a pack can hold is rejected, not wrapped",
       R"([{"ResourceName":"Diamond","ResourceAmount":99999999999}])", "Coin", 100, "Coin", 300, 1},
      {"a zero amount is rejected", R"([{"ResourceName":"Coin","ResourceAmount":0}])", "Coin", 100, "Coin", 300, 1},
      {"one bad record leaves the good ones",
       R"([{"ResourceName":"Gold","ResourceAmount":1},{"ResourceName":"Diamond","ResourceAmount":3}])", "Coin", 100,
       "Diamond", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Overrides are written into Products itself, so each row starts from fresh packs; otherwise
    // the 50 diamonds of the first row would show up in later ones.
    database->Products = SixPacks()->Products;
    log().Clear();
    if (c.remote) SetRemoteProducts(c.remote);
    else RemoteConfigController::SetReady(false);
    database->ApplyRemoteProductData();
    EXPECT_EQ(database->Products[0]._resourceName, c.firstName);
    // Despite its name, _resourcePrice is the amount of currency granted, not what the player
    // pays.
    EXPECT_EQ(database->Products[0]._resourcePrice, c.firstAmount);
    EXPECT_EQ(database->Products[0].ResourceKey(), "Resource" + c.firstName);
    EXPECT_EQ(database->Products[1]._resourceName, c.secondName);
    EXPECT_EQ(database->Products[1]._resourcePrice, c.secondAmount);
    // Name, key and type have to change together, or a pack could show one currency and grant
    // another.
    EXPECT_EQ(database->Products[1]._resourceType,
              c.secondName == "Diamond" ? ResourceType::Diamond : ResourceType::Coin);
    EXPECT_EQ(database->Products[5]._resourcePrice, 80) << "positions past the list keep their values";
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.errors);
  }
}

TEST_F(SOIAPProductsDatabaseTest, MalformedRemoteListIsOneErrorAndNoCrash) {
  const char* lists[] = {
      R"([{"ResourceName":"Coin",)",                                  // cut short
      R"({"ResourceName":"Diamond","ResourceAmount":50})",            // one record, not a list
      R"([{"ResourceName":"Diamond"}])",                              // no amount
      R"([{"ResourceName":"Diamond","ResourceAmount":"50"}])",        // the amount as text
      R"([{"ResourceName":7,"ResourceAmount":50}])",                  // the name as a number
  };
  for (const char* list : lists) {
    SCOPED_TRACE(list);
    Restart();  // an unreadable value is reported once per run
    log().Clear();
    SetRemoteProducts(list);
    database->ApplyRemoteProductData();
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
    // Together with the total above, this shows that the single error is the one naming the remote
    // key.
    EXPECT_EQ(log().Count(engine::LogLevel::Error, "In_App_Purchase_Data"), 1);
    EXPECT_EQ(database->Products[0]._resourceName, "Coin") << "the designer values stand";
    EXPECT_EQ(database->Products[0]._resourcePrice, 100);
  }
}

TEST_F(SOIAPProductsDatabaseTest, ProductIdsExistOnlyAfterASuccessfulInitialize) {
  EXPECT_FALSE(database->ContainsProduct("producttwo"));
  EXPECT_EQ(database->FindProduct("producttwo"), nullptr);
  ASSERT_TRUE(database->Initialize());
  EXPECT_TRUE(database->ContainsProduct("productseven"));
  EXPECT_FALSE(database->ContainsProduct("producteight"));
  EXPECT_EQ(database->FindProduct("productfour")->_resourcePrice, 500);
  // Initialize also links the product back to its catalogue, so code holding only a product can
  // reach catalogue-wide data.
  EXPECT_EQ(database->Products[2].Database(), database);

  database->Products.clear();
  // An empty list makes Initialize fail, and it must do so before touching the ids gathered
  // earlier.
  EXPECT_FALSE(database->Initialize());
  EXPECT_TRUE(database->ContainsProduct("producttwo")) << "a failed Initialize keeps the earlier ids";
}

TEST_F(SOIAPProductsDatabaseTest, FlagLookIsResolvedThroughTheCatalogueAndAMissingLookThrows) {
  ASSERT_TRUE(database->Initialize());
  database->Products[0].FlagType = ProductFlagType::MostPopular;
  EXPECT_EQ(IAPProductInfoExtensions::ResolveFlagInfo(database->Products[0]).text, "MOST POPULAR");
  // The catalogue has no look for this badge. The exception matters to the store screen, which
  // hides such a card and logs an error instead of showing it half set up.
  database->Products[1].FlagType = ProductFlagType::BestPrice;
  EXPECT_THROW((void)IAPProductInfoExtensions::ResolveFlagInfo(database->Products[1]), std::out_of_range);
}

TEST_F(SOIAPProductsDatabaseTest, TheShippedCatalogueSellsTheSixPacksInIdOrder) {
  // Emptied first so that LoadConfig reads the shipped catalogue and does not return an entry
  // already held.
  engine::AssetDatabase::Clear();
  const SOIAPProductsDatabase* shipped = engine::AssetDatabase::LoadConfig<SOIAPProductsDatabase>("iap_products");
  const char* ids[] = {"producttwo", "productthree", "productfour", "productfive", "productsix", "productseven"};
  ASSERT_EQ(shipped->Products.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(shipped->Products[i].ID, ids[i]);
    EXPECT_GT(shipped->Products[i]._resourcePrice, 0);
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag
