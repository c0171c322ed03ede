#pragma once
// The cross-promotion screen's template (see StoreScreenTemplates.h).

namespace crag {

void RegisterCrossPromotionTemplate();

}  // namespace crag
