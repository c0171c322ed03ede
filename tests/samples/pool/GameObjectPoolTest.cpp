/*
 * Fills a pool from a config, takes objects out, puts them back and compares the pool's records
 * after each step. The pool keeps a queue of waiting objects for each sample and, apart from
 * these, a selection list of sample numbers that decides what is handed out next. Clearing the
 * pool or having a draw refused shortens the list but not the queues, so the tests check the two
 * separately. The config must be complete before PopulatePool is called.
 */
#include "samples/pool/GameObjectPool.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "samples/pool/NorvanePoolTestScript.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

using engine::GameObject;

class GameObjectPoolTest : public crag::testing::EngineTest {
 protected:
  GameObjectPoolTest() {
    // The templates add nothing to the object; the pool only needs their names to be registered.
    for (const char* name : {"Red", "Green", "Blue"}) engine::AssetDatabase::RegisterTemplate(name, [](GameObject&) {});
    parent = world().CreateGameObject("Pool")->transform();
    pool = world().CreateGameObject("Pool Owner")->AddComponent<GameObjectPool>();
    pool->poolParent = parent;
    // The pool gets a pointer to the fixture's config, so the helpers can rewrite config.data and
    // populate again without attaching it anew.
    pool->poolData = &config;
  }
  // Weights are matched to the names by position, so {1, 3} means Red 1 and Green 3.
  void Random(std::vector<int> weights, int amount, bool autoLoop = false) {
    const char* names[] = {"Red", "Green", "Blue"};
    config.data = {};
    config.data.sampleAmount = amount;
    config.data.autoLoop = autoLoop;
    for (std::size_t i = 0; i < weights.size(); ++i) config.data.sampleList.push_back({weights[i], names[i]});
    pool->PopulatePool();
  }
  void Ordered(std::vector<int> order, bool autoLoop = false) {
    config.data = {};
    config.data.usePoolOrder = true;
    config.data.autoLoop = autoLoop;
    config.data.sampleList = {{1, "Red"}, {1, "Green"}};
    // Entries go in with an empty name and both weights start at 1. The ordered test checks that
    // names and weights then follow the ids.
    for (int id : order) config.data.poolOrder.push_back({"", id});
    config.RefreshPoolOrder();
    pool->PopulatePool();
  }
  std::size_t Pooled() const { return static_cast<std::size_t>(parent->childCount()); }

  PoolConfigSO config;
  engine::Transform* parent = nullptr;
  GameObjectPool* pool = nullptr;
};

