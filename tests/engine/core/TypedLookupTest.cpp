// Component lookups and Ref<T> by type: exact, final, base and interface types must find what a dynamic_cast
// finds, on originals and on copies made by Instantiate, and never hand out an object of another type.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tests/testkit/EngineTest.h"

namespace {

class IThrottle {
 public:
  virtual ~IThrottle() = default;
  [[nodiscard]] virtual int Gear() const = 0;
};
class Engine : public engine::Behaviour {};
class Diesel final : public Engine, public IThrottle {
 public:
  [[nodiscard]] int Gear() const override { return 2; }
};
class Petrol final : public Engine {};
class Horn final : public engine::Behaviour {};

class TypedLookupTest : public crag::testing::EngineTest {
 protected:
  // Horn first, so every lookup below has a component of another type to pass over.
  engine::GameObject* MakeCar() {
    engine::GameObject* go = world().CreateGameObject("Car");
    horn = go->AddComponent<Horn>();
    diesel = go->AddComponent<Diesel>();
    petrol = go->AddComponent<Petrol>();
    return go;
  }
  Horn* horn = nullptr;
  Diesel* diesel = nullptr;
  Petrol* petrol = nullptr;
};

TEST_F(TypedLookupTest, GetComponentFindsTheFirstOfEachTypeLikeADynamicCast) {
  engine::GameObject* car = MakeCar();
  EXPECT_EQ(car->GetComponent<Diesel>(), diesel);
  EXPECT_EQ(car->GetComponent<Petrol>(), petrol);
  EXPECT_EQ(car->GetComponent<Engine>(), diesel) << "a base type matches the first derived one";
  EXPECT_EQ(car->GetComponent<IThrottle>(), static_cast<IThrottle*>(diesel));
  EXPECT_EQ(car->GetComponent<engine::Behaviour>(), horn);
  EXPECT_EQ(car->GetComponent<engine::Component>(), car->transform());
  EXPECT_EQ(car->GetComponent<engine::Transform>(), car->transform());

  std::vector<Engine*> engines;
  car->GetComponents(engines);
  EXPECT_EQ(engines, (std::vector<Engine*>{diesel, petrol}));
  std::vector<Horn*> horns;
  car->GetComponents(horns);
  EXPECT_EQ(horns, (std::vector<Horn*>{horn}));

  engine::GameObject* bare = world().CreateGameObject("Bare");
  EXPECT_EQ(bare->GetComponent<Diesel>(), nullptr);
  EXPECT_EQ(bare->GetComponent<Engine>(), nullptr);
}

TEST_F(TypedLookupTest, RefsReadEachObjectOnlyAsATypeItHas) {
  engine::GameObject* car = MakeCar();
  struct Case {
    const char* what;
    engine::Object* object;
    bool isComponent, isEngine, isDiesel, isGameObject;
  };
  const Case cases[] = {
      {"game object", car, false, false, false, true},
      {"transform", car->transform(), true, false, false, false},
      {"horn", horn, true, false, false, false},
      {"diesel", diesel, true, true, true, false},
      {"petrol", petrol, true, true, false, false},
  };
  for (const Case& c : cases) {
    // A Ref<T> reads its object through ObjectCast<T>: each object reads only as the types it has.
    const engine::ObjectId id = engine::Ref<engine::Object>(c.object).id();
    engine::Object* found = engine::ObjectRegistry::Instance().Find(id);
    ASSERT_EQ(found, c.object) << c.what;
    EXPECT_EQ(engine::ObjectCast<engine::Component>(found) != nullptr, c.isComponent) << c.what;
    EXPECT_EQ(engine::ObjectCast<Engine>(found) != nullptr, c.isEngine) << c.what;
    EXPECT_EQ(engine::ObjectCast<Diesel>(found) != nullptr, c.isDiesel) << c.what;
    EXPECT_EQ(engine::ObjectCast<engine::GameObject>(found) != nullptr, c.isGameObject) << c.what;
    EXPECT_EQ(engine::ObjectCast<IThrottle>(found) != nullptr, c.isDiesel) << c.what;
  }
  EXPECT_EQ(engine::Ref<Engine>(diesel).get(), diesel);
  EXPECT_EQ(engine::Ref<engine::Component>(petrol).get(), petrol);
  EXPECT_EQ(engine::Ref<engine::Behaviour>(horn).get(), horn);
}

TEST_F(TypedLookupTest, CopiesAreFoundByTheirOwnTypes) {
  engine::GameObject* car = MakeCar();
  engine::GameObject* copy = world().Instantiate(*car);
  auto* copiedDiesel = copy->GetComponent<Diesel>();
  ASSERT_NE(copiedDiesel, nullptr);
  EXPECT_NE(copiedDiesel, diesel);
  EXPECT_EQ(copiedDiesel->gameObject(), copy);
  EXPECT_EQ(copy->GetComponent<Engine>(), copiedDiesel);
  EXPECT_EQ(copy->GetComponent<Horn>()->gameObject(), copy);
  EXPECT_EQ(copy->GetComponent<Petrol>()->gameObject(), copy);
  EXPECT_EQ(engine::Ref<Diesel>(copiedDiesel).get(), copiedDiesel);
  EXPECT_EQ(engine::Ref<engine::Component>(copiedDiesel).get(), copiedDiesel);
  // And a copy of the copy.
  engine::GameObject* second = world().Instantiate(*copy);
  EXPECT_EQ(second->GetComponent<Diesel>()->gameObject(), second);
  EXPECT_EQ(second->GetComponent<IThrottle>()->Gear(), 2);
}

TEST_F(TypedLookupTest, AComponentMadeOutsideAGameObjectStillCastsByItsType) {
  // Not made by AddComponent, so it carries no type tag: the lookup must fall back to the cast.
  Diesel loose;
  engine::Object* object = &loose;
  EXPECT_EQ(engine::ObjectCast<Diesel>(object), &loose);
  EXPECT_EQ(engine::ObjectCast<Engine>(object), &loose);
  EXPECT_EQ(engine::ObjectCast<engine::Component>(object), &loose);
  EXPECT_EQ(engine::ObjectCast<Petrol>(object), nullptr);
  EXPECT_EQ(engine::ObjectCast<engine::GameObject>(object), nullptr);
}

}  // namespace
