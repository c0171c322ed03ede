#pragma once
// Developer actions on the currencies and the saved data, shown on the debug panel.

#include "engine/core/Ref.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class NorvaneResourceManager;

class NorvaneResourceDebugOptions : public SROptionsBase {
 public:
  explicit NorvaneResourceDebugOptions(NorvaneResourceManager* manager);

  void AddMillionCoins();
  void ResetCoins();
  void AddThousandDiamonds();
  void ResetDiamonds();
  void ResetSavedData();  // deletes every stored key, then quits
  void AddJumpBooster();

  [[nodiscard]] std::string DisplayName() const override { return "Resources"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  engine::Ref<NorvaneResourceManager> manager;
};

}  // namespace crag