TEST_F(GameObjectPoolTest, RandomModeMakesAmountTimesWeightObjectsInactiveUnderTheParent) {
  Random({1, 3}, 2);
  EXPECT_EQ(pool->frequencySum(), 4);
  // Each sample gets weight times amount entries: 1 * 2 zeros and 3 * 2 ones. The frequency sum of
  // 4 adds up the weights alone, without the amount.
  EXPECT_EQ(pool->selectionList(), (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(pool->QueuedCount(0), 2u);
  EXPECT_EQ(pool->QueuedCount(1), 6u);
  ASSERT_EQ(Pooled(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(parent->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(GameObjectPoolTest, APoolOf200ObjectsOrMoreWarns) {
  struct Row {
    std::vector<int> weights;
    bool warns;
  };
  // The bound is inclusive: (10 + 10) * 10 = 200 warns, (10 + 9) * 10 = 190 does not.
  for (const Row& row : {Row{{10, 10}, true}, Row{{10, 9}, false}}) {
    log().Clear();
    Random(row.weights, 10);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Pool size over 200 objects "), row.warns ? 1 : 0);
  }
}

TEST_F(GameObjectPoolTest, WeightedDrawsOverManySeededSamplesFollowTheWeights) {
  const std::vector<int> weights = {1, 2, 5};
  Random(weights, 1);
  // A fixed seed makes the draws repeatable, so the statistical check below cannot fail by chance
  // on some runs only.
  pool->SetRandomSeed(20261230);
  constexpr int draws = 16000;
  std::map<int, int> counts;
  for (int i = 0; i < draws; ++i) {
    GameObject* object = pool->GetFromPool();
    ASSERT_NE(object, nullptr);
    ++counts[pool->SampleOf(object)];
    pool->PutBackToPool(object);  // the same multiset of entries for the next draw
  }
  for (int k = 0; k < 3; ++k) {
    const double p = weights[static_cast<std::size_t>(k)] / 8.0;
    const double expected = draws * p;
    // The standard deviation of a binomial count. For weight 1, p is 1/8, 2000 draws are expected
    // and sigma is about 41.8, so the count may be off by about 167.
    const double sigma = std::sqrt(draws * p * (1 - p));
    EXPECT_NEAR(counts[k], expected, 4 * sigma) << "sample " << k;
  }
}

TEST_F(GameObjectPoolTest, APoolAskedForMoreThanItHoldsHandsOutWhatItHasThenNothing) {
  Random({1, 3}, 2);
  std::map<int, int> counts;
  for (int i = 0; i < 8; ++i) {
    GameObject* object = pool->GetFromPool();
    ASSERT_NE(object, nullptr);
    ++counts[pool->SampleOf(object)];
  }
  // Eight draws use up all the entries, so the totals are fixed whatever the random order.
  EXPECT_EQ(counts, (std::map<int, int>{{0, 2}, {1, 6}}));
  EXPECT_TRUE(pool->IsPoolEmpty());
  EXPECT_EQ(pool->GetFromPool(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "nothing left"), 1);
  EXPECT_EQ(pool->OutCount(), 8u);
}

TEST_F(GameObjectPoolTest, OrderedModeHandsOutTheOrderAndAPutBackComesAfterTheRest) {
  Ordered({1, 0, 1, 1});
  EXPECT_EQ(config.data.sampleList[0].Frequency, 1);
  // Recounted from the order 1, 0, 1, 1, where id 1 occurs three times, so the initial weight of 1
  // is replaced.
  EXPECT_EQ(config.data.sampleList[1].Frequency, 3);
  EXPECT_EQ(config.data.poolOrder[0].Name, "Green");
  EXPECT_EQ(Pooled(), 4u);
  GameObject* first = pool->GetFromPool();
  GameObject* second = pool->GetFromPool();
  EXPECT_EQ(pool->SampleOf(first), 1);
  EXPECT_EQ(pool->SampleOf(second), 0);
  pool->PutBackToPool(second);
  std::vector<int> rest;
  while (!pool->IsPoolEmpty()) rest.push_back(pool->SampleOf(pool->GetFromPool()));
  // Two ones were left in the list when the zero came back, and it joined at the end.
  EXPECT_EQ(rest, (std::vector<int>{1, 1, 0}));
}

TEST_F(GameObjectPoolTest, AutoLoopTakesBackTheObjectInTheFirstRegistrySlot) {
  // Slots fill a, b, c; b then a go back, freeing slots 1 then 0; the next two objects take slot 0 (freed last)
  // and slot 1. The empty pool then takes back what sits in slot 0: b, although c has been out the longest.
  Random({3}, 1, true);
  GameObject* a = pool->GetFromPool();
  GameObject* b = pool->GetFromPool();
  GameObject* c = pool->GetFromPool();
  pool->PutBackToPool(b);
  pool->PutBackToPool(a);
  // A sample's queue is first in, first out: b was put back before a, so it leaves first.
  EXPECT_EQ(pool->GetFromPool(), b);
  EXPECT_EQ(pool->GetFromPool(), a);
  ASSERT_TRUE(pool->IsPoolEmpty());
  EXPECT_EQ(pool->GetFromPool(), b);
  // c was not taken back, so the pool still knows its sample.
  EXPECT_EQ(pool->SampleOf(c), 0);
  EXPECT_EQ(pool->OutCount(), 3u);
}

TEST_F(GameObjectPoolTest, ACopyOfTheOnlyObjectOfItsSampleIsThatObjectWithAutoLoop) {
  Random({1, 1}, 1, true);
  // Which sample comes first is random, but each has just one entry, so sample 0 turns up by the
  // second draw.
  GameObject* first = nullptr;
  while (!first || pool->SampleOf(first) != 0) first = pool->GetFromPool();
  // Its one object is already out and the queue is empty, so auto loop has to take that same
  // object back to have something to give.
  EXPECT_EQ(pool->GetACopyOfObject(first), first);
  EXPECT_EQ(pool->InUseCount(0), 0) << "taken back (-1), then handed out as a copy (+1)";
  EXPECT_EQ(pool->SampleOf(first), 0);
}

TEST_F(GameObjectPoolTest, CopiesCountAgainstTheSampleLimitAndAFullSampleGivesNothing) {
  Random({3}, 1);  // three objects; in random mode a sample's limit is the amount, 1
  GameObject* a = pool->GetFromPool();
  GameObject* b = pool->GetACopyOfObject(a);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  // Only the copy is counted; taking `a` with GetFromPool leaves the in-use count as it was.
  EXPECT_EQ(pool->InUseCount(0), 1);
  EXPECT_EQ(pool->selectionList().size(), 1u);
  log().Clear();
  // An object is still queued, but one in use already meets the limit of 1, so the draw is
  // refused.
  EXPECT_EQ(pool->GetFromPool(), nullptr);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(pool->IsPoolEmpty()) << "the drawn entry goes all the same";
  EXPECT_EQ(pool->QueuedCount(0), 1u);
  // An object the pool did not hand out belongs to no sample, so there is nothing to copy.
  EXPECT_EQ(pool->GetACopyOfObject(world().CreateGameObject("Stranger")), nullptr);
}

TEST_F(GameObjectPoolTest, ClearingEmptiesTheSelectionListOnlyAndPuttingBackTwiceDoesNothing) {
  Random({2}, 1);
  GameObject* out = pool->GetFromPool();
  pool->ClearPool();
  EXPECT_TRUE(pool->IsPoolEmpty());
  // Two objects were made and one is out, so the other still waits in its queue after the clear.
  EXPECT_EQ(pool->QueuedCount(0), 1u);
  pool->PutBackToPool(out);
  pool->PutBackToPool(out);
  // The first put-back adds one entry to the cleared list; the second finds the object no longer
  // out and changes nothing.
  EXPECT_EQ(pool->selectionList(), std::vector<int>{0});
  EXPECT_EQ(pool->QueuedCount(0), 2u);
  // A put-back lowers the in-use count, which GetFromPool had not raised, so it goes below zero.
  EXPECT_EQ(pool->InUseCount(0), -1);
  EXPECT_FALSE(out->activeSelf());
  EXPECT_EQ(out->transform()->parent(), parent);
}

struct RefusedRow {
  // Becomes the suffix of the test's name, so it has to be unique and made of characters
  // GoogleTest accepts.
  const char* name;
  std::vector<Sample> samples;
  int amount;
  std::vector<int> order;  // non-empty: ordered mode
};

// Keeps the row parameter in a class of its own, so the plain tests can go on using the base
// fixture with TEST_F.
class GameObjectPoolRefusalTest : public GameObjectPoolTest, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(GameObjectPoolRefusalTest, ABadConfigurationIsRefusedWithOneErrorAndBuildsNothing) {
  // The config is filled by hand and RefreshPoolOrder is not called, so PopulatePool itself has to
  // refuse the row.
  config.data = {};
  config.data.sampleList = GetParam().samples;
  config.data.sampleAmount = GetParam().amount;
  config.data.usePoolOrder = !GetParam().order.empty();
  for (int id : GetParam().order) config.data.poolOrder.push_back({"", id});
  pool->PopulatePool();
  EXPECT_EQ(log().Count(engine::LogLevel::Error, "Pool refused"), 1);
  EXPECT_EQ(Pooled(), 0u);
  EXPECT_TRUE(pool->IsPoolEmpty());
  EXPECT_EQ(pool->GetFromPool(), nullptr);
}

// Ids are positions in the sample list, so in the last row 0 is valid and 4 is not; one bad id
// refuses the whole pool.
INSTANTIATE_TEST_SUITE_P(
    Configurations, GameObjectPoolRefusalTest,
    ::testing::Values(RefusedRow{"AllZero", {{0, "Red"}, {0, "Green"}}, 3, {}},
                      RefusedRow{"NoSamples", {}, 3, {}},
                      RefusedRow{"Negative", {{-2, "Red"}, {3, "Green"}}, 1, {}},
                      RefusedRow{"NegativeAmount", {{1, "Red"}}, -1, {}},
                      RefusedRow{"UnknownTemplate", {{1, "Purple"}}, 1, {}},
                      RefusedRow{"OrderNamesNoSample", {{1, "Red"}}, 1, {0, 4}}),
    [](const ::testing::TestParamInfo<RefusedRow>& row) { return std::string(row.param.name); });

TEST_F(GameObjectPoolTest, TheDriverShowsObjectsUnderItsParentAndASecondPutBackDoesNothing) {
  engine::Transform* shown = world().CreateGameObject("Shown")->transform();
  auto* driver = world().CreateGameObject("Driver")->AddComponent<NorvanePoolTestScript>();
  driver->pool = pool;
  driver->activeObjects = shown;
  config.data = {};
  config.data.sampleAmount = 1;
  // Weight 2 times amount 1 makes two objects, just enough for one draw and one copy.
  config.data.sampleList = {{2, "Blue"}};
  driver->InitPool();
  driver->GetFromPool();
  GameObject* current = driver->currentActiveObject.get();
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->activeSelf());
  EXPECT_EQ(current->transform()->parent(), shown);
  driver->GetCopyOfObject();
  EXPECT_NE(driver->currentActiveObject.get(), current);
  driver->PutBackToPool();
  driver->PutBackToPool();
  // The draw and the copy took both objects out. The first put-back returns the copy and the
  // second has nothing to return, so one entry is listed and one object is still out.
  EXPECT_EQ(pool->selectionList().size(), 1u);
  EXPECT_EQ(pool->OutCount(), 1u);
}

}  // namespace
}  // namespace crag::samples
