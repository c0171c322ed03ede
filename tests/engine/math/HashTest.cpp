/*
 * Holds HashCombine to published digests, then checks that order, type width and the exact bits of
 * a value change the result, and that vectors hash as their components in sequence.
 */
#include "engine/math/Hash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Hash, IsFnv1aOverLittleEndianBytes) {
  // Known FNV-1a 64 digests of "a" and "abcd"; matching them proves the byte order is fixed.
  EXPECT_EQ(HashCombine(HashSeed, std::uint8_t{'a'}), 0xaf63dc4c8601ec8cull);
  // Stored low byte first, 0x64636261 is 61 62 63 64, the text "abcd".
  EXPECT_EQ(HashCombine(HashSeed, std::uint32_t{0x64636261u}), 0xfc179f83ee0724ddull);
  static_assert(HashCombine(HashSeed, 1) != HashSeed);
}

TEST(Hash, SeesEveryBitAndTheOrder) {
  const std::uint64_t ab = HashCombine(HashCombine(HashSeed, 1.0f), 2.0f);
  const std::uint64_t ba = HashCombine(HashCombine(HashSeed, 2.0f), 1.0f);
  EXPECT_NE(ab, ba);
  // The two zeros compare equal as floats, yet their sign bits differ.
  EXPECT_NE(HashCombine(HashSeed, 0.0f), HashCombine(HashSeed, -0.0f));
  EXPECT_NE(HashCombine(HashSeed, 1.0f), HashCombine(HashSeed, 1.0000001f));
  EXPECT_NE(HashCombine(HashSeed, 1), HashCombine(HashSeed, 1ll));  // width counts
  EXPECT_EQ(HashCombine(HashSeed, Vector3(1, 2, 3)),
            HashCombine(HashCombine(HashCombine(HashSeed, 1.0f), 2.0f), 3.0f));
  EXPECT_EQ(HashCombine(HashSeed, Quaternion::identity()), HashCombine(HashSeed, Quaternion(0, 0, 0, 1)));
}

}  // namespace
}  // namespace engine
