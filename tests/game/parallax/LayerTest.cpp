/*
 * Checks how a parallax layer takes its repeat length from its children and how Wrap folds a z
 * offset back by that length. The first tests build small hierarchies in the test world, while the
 * wrap cases call the static function on plain numbers and need no world.
 */
#include "game/parallax/Layer.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class LayerTest : public testing::EngineTest {};

TEST_F(LayerTest, TheLengthIsTheRightHandCopysLocalZ) {
  engine::GameObject* root = world().CreateGameObject("Hills");
  world().CreateGameObject("Left", root->transform());
  world().CreateGameObject("Right", root->transform())->transform()->SetLocalPosition({0.f, 0.f, 48.f});
  EXPECT_FLOAT_EQ(Layer(root->transform()).length, 48.f);
  EXPECT_TRUE(Layer(root->transform()).CanWrap());
}

// The lone child sits at z = 30, yet the length stays 0: its offset must not be taken for a repeat
// length.
TEST_F(LayerTest, ALayerWithoutARightHandCopyHasNoLengthAndCannotWrap) {
  engine::GameObject* root = world().CreateGameObject("Lonely");
  world().CreateGameObject("Only", root->transform())->transform()->SetLocalPosition({0.f, 0.f, 30.f});
  const Layer layer(root->transform());
  EXPECT_EQ(layer.length, 0.f);
  EXPECT_FALSE(layer.CanWrap());
}

struct WrapCase {
  float z;
  float length;
  float expected;
};

// gtest finds PrintTo by argument-dependent lookup, so a failing case names its z and length
// instead of dumping raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << "z " << c.z << " length " << c.length; }

class LayerWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LayerWrapTest, BringsZWithinOneLengthByWholeLengths) {
  const WrapCase c = GetParam();
  EXPECT_NEAR(Layer::Wrap(c.z, c.length), c.expected, 1e-4f);
}

// The sign of z is kept, so 25 and -25 give 5 and -5. The far case holds 20833 whole lengths of
// 48, which is 999984, and leaves 16.
INSTANTIATE_TEST_SUITE_P(Cases, LayerWrapTest,
                         ::testing::Values(WrapCase{25.f, 10.f, 5.f},        // 2.5 lengths ahead -> 0.5
                                           WrapCase{-25.f, 10.f, -5.f},      // and behind
                                           WrapCase{7.f, 10.f, 7.f},         // inside: untouched
                                           WrapCase{10.f, 10.f, 10.f},       // exactly one length stays
                                           WrapCase{30.f, 10.f, 10.f},       // whole lengths end on the edge
                                           WrapCase{-30.f, 10.f, -10.f},
                                           WrapCase{1.0e6f, 48.f, 16.f},     // far along the track, in one step
                                           WrapCase{25.f, 0.f, 25.f},        // no length: moved, never wrapped
                                           WrapCase{-25.f, -3.f, -25.f}));

}  // namespace
}  // namespace crag
