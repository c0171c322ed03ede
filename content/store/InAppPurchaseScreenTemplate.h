#pragma once
// The in-app store's screen and card templates (see StoreScreenTemplates.h).

namespace crag {

void RegisterInAppPurchaseTemplates();

}  // namespace crag
