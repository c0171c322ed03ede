// The debug panel's store page: its settings reach the sandbox store, and waiting payments can be approved.

#include <memory>

#include <gtest/gtest.h>

#include "engine/debug/DebugOptionContainer.h"
#include "services/store/StoreDebugOptions.h"
#include "tests/services/store/StoreFixture.h"

namespace crag {
namespace {

class StoreDebugOptionsTest : public testing::StoreFixture {};

// Follows one purchase from a setting changed on the debug page to the diamonds it finally grants,
// so the outcome set in the first half decides what the second half sees.
TEST_F(StoreDebugOptionsTest, ItsSettingsSteerTheSandboxStoreAndItsButtonApprovesWaitingPayments) {
  StoreDebugOptions options;
  const std::shared_ptr<engine::DebugOptionContainer>& page = options.BuildContainer();
  engine::DebugProperty* outcome = page->FindProperty("Outcome (0 ok, 1 cancel, 2 decline, 3 wait)");
  engine::DebugProperty* sheet = page->FindProperty("Confirmation sheet");
  const engine::DebugAction* approve = page->FindAction("Approve waiting payments");
  ASSERT_TRUE(outcome && sheet && approve);

  // The label stops at outcome 3, so 7 lies past the end; Set still returns true and the store
  // ends on Pending.
  EXPECT_TRUE(outcome->Set(engine::DebugValue(7)));
  EXPECT_EQ(Store().purchaseOutcome, engine::SandboxPurchaseOutcome::Pending) << "held to the last outcome";
  EXPECT_TRUE(sheet->Set(engine::DebugValue(true)));
  EXPECT_TRUE(Store().confirmWithSheet);
  // Switched off again so the purchase below meets the Pending outcome directly, with no sheet in
  // between.
  EXPECT_TRUE(sheet->Set(engine::DebugValue(false)));

  OpenStore(6);
  Buy("productfive");
  EXPECT_EQ(Diamonds(), 0) << "waiting for approval";
  // productfive is the pack of 10 diamonds, so approving the one pending purchase takes the
  // balance from 0 to 10.
  approve->invoke();
  Frames(2);
  EXPECT_EQ(Diamonds(), 10);
}

}  // namespace
}  // namespace crag
