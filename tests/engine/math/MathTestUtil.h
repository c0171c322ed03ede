/*
 * Comparison helpers that return an AssertionResult, so a test wraps them in EXPECT_TRUE and still
 * sees the values or the angle on failure.
 */
#pragma once
// Tolerant comparisons for the math tests.

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::test {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  // The tolerance applies to the distance, not to each component. A NaN makes <= false and so
  // counts as a mismatch; turning the test round would let it pass.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, whichever of q and -q each side is.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 0.01f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 0.01f) {
  // The difference is folded before it is compared, so 350 and -10 count as equal.
  if (Mathf::Abs(Mathf::DeltaAngle(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " vs " << expected << " degrees";
}

}  // namespace engine::test
