/*
 * Pins down when a renderer shares a material and when it has its own. The first call to
 * material() makes an instance for that renderer, which then also stands as its sharedMaterial(),
 * while other users of the original see no change. The last test covers named values on a material
 * and on a property block.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class MaterialTest : public crag::testing::EngineTest {
 protected:
  MeshRenderer* MakeRenderer(std::shared_ptr<Material> material) {
    GameObject* go = world().CreateGameObject("car");
    go->AddComponent<MeshFilter>(MeshBuilder::Box({1, 1, 1}));
    return go->AddComponent<MeshRenderer>(std::move(material));
  }
};

TEST_F(MaterialTest, InstanceMaterialTouchesOneRendererOnly) {
  auto garage = Material::Lit(Color::white(), "Garage");
  MeshRenderer* a = MakeRenderer(garage);
  MeshRenderer* b = MakeRenderer(garage);
  // Asking for material() is enough to make the instance; nothing has to be set first.
  Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, garage.get());
  EXPECT_EQ(a->material(), own) << "made once, then kept";
  own->SetFloat("_Garage_Light_Amount", 0.7f);
  EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_Garage_Light_Amount"), 0.7f);
  EXPECT_FALSE(garage->HasFloat("_Garage_Light_Amount"));
  EXPECT_EQ(b->sharedMaterial(), garage);
  EXPECT_EQ(own->name(), "Garage (Instance)");

  // Setting a shared material again drops the instance.
  a->SetSharedMaterial(garage);
  // Must be checked before the next line, where material() makes a fresh instance from garage,
  // without the 0.7.
  EXPECT_FALSE(a->hasInstancedMaterial());
  EXPECT_FALSE(a->material()->HasFloat("_Garage_Light_Amount"));
}

TEST_F(MaterialTest, CopiesMakeTheirOwnInstance) {
  auto shared = Material::Lit(Color::red());
  MeshRenderer* a = MakeRenderer(shared);
  Material* own = a->material();
  own->SetColor(Color::blue());
  GameObject* copy = world().Instantiate(*a->gameObject());
  auto* b = copy->GetComponent<MeshRenderer>();
  // Instantiate hands on a's instance, not the original red material. The copy does not count it
  // as its own, so material() below makes another one and green does not reach a.
  EXPECT_EQ(b->sharedMaterial().get(), own) << "the copy starts from the same material";
  Material* bOwn = b->material();
  EXPECT_NE(bOwn, own);
  bOwn->SetColor(Color::green());
  EXPECT_EQ(own->color(), Color::blue());
}

TEST_F(MaterialTest, NamedValuesAndPropertyBlocks) {
  Material m;
  EXPECT_EQ(m.color(), Color::white());
  // The second argument is the fallback for a name that was never set.
  EXPECT_FLOAT_EQ(m.GetFloat("_Shine_Curve", -1.f), -1.f);
  m.SetFloat("_Shine_Curve", 0.25f);
  m.SetFloat("_Shine_Curve", 0.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Shine_Curve"), 0.5f);
  EXPECT_TRUE(m.HasProperty("_Shine_Curve"));
  MaterialPropertyBlock block;
  EXPECT_TRUE(block.isEmpty());
  block.SetColor("_Color", Color::red());
  ASSERT_NE(block.FindColor("_Color"), nullptr);
  EXPECT_EQ(*block.FindColor("_Color"), Color::red());
  // Lookups go by type as well as name: a colour stored under this name is not found as a float.
  EXPECT_EQ(block.FindFloat("_Color"), nullptr);
}

}  // namespace
}  // namespace engine
