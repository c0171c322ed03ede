#pragma once
// The debug panel's "Store" page: what the sandbox store answers the next purchases (0 success, 1 cancelled,
// 2 declined, 3 waiting for approval), whether it asks on its confirmation sheet first, a failed start of the
// purchase service, and the approval of the payments that wait.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/sdk/SandboxStore.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class StoreDebugOptions : public SROptionsBase {
 public:
  [[nodiscard]] std::string DisplayName() const override { return "Store"; }

  [[nodiscard]] int Outcome() const { return static_cast<int>(Store().purchaseOutcome); }
  void SetOutcome(int value);
  [[nodiscard]] bool ConfirmWithSheet() const { return Store().confirmWithSheet; }
  void SetConfirmWithSheet(bool value) { Store().confirmWithSheet = value; }
  [[nodiscard]] bool FailNextStart() const { return Store().testControls().failNext; }
  void SetFailNextStart(bool value) { Store().testControls().failNext = value; }
  void ApproveWaitingPayments() { Store().ApproveDeferred(); }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  [[nodiscard]] static engine::SandboxStore& Store() { return engine::SandboxStore::Current(); }
};

// Hands the page to the debug panel while it is enabled.
class StoreDebugPage : public engine::Behaviour {
 public:
  void OnEnable() override { options.Register(); }
  void OnDisable() override { options.Unregister(); }

  [[nodiscard]] StoreDebugOptions& Options() { return options; }

 private:
  StoreDebugOptions options;
};

}  // namespace crag
