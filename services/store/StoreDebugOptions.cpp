/*
 * Describes the debug panel's store page and keeps its outcome choice in range. The values live in
 * the current sandbox store, not in the page, so a change applies there at once.
 */
#include "services/store/StoreDebugOptions.h"

#include <algorithm>

namespace crag {

void StoreDebugOptions::SetOutcome(int value) {
  const int last = static_cast<int>(engine::SandboxPurchaseOutcome::Pending);
  // Pending serves as the highest outcome, so 7 becomes 3 and -1 becomes 0 before the cast.
  Store().purchaseOutcome = static_cast<engine::SandboxPurchaseOutcome>(std::clamp(value, 0, last));
}

void StoreDebugOptions::DescribeOptions(Description& description) const {
  description.AddProperty("Outcome (0 ok, 1 cancel, 2 decline, 3 wait)", &StoreDebugOptions::Outcome,
                          &StoreDebugOptions::SetOutcome, "Purchases")
      .max = 3.f;
  description.AddProperty("Confirmation sheet", &StoreDebugOptions::ConfirmWithSheet,
                          &StoreDebugOptions::SetConfirmWithSheet, "Purchases");
  description.AddProperty("Fail next start", &StoreDebugOptions::FailNextStart, &StoreDebugOptions::SetFailNextStart,
                          "Service");
  description.AddAction("Approve waiting payments", &StoreDebugOptions::ApproveWaitingPayments, "Purchases");
}

}  // namespace crag
